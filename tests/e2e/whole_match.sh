#!/usr/bin/env bash
# Two whole matches with the mouse: play to the end, count the end boxes, dismiss the replay
# dialog with Escape and open it again, replay with はい, play again, then leave with いいえ and
# see the program exit cleanly.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
bin=${1:?usage: whole_match.sh PATH_TO_ZOPI}

# Screenshot named $1, cut down to the win/loss count above the result panel;
# prints the cut file.
crop_count() {
    local shot
    xs_settle "$MAIN" || xs_fail "the main window went away before its screenshot $1"
    xs_geometry "$MAIN"
    shot=$(xs_screenshot "$1")
    xs_magick convert "$shot" -crop "90x28+$((XS_X + 210))+$((XS_Y + 152))" +repage "$XS_TMP/$1-count.png" ||
        xs_fail "cannot crop screenshot $shot"
    echo "$XS_TMP/$1-count.png"
}

game_start "$bin"
fresh_count=$(crop_count fresh)

game_play_to_end 0
game_check_sequence "first match"

game_open_replay "${GUU_RECT[@]}"
xs_geometry "$DIALOG"
[[ "$XS_W x $XS_H at $XS_X,$XS_Y" == "254 x 141 at 351,319" ]] ||
    xs_fail "replay dialog client area is $XS_W x $XS_H at $XS_X,$XS_Y, expected 254 x 141 at 351,319"

# Escape dismisses the dialog as its close box does, and もう一回 opens it again.
xs_focus "$DIALOG" || xs_fail "the replay dialog went away as it was being raised"
xdotool key Escape
xs_wait_gone "$DIALOG" 30 || xs_fail "replay dialog still up 30 s after Escape"
! box=$(game_box_after_input) || xs_fail "a message box ($box) came up after Escape"
game_require_running "Escape on the replay dialog"
game_open_replay "${GUU_RECT[@]}"

xs_click_rect "$DIALOG" "${YES_RECT[@]}"
xs_wait_gone "$DIALOG" 30 || xs_fail "replay dialog still up 30 s after clicking はい"
! box=$(game_box_after_input) || xs_fail "a message box ($box) came up after はい"
game_require_running "replay"

# The new match starts from nothing, like the first did.
replay_count=$(crop_count replay)
diff=$(xs_magick convert "$fresh_count" "$replay_count" -compose difference -composite -format '%[fx:maxima]' info:) ||
    xs_fail "cannot compare count screenshots"
[[ "$diff" == 0 ]] || xs_fail "win/loss count after はい does not look like a fresh match's (see $fresh_count and $replay_count)"

# もう一回 is gone: a click where it was plays a round.
xs_click_rect "$MAIN" "${PAA_RECT[@]}"
! box=$(game_box_after_input) || xs_fail "first click of the new match brought up a message box"
[[ -z "$(xs_windows "$REPLAY_TITLE")" ]] || xs_fail "first click of the new match opened the replay dialog again"

game_play_to_end 2
ROUNDS=$((ROUNDS + 1))
game_check_sequence "second match"

game_open_replay "${CHOKI_RECT[@]}"
xs_click_rect "$DIALOG" "${NO_RECT[@]}"
box=$(xs_wait_window "$BOX_TITLE" 30) || xs_fail "no parting box within 30 s of clicking いいえ"
game_close_sequence "$box"
[[ $SEQUENCE_BOXES -eq 1 ]] || xs_fail "いいえ brought up $SEQUENCE_BOXES message boxes, expected one"

game_expect_clean_exit "いいえ and the parting box"
xs_log "whole match checks passed"
