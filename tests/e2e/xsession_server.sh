# shellcheck shell=bash disable=SC2034  # XS_* results are read by the tests
# The X server and window-manager session of xsession.sh, and the game's process in it.

set -u -o pipefail

XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zopi-e2e.XXXXXX") || { echo "FAIL: cannot make a temp dir" >&2; exit 1; }
XS_XVFB_PID=
XS_WM_PID=
XS_APP_PID=
XS_APP_RC=
XS_DISPLAY_NUM=
XS_AT_EXIT=() # what xs_at_exit was given

xs_log() { printf '[%s] %s\n' "$(date +%T.%N | cut -c1-12)" "$*" >&2; }

xs_fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# True while the process exists and is not a zombie.
xs__alive() {
    local state
    [[ -r /proc/$1/stat ]] || return 1
    state=$(sed -E 's/^[0-9]+ \(.*\) ([A-Za-z]).*/\1/' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z && "$state" != X ]]
}

# Waits up to 5 s for process $1 to end; false if it still runs.
xs__wait_ended() {
    local i
    for ((i = 0; i < 50; i++)); do
        xs__alive "$1" || return 0
        sleep 0.1
    done
    ! xs__alive "$1"
}

# Xvfb removes its lock file and socket as it exits, but not when it is killed outright (as the
# test of a lost X server does): once the server xs_start_session started is gone, this removes
# those it left, if they are still its own.
xs__remove_stale_display() {
    local n pid
    read -r n pid 2>/dev/null <"$XS_TMP/display" || return 0
    xs__wait_ended "$pid" || return 0
    [[ "$(tr -dc '0-9' 2>/dev/null <"/tmp/.X$n-lock")" == "$pid" ]] || return 0
    rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
}

