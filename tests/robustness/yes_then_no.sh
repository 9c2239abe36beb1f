#!/usr/bin/env bash
# はい and, a millisecond later, いいえ, as a hostile tester clicks them (xdotool's zero-delay
# clicks): はい's handler unloads the replay dialog, so the click already queued for いいえ runs
# nothing, and the game goes on with no dialog and no parting box. Each match ends with the race.
# The window manager runs without its bindings for a press inside a window: each of those grabs
# the pointer until it lets the press through, and the X server then gives the release on はい
# the position of the move to いいえ that came meanwhile, so the press is taken as dragged off
# はい and clicks nothing. Without them both clicks reach the game as they were sent.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export XS_WM_CLIENT_CLICKS=off
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: yes_then_no.sh PATH_TO_ZOPI}
trials=${RACE_TRIALS:-3}

game_start "$bin"
for ((trial = 1; trial <= trials; trial++)); do
    game_play_to_end $((trial % 3))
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
            xs_fail "trial $trial: いいえ ran after はい: the dialog is gone and the parting box $box is up"
        xs_fail "trial $trial: the click on はい did not take: the dialog stays and いいえ's parting box $box is up"
    fi
    game_require_running "the race"
    [[ -z "$(xs_existing_windows "$REPLAY_TITLE")" ]] ||
        xs_fail "trial $trial: neither click took: the replay dialog is still up"
    xs_log "trial $trial: はい alone ran"
done
xs_log "はい then いいえ 1 ms later, $trials times: はい alone ran each time, いいえ's click ran nothing"
