#!/usr/bin/env bash
# With no session bus (no address in the environment, no user bus, none started for the display)
# and a fresh home, the game starts, plays and ends leaving no process and no file behind: the
# D-Bus library would otherwise start a bus for the display that outlives it. Where a bus was
# started for the display before, the game uses it, as the accessibility bridge needs.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: no_session_bus.sh PATH_TO_ZOPI}

xs_start_session
home=$XS_TMP/home
mkdir "$home"
export HOME=$home
unset DBUS_SESSION_BUS_ADDRESS
[[ ! -e $XDG_RUNTIME_DIR/bus ]] || xs_fail "the session's runtime folder has a user bus"

# Pids of the processes, other than the game, that run with this test's home. Read them with
# mapfile, not through a pipe: a command the pipe starts carries that home too and may be counted.
left_behind() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $pid != "$XS_APP_PID" ]] || continue
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "HOME=$home" && echo "$pid"
    done
    return 0
}
# Fails, ending first what the test or the game left running.
fail() {
    # shellcheck disable=SC2046  # one pid a line
    kill -KILL $(left_behind) 2>/dev/null
    xs_fail "$@"
}

game_launch "$bin"
kill -TERM "$XS_APP_PID"
xs_wait_exit 10 || fail "still running 10 s after SIGTERM"
mapfile -t processes < <(left_behind)
mapfile -t files < <(find "$home" -mindepth 1)
xs_log "left behind: ${#processes[@]} processes, ${#files[@]} files"
((${#processes[@]} == 0)) || fail "processes left behind: $(ps -o pid=,args= -p "${processes[*]}" | tr '\n' ';')"
((${#files[@]} == 0)) || fail "files left behind: ${files[*]}"

# A bus started for the display before the game: the game joins it, and starts none of its own.
dbus-launch --autolaunch="$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)" \
    >"$XS_TMP/bus.env" || fail "dbus-launch --autolaunch failed"
bus=$(sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p' "$XS_TMP/bus.env")
[[ -n $bus ]] || fail "dbus-launch printed no address: $(cat "$XS_TMP/bus.env")"
mapfile -t before < <(left_behind)
game_launch "$bin"
tr '\0' '\n' <"/proc/$XS_APP_PID/environ" | grep -q "^DBUS_SESSION_BUS_ADDRESS=" &&
    fail "the game was told there is no bus, with one running for the display"
mapfile -t now < <(left_behind)
((${#now[@]} == ${#before[@]})) || fail "the game started a bus beside the one running"
kill -TERM "$XS_APP_PID"
xs_wait_exit 10 || fail "still running 10 s after SIGTERM"
xs_log "with a bus started for the display, the game joined it"
# shellcheck disable=SC2046  # one pid a line
kill -KILL $(left_behind) 2>/dev/null
# Killed outright, the bus leaves its socket behind (unix:path=SOCKET,guid=...).
if [[ $bus =~ ^unix:path=([^,]+) ]]; then rm -f "${BASH_REMATCH[1]}"; fi