# Kill a pid we started and reap it; quiet when it is already gone.
xs__stop_pid() {
    local pid=$1
    [[ -n "$pid" ]] || return 0
    kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    xs__wait_ended "$pid" || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

xs__cleanup() {
    local rc=$?
    trap - EXIT
    kill "$XS_WATCHDOG_PID" 2>/dev/null
    if [[ $rc -ne 0 && -n "$XS_DISPLAY_NUM" ]] && xs__alive "$XS_XVFB_PID"; then
        timeout 20 bash -c "$(declare -f xs_magick); xs_magick import -window root \"\$1\"" _ "$XS_TMP/at-failure.png" 2>/dev/null
        echo "mapped windows at failure: $(timeout 10 bash -c "$(declare -f xs_describe_windows); xs_describe_windows")" >&2
        # A program still running at a failure may be stuck: where?
        if [[ -n "$XS_APP_PID" ]] && xs__alive "$XS_APP_PID" && command -v gdb >/dev/null; then
            echo "--- where the program is ---" >&2
            timeout 60 gdb -p "$XS_APP_PID" -batch -ex 'thread apply all bt 40' 2>/dev/null |
                grep -E '^(#|Thread)' | head -n 160 >&2
        fi
    fi
    local stop
    for stop in "${XS_AT_EXIT[@]}"; do "$stop"; done
    xs__stop_pid "$XS_APP_PID"
    xs__stop_pid "$XS_WM_PID"
    xs__stop_pid "$XS_XVFB_PID"
    xs__remove_stale_display
    if [[ $rc -ne 0 ]]; then
        if [[ -s "$XS_TMP/app.err" ]]; then
            echo "--- program stderr ---" >&2
            tail -n 40 "$XS_TMP/app.err" >&2
        fi
        XS_KEEP=1
    fi
    if [[ "${XS_KEEP:-0}" != 1 ]]; then
        rm -rf "$XS_TMP"
    else
        echo "kept $XS_TMP" >&2
    fi
    exit "$rc"
}

# Should this script be killed outright (no trap runs), a watchdog stops what
# it started: every pid it starts is written to $XS_TMP/pids.
(
    trap - EXIT HUP INT TERM PIPE
    owner=$$
    while kill -0 "$owner" 2>/dev/null; do sleep 1; done
    # shellcheck disable=SC2046  # one pid a line
    [[ -r "$XS_TMP/pids" ]] && kill $(cat "$XS_TMP/pids") 2>/dev/null
    xs__remove_stale_display
    rm -rf "$XS_TMP"
) >/dev/null 2>&1 </dev/null &
XS_WATCHDOG_PID=$!

trap xs__cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 141' PIPE

# Run command $1 when the test ends, however it ends, before the game and the X session are
# stopped: for what a helper starts besides them.
xs_at_exit() { XS_AT_EXIT+=("$1"); }

# Start Xvfb on the first free display from 150 up, then the window manager.
# Tests may run in parallel: a display is ours only once its lock file names our Xvfb.
xs_start_session() {
    local n deadline lockpid
    for ((n = 150; n < 400; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        # -noreset: without it the server resets when its last client leaves, so the
        # readiness probe below, closing, could make openbox's connection fail.
        Xvfb ":$n" -screen 0 "${XS_SCREEN:-1024x768x24}" -dpi 96 -nolisten tcp -noreset >"$XS_TMP/xvfb.log" 2>&1 &
        XS_XVFB_PID=$!
        echo "$XS_XVFB_PID" >>"$XS_TMP/pids"
        deadline=$((SECONDS + 30))
        while ((SECONDS < deadline)); do
            xs__alive "$XS_XVFB_PID" || break
            if [[ -S /tmp/.X11-unix/X$n ]] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                lockpid=$(tr -dc '0-9' 2>/dev/null <"/tmp/.X$n-lock")
                [[ "$lockpid" == "$XS_XVFB_PID" ]] && break
            fi
            sleep 0.1
        done
        lockpid=$(tr -dc '0-9' 2>/dev/null <"/tmp/.X$n-lock")
        if xs__alive "$XS_XVFB_PID" && [[ "$lockpid" == "$XS_XVFB_PID" ]]; then
            XS_DISPLAY_NUM=$n
            echo "$n $XS_XVFB_PID" >"$XS_TMP/display"
            break
        fi
        xs__stop_pid "$XS_XVFB_PID"
        XS_XVFB_PID=
    done
    [[ -n "$XS_DISPLAY_NUM" ]] || xs_fail "could not start Xvfb on any display from :150 up (last log: $(tail -n 3 "$XS_TMP/xvfb.log" 2>/dev/null))"

    export DISPLAY=":$XS_DISPLAY_NUM"
    XDG_RUNTIME_DIR=$(mktemp -d "$XS_TMP/runtime.XXXXXX") || xs_fail "cannot make XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    export LC_ALL=C.UTF-8
    # No session bus unless a test starts one: without an address, a program that asks for the bus
    # (the toolkit's accessibility bridge) has the D-Bus library start one for the display, which
    # outlives the test and writes under the user's home.
    export DBUS_SESSION_BUS_ADDRESS=disabled:

    local wm=${XS_WM:-openbox} rc
    case $wm in
    openbox)
        # its stock configuration, whatever is in the user's home, and its log (which it writes
        # under XDG_CACHE_HOME) here
        rc=/etc/xdg/openbox/rc.xml
        local config=()
        if [[ -r $rc && ${XS_WM_CLIENT_CLICKS:-} == off ]]; then
            # without its bindings for a press inside a window (focus and raise): each grabs the
            # pointer until openbox lets the press through, and input queued meanwhile comes late
            sed '/<context name="Client">/,/<\/context>/d' "$rc" >"$XS_TMP/openbox-rc.xml"
            rc=$XS_TMP/openbox-rc.xml
        fi
        [[ -r $rc ]] && config=(--config-file "$rc")
        XDG_CACHE_HOME=$XS_TMP/openbox-cache openbox --sm-disable "${config[@]}" >"$XS_TMP/wm.log" 2>&1 &
        ;;
    fluxbox)
        # its defaults, in a home of its own (it writes its configuration there), but for its
        # style's wallpaper: with no program to set it, fluxbox maps an error window a few seconds
        # in, and with a window mapping just then a resize the test asked for has gone unanswered
        mkdir -p "$XS_TMP/fluxbox-home/.fluxbox"
        echo 'background: none' >"$XS_TMP/fluxbox-home/.fluxbox/overlay"
        HOME="$XS_TMP/fluxbox-home" fluxbox >"$XS_TMP/wm.log" 2>&1 &
        ;;
    *) xs_fail "unknown window manager XS_WM=$wm" ;;
    esac
    XS_WM_PID=$!
    echo "$XS_WM_PID" >>"$XS_TMP/pids"
    deadline=$((SECONDS + 30))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        xs__alive "$XS_WM_PID" || xs_fail "$wm died at start on $DISPLAY: $(tail -n 5 "$XS_TMP/wm.log"); Xvfb $XS_XVFB_PID alive: $(xs__alive "$XS_XVFB_PID" && echo yes || echo no); lock: '$(cat /tmp/.X$XS_DISPLAY_NUM-lock 2>&1)'; socket: $(ls -l /tmp/.X11-unix/X$XS_DISPLAY_NUM 2>&1); xvfb.log: $(tail -n 5 "$XS_TMP/xvfb.log")"
        ((SECONDS < deadline)) || xs_fail "$wm did not come up within 30 s"
        sleep 0.1
    done
    xs__wait_wm_manages "$wm" "$deadline"
    xs_log "X session on $DISPLAY (Xvfb $XS_XVFB_PID, $wm $XS_WM_PID)"
}

