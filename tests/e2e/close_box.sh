#!/usr/bin/env bash
# Closing the main window through the window manager (Alt+F4, which makes openbox
# send WM_DELETE_WINDOW) in the middle of a match ends the program cleanly.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
bin=${1:?usage: close_box.sh PATH_TO_ZOPI}

game_start "$bin"

# A few rounds first, so a match is under way (no match can end this soon).
for rect in "${GUU_RECT[*]}" "${CHOKI_RECT[*]}" "${PAA_RECT[*]}"; do
    # shellcheck disable=SC2086
    xs_click_rect "$MAIN" $rect
    ! game_box_after_input >/dev/null || xs_fail "a message box came up in the first rounds of a match"
done

xs_focus "$MAIN" || xs_fail "main window went away before it could be closed"
xdotool key alt+F4 || xs_fail "xdotool key alt+F4 failed"

game_expect_clean_exit "its main window was closed"
xs_log "close box checks passed"
