#!/usr/bin/env bash
# Windows destroyed from outside (`xdotool windowclose`, which destroys the X window, as xkill
# does) count as closed by their close boxes: the greeting, a box of the end sequence and the
# parting box as closed, the replay dialog as unloaded (もう一回 opens a fresh one), the main
# window as the end of the game. Nothing is left waiting for a window that is gone, and nothing
# is reported on standard error.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: destroyed_windows.sh PATH_TO_ZOPI}

destroy() { xdotool windowclose "$1" || xs_fail "xdotool windowclose $1 failed"; }

xs_start_session
xs_launch "$bin"
box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box within 60 s"
destroy "$box"
MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "the main window did not come up once the greeting was destroyed"
xs_log "greeting destroyed: the main window came up"

# Hands until the end sequence starts; its first box destroyed, the rest come as usual.
for ((clicks = 1; ; clicks++)); do
    ((clicks <= 300)) || xs_fail "no end of match after 300 hand clicks"
    xs_click_rect "$MAIN" "${GUU_RECT[@]}"
    box=$(game_box_after_input) && break
done
destroy "$box"
box=$(game_box_after_input) || xs_fail "the end sequence stopped when its first box was destroyed"
game_close_sequence "$box"
((SEQUENCE_BOXES == 3 || SEQUENCE_BOXES == 4)) ||
    xs_fail "after the destroyed first box came $SEQUENCE_BOXES more, expected 4 (victory) or 3 (defeat)"
xs_log "an end-of-match box destroyed: the sequence went on"

game_open_replay "${GUU_RECT[@]}"
first=$DIALOG
destroy "$first"
! game_box_after_input >/dev/null || xs_fail "destroying the replay dialog brought up a message box"
game_require_running "destroying the replay dialog"
game_open_replay "${GUU_RECT[@]}"
[[ $DIALOG != "$first" ]] || xs_fail "もう一回 did not open a fresh dialog after the last was destroyed"
xs_log "the replay dialog destroyed: もう一回 opened a fresh one"

xs_click_rect "$DIALOG" "${NO_RECT[@]}"
box=$(xs_wait_window "$BOX_TITLE" 30) || xs_fail "no parting box within 30 s of いいえ"
destroy "$box"
game_expect_clean_exit "the parting box was destroyed"
xs_log "the parting box destroyed: the game ended"
[[ ! -s $XS_TMP/app.err ]] || xs_fail "the game reported: $(head -c 1000 "$XS_TMP/app.err")"

# The main window destroyed: the game ends, as by its close box.
xs_launch "$bin"
box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box within 60 s"
xs_close_box "$box"
MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "no main window within 60 s of the greeting"
destroy "$MAIN"
game_expect_clean_exit "the main window was destroyed"
[[ ! -s $XS_TMP/app.err ]] || xs_fail "the game reported: $(head -c 1000 "$XS_TMP/app.err")"
xs_log "the main window destroyed: the game ended"
