#!/usr/bin/env bash
# The close boxes, through the window manager (Alt+F4, which makes openbox send WM_DELETE_WINDOW),
# once a match has ended: the replay dialog's closes it alone and もう一回 then opens a fresh one;
# もう一回 brings back a minimised dialog; the main window's close box, with the dialog up, ends
# the program with both windows.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: close_boxes.sh PATH_TO_ZOPI}

# Closes window $1 with Alt+F4 once it holds the focus.
close_by_window_manager() {
    xs_focus "$1" || xs_fail "window $1 went away before it could be closed"
    xdotool key alt+F4 || xs_fail "xdotool key alt+F4 failed"
}

game_start "$bin"
game_play_to_end 0
game_check_sequence "match"
game_open_replay "${PAA_RECT[@]}"
first=$DIALOG

close_by_window_manager "$first"
xs_wait_gone "$first" 30 || xs_fail "the replay dialog's close box did not close it within 30 s"
! game_box_after_input >/dev/null || xs_fail "closing the replay dialog brought up a message box"
game_require_running "closing the replay dialog"

game_open_replay "${PAA_RECT[@]}"
[[ $DIALOG != "$first" ]] || xs_fail "もう一回 showed the closed dialog's window again, not a fresh one"
xs_log "the dialog's close box unloaded it; もう一回 opened a fresh one"

# Minimised, the dialog comes back at the next もう一回, or the button would seem dead.
xdotool windowminimize "$DIALOG" || xs_fail "xdotool windowminimize failed"
xs_wait_gone "$DIALOG" 10 || xs_fail "the replay dialog did not minimise"
game_open_replay "${PAA_RECT[@]}"
xs_log "もう一回 brought the minimised dialog back"

close_by_window_manager "$MAIN"
game_expect_clean_exit "the main window was closed with the replay dialog up"
xs_log "closing the main window with the dialog up ended the program"