# The window manager announces itself as it takes over, before it has finished starting: a
# window mapped before its event loop runs may wait unanswered until some other event wakes it
# (openbox: its first MapRequest stays unhandled, the window never maps). So map a probe window
# and wait until it is managed (WM_STATE set), touching a root property meanwhile to wake it.
xs__wait_wm_manages() {
    local wm=$1 deadline=$2 probe_pid id='' n=0
    xmessage -title zopi-wm-probe probe >/dev/null 2>&1 &
    probe_pid=$!
    echo "$probe_pid" >>"$XS_TMP/pids"
    until [[ -n "$id" ]] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state'; do
        xs__alive "$XS_WM_PID" || xs_fail "$wm died while starting: $(tail -n 5 "$XS_TMP/wm.log")"
        xs__alive "$probe_pid" || xs_fail "the window manager probe (xmessage) failed to start"
        ((SECONDS < deadline)) || xs_fail "$wm did not manage a probe window within 30 s"
        [[ -n "$id" ]] || id=$(xdotool search --name '^zopi-wm-probe$' 2>/dev/null | head -n 1)
        xprop -root -f _ZOPI_WM_NUDGE 32c -set _ZOPI_WM_NUDGE $((++n))
        sleep 0.1
    done
    xs__stop_pid "$probe_pid"
}

# Wait until the window manager has handled every request made before this call (it handles a
# probe window's mapping after them).
xs_wm_caught_up() { xs__wait_wm_manages "${XS_WM:-openbox}" $((SECONDS + 30)); }

# Start the game ($1, with the arguments that follow); its output goes to $XS_TMP/app.out and
# app.err.
xs_launch() {
    local bin=$1
    [[ -x "$bin" ]] || xs_fail "program '$bin' is not an executable file"
    "$bin" "${@:2}" >"$XS_TMP/app.out" 2>"$XS_TMP/app.err" </dev/null &
    XS_APP_PID=$!
    echo "$XS_APP_PID" >>"$XS_TMP/pids"
    xs_log "started $bin as pid $XS_APP_PID"
}

xs_app_running() { [[ -n "$XS_APP_PID" ]] && xs__alive "$XS_APP_PID"; }


# Wait up to $1 seconds for the game to exit; sets XS_APP_RC. Returns 1 on timeout.
xs_wait_exit() {
    local timeout=$1 deadline
    deadline=$((SECONDS + timeout))
    while xs_app_running; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    XS_APP_RC=0
    wait "$XS_APP_PID" || XS_APP_RC=$?
    XS_APP_PID=
    return 0
}
