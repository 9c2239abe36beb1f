#!/usr/bin/env bash
# When the X server goes away under it, the game exits at once, with a failure status (not a
# signal or a core) and one line on standard error that says what happened.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: x_server_lost.sh PATH_TO_ZOPI}

game_start "$bin"
kill -KILL "$XS_XVFB_PID"
wait "$XS_XVFB_PID" 2>/dev/null
XS_XVFB_PID=
lost=$(date +%s%3N)
# It is meant to be well within a second; the deadline leaves room for a loaded machine.
xs_wait_exit 5 || xs_fail "still running 5 s after the X server went away"
took=$(($(date +%s%3N) - lost))
xs_log "exited $took ms after the X server went away, status $XS_APP_RC"
((XS_APP_RC > 0 && XS_APP_RC < 128)) || xs_fail "exit status $XS_APP_RC, expected a failure status from 1 to 127"
mapfile -t lines < <(grep -v '^$' "$XS_TMP/app.err")
((${#lines[@]} == 1)) || xs_fail "expected one line on standard error, got ${#lines[@]}: $(head -c 2000 "$XS_TMP/app.err")"
[[ ${lines[0]} == *X11* ]] || xs_fail "standard error does not say the X connection is gone: ${lines[0]}"
xs_log "it said: ${lines[0]}"
