#!/usr/bin/env bash
# はい and, a millisecond later, いいえ, as a hostile tester clicks them (xdotool's zero-delay
# clicks): はい's handler unloads the replay dialog, so the click already queued for いいえ runs
# nothing, and the game goes on with no dialog and no parting box. Each match ends with the race.
# When the click on はい does not take (the parting box comes and the dialog stays: いいえ alone
# ran; or the dialog stays and nothing came), the trial proves nothing: it is counted, and the
# game goes on or is started again. It does not take when the X server gives the release on はい
# the position of the move to いいえ that xdotool sends next (a plain Qt dialog or xev sees that
# too): the toolkit then takes it as a press dragged off はい, and clicks nothing. Letting the
# server catch up between the clicks avoids it, but then いいえ's click comes after the dialog is
# gone and the race is not run at all. The release comes so in most trials, each costing a match,
# so the trials run for a bounded time, RACE_SECONDS (240 unless set; the test's time-out is 600),
# or until RACE_TRIALS of them (2 unless set) have proved the point; one at least must have.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: yes_then_no.sh PATH_TO_ZOPI}
trials=${RACE_TRIALS:-2}
deadline=$((SECONDS + ${RACE_SECONDS:-240}))

# The game again in the same session, up to its main window.
restart() {
    local box
    xs_launch "$bin"
    box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box within 60 s"
    xs_close_box "$box"
    MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "no main window within 60 s of the greeting"
}

game_start "$bin"
yes_alone=0 no_alone=0 neither=0
while ((yes_alone < trials && SECONDS < deadline)); do
    game_play_to_end $((yes_alone % 3))
    game_open_replay "${GUU_RECT[@]}"
    # Active, placed and drawn, the pointer on はい, as under a player's hand.
    xs_focus "$DIALOG" || xs_fail "the replay dialog went away"
    xs_settle "$DIALOG" "$MAIN" || xs_fail "the replay dialog went away"
    xs_geometry "$DIALOG"
    yes=$((XS_X + YES_RECT[0] + YES_RECT[2] / 2))" "$((XS_Y + YES_RECT[1] + YES_RECT[3] / 2))
    no=$((XS_X + NO_RECT[0] + NO_RECT[2] / 2))" "$((XS_Y + NO_RECT[1] + NO_RECT[3] / 2))
    # shellcheck disable=SC2086  # each a pair of coordinates
    xs_pointer_to $yes
    # shellcheck disable=SC2086
    xdotool mousemove $yes click --delay 0 1 mousemove $no click --delay 0 1 || xs_fail "xdotool failed"
    if box=$(game_box_after_input); then
        [[ -n "$(xs_existing_windows "$REPLAY_TITLE")" ]] ||
            xs_fail "いいえ ran after はい: the dialog is gone and the parting box $box is up"
        no_alone=$((no_alone + 1))
        xs_close_box "$box"
        game_expect_clean_exit "いいえ alone"
        restart
        continue
    fi
    game_require_running "the race"
    if [[ -n "$(xs_existing_windows "$REPLAY_TITLE")" ]]; then
        # Neither click reached the game; the dialog is closed as a player would, for a new match.
        neither=$((neither + 1))
        xs_click_rect "$DIALOG" "${YES_RECT[@]}"
        xs_wait_gone "$DIALOG" 30 || xs_fail "はい did not close the replay dialog"
        continue
    fi
    yes_alone=$((yes_alone + 1))
done
((yes_alone > 0)) || xs_fail "in ${RACE_SECONDS:-240} s the click on はい took in none of $((no_alone + neither)) trials"
xs_log "はい then いいえ 1 ms later: はい alone ran in $yes_alone trials, both in none;" \
    "いいえ alone in $no_alone and neither in $neither more, where the release on はい came at いいえ's position"
