#!/usr/bin/env bash
# SIGTERM and SIGINT end the game cleanly, with status 0 and no core, whether the greeting box's
# own event loop is running or the main window's.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: signals.sh PATH_TO_ZOPI}

xs_start_session

# Sends signal $1 once the game shows $2 (greeting: its first box; main: its main window).
end_by_signal() {
    local signal=$1 moment=$2 box
    xs_launch "$bin"
    box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box within 60 s"
    if [[ $moment == main ]]; then
        xs_close_box "$box"
        xs_wait_window "$MAIN_TITLE" 60 >/dev/null || xs_fail "no main window within 60 s"
    fi
    kill -s "$signal" "$XS_APP_PID"
    xs_wait_exit 10 || xs_fail "still running 10 s after SIG$signal at the $moment window"
    [[ $XS_APP_RC == 0 ]] || xs_fail "SIG$signal at the $moment window: exit status $XS_APP_RC, expected 0"
    [[ -z "$(xs_windows "$MAIN_TITLE")$(xs_windows "$BOX_TITLE")" ]] ||
        xs_fail "SIG$signal at the $moment window left a window mapped"
    xs_log "SIG$signal at the $moment window: ended with status 0"
}

for signal in TERM INT; do
    for moment in greeting main; do
        end_by_signal "$signal" "$moment"
    done
done
