# shellcheck shell=bash disable=SC2034  # SR_* results are read by the tests
# A screen reader for the X session of xsession.sh: a session bus of the test's own, with the
# accessibility bus it starts on demand, speech-dispatcher speaking through ALSA into a null
# device, and Orca, whose log tells what it speaks. Source after xsession.sh and call sr_start
# after xs_start_session (sr_start_bus for the bus alone, for another client of the accessibility
# bus); then start the game with xs_launch. Everything lives in $XS_TMP (the
# home, the runtime folder, the buses, the log) and is stopped when the test ends.

SR_HEARD=0 # the lines already waited for (sr_wait_line)
SR_LINE=   # the last one
SR_ALIKE=  # sr_expect_alike_in_a_row

# A session bus of the test's own, in a home and runtime folder of its own, where a desktop's user
# session keeps it ($XDG_RUNTIME_DIR/bus: found there without DBUS_SESSION_BUS_ADDRESS too). The
# accessibility bus is started on it when a program or screen reader first asks for it.
sr_start_bus() {
    local deadline
    export HOME=$XS_TMP/home XDG_CONFIG_HOME=$XS_TMP/home/.config
    export XDG_DATA_HOME=$XS_TMP/home/.local/share XDG_CACHE_HOME=$XS_TMP/home/.cache
    unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    xs_at_exit sr__stop
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=3 3>"$XS_TMP/session-bus-address" >"$XS_TMP/dbus.log" 2>&1 &
    echo $! >>"$XS_TMP/pids"
    deadline=$((SECONDS + 30))
    until [[ -s "$XS_TMP/session-bus-address" ]]; do
        ((SECONDS < deadline)) || xs_fail "the session bus did not start: $(tail -n 3 "$XS_TMP/dbus.log")"
        sleep 0.05
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XS_TMP/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# The bus, speech-dispatcher and Orca; waits until Orca says it is on.
sr_start() {
    sr_start_bus
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XS_TMP/orca"
    # Without a sound device speech-dispatcher would wait for a sound server.
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
        >"$XS_TMP/speech-dispatcher.log" 2>&1 &
    echo $! >>"$XS_TMP/pids"

    SR_LOG=$XS_TMP/orca.log
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_with_log.py" "$XS_TMP/orca" "$SR_LOG" \
        >"$XS_TMP/orca.out" 2>&1 &
    SR_ORCA_PID=$!
    echo "$SR_ORCA_PID" >>"$XS_TMP/pids"
    sr_wait_said '^Screen reader on\.$' 60 || xs_fail "Orca did not start: $(tail -n 5 "$XS_TMP/orca.out")"
    xs_log "Orca $SR_ORCA_PID speaking on $DBUS_SESSION_BUS_ADDRESS"
}

# What Orca has spoken so far, one utterance a line.
sr_said() {
    sed -nE "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?(\{.*\})?$/\1/p" "$SR_LOG" 2>/dev/null
}

# Wait up to $3 seconds (60 unless given) for command $1, which prints lines heard so far (such
# as sr_said), to print one that matches the extended regular expression $2 after what was waited
# for before; sets SR_LINE to it. Returns 1 on timeout. (Not in a command substitution: it keeps
# count of what was waited for.)
sr_wait_line() {
    local heard=$1 pattern=$2 deadline=$((SECONDS + ${3:-60})) line
    while :; do
        line=$("$heard" | tail -n +$((SR_HEARD + 1)) | grep -n -m 1 -E -- "$pattern")
        if [[ -n "$line" ]]; then
            SR_HEARD=$((SR_HEARD + ${line%%:*}))
            SR_LINE=${line#*:}
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# sr_wait_line on what Orca speaks.
sr_wait_said() { sr_wait_line sr_said "$@"; }

# sr_wait_said, failing the test with the end of Orca's log when it is not said within 60 s.
sr_expect_said() {
    sr_wait_said "$1" 60 || xs_fail "Orca never said /$1/ in 60 s; its log ($(wc -l <"$SR_LOG" 2>&1) lines) ends:
$(sr_said | tail -n 15 | sed 's/^/  /')"
}

# Given the news of each round in order, sets SR_ALIKE to the number of the first round told as
# the one before it; fails the test when there is none, as the seeded match has one.
sr_expect_alike_in_a_row() {
    local each=("$@") i
    for ((i = 1; i < ${#each[@]}; i++)); do
        [[ ${each[i]} == "${each[i - 1]}" ]] && { SR_ALIKE=$((i + 1)); return 0; }
    done
    xs_fail "no two rounds in a row were told alike: the same news twice is not tried"
}

# Every process of the test's session: the ones the buses started on demand too, known by the
# home they were given.
sr__session_pids() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        grep -qzx "HOME=$XS_TMP/home" "$environ" 2>/dev/null && basename "${environ%/environ}"
    done
    return 0
}

# The game first, then Orca while its buses are still there to say goodbye on, then the rest.
sr__stop() {
    local pid
    xs__stop_pid "$XS_APP_PID"
    XS_APP_PID=
    xs__stop_pid "${SR_ORCA_PID:-}"
    for pid in $(sr__session_pids); do
        [[ $pid != "$$" && $pid != "$BASHPID" ]] && xs__stop_pid "$pid"
    done
}
