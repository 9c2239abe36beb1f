#!/usr/bin/env bash
# A storm of real input: 2,000 fast clicks and key presses at random points of both windows,
# with message boxes closed as they come. Afterwards the game must still be running, still play
# a round when clicked, and hold no more memory than the bound below.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/game.sh"
bin=${1:?usage: storm.sh PATH_TO_ZOPI}

STORM_ACTIONS=${STORM_ACTIONS:-2000}
BATCH=20
# What the resident set may grow by over the storm. A sanitizer build's quarantine of freed
# memory is kept small so that its resident set, too, shows what the program holds.
GROWTH_BOUND_KIB=$((64 * 1024))
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"

# A fixed seed, so that every run sends the same input; STORM_SEED tries another.
seed=${STORM_SEED:-20261221}
RANDOM=$seed
xs_log "storm seed $seed (STORM_SEED=$seed repeats the input, if not the timing of the boxes)"

resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$XS_APP_PID/status"; }

game_start "$bin"
xs_geometry "$MAIN"
main_x=$XS_X main_y=$XS_Y main_w=$XS_W main_h=$XS_H
start_kib=$(resident_kib)

# いいえ ends the game, so no click may land on it, with a margin: neither where the replay
# dialog opens (over the main window, so it may open under a click meant for that) nor where
# the dialog is now. Nor may a click land on the dialog's title bar, which lies over the main
# window: a double click there maximises the dialog, and its icon opens the window manager's
# menu, where the next click may roll the dialog up or send it to another desktop.
no_zones=()
keep_clear_of_no() {
    local x=$(($1 + NO_RECT[0] - 4)) y=$(($2 + NO_RECT[1] - 4))
    no_zones+=("$x $y $((x + NO_RECT[2] + 8)) $((y + NO_RECT[3] + 8))")
}
on_no() {
    local zone x1 y1 x2 y2
    for zone in "${no_zones[@]}"; do
        read -r x1 y1 x2 y2 <<<"$zone"
        (($1 >= x1 && $1 < x2 && $2 >= y1 && $2 < y2)) && return 0
    done
    return 1
}

# Closes boxes until the game has handled all input and left none up. A box up blocks both
# windows, so Return can only reach the box; it usually has the focus already, and is given it
# when Return has not sufficed.
close_boxes() {
    local box tries=0
    while box=$(game_box_after_input); do
        if ((tries++ < 3)); then
            xdotool key Return
        else
            xs_close_box "$box"
            tries=0
        fi
    done
}

# Keys can press only what has the focus, and the focus never reaches いいえ: the dialog opens
# with it on はい, and Tab is only sent while no dialog exists, mapped or not yet, and nothing can
# open one.
focus_batch() {
    local -a keys=(Tab shift+Tab Escape) args=()
    local i
    for ((i = 0; i < BATCH; i++)); do
        args+=(key --delay 1 "${keys[RANDOM % 3]}")
    done
    xdotool "${args[@]}" 2>/dev/null
}

click_batch() {
    local dialog=$1 i x y hand_row
    local -a args=()
    no_zones=()
    keep_clear_of_no 351 319
    if [[ -n $dialog ]]; then
        xs_geometry "$dialog"
        keep_clear_of_no "$XS_X" "$XS_Y"
        xs_frame_extents "$dialog"
        no_zones+=("$((XS_X - XS_FRAME_LEFT)) $((XS_Y - XS_FRAME_TOP)) $((XS_X + XS_W + XS_FRAME_RIGHT)) $XS_Y")
    fi
    for ((i = 0; i < BATCH; i++)); do
        if [[ -n $dialog ]] && ((RANDOM % 3 == 0)); then
            x=$((XS_X + RANDOM % XS_W)) y=$((XS_Y + RANDOM % XS_H))
        else
            x=$((main_x + RANDOM % main_w)) y=$((main_y + RANDOM % main_h))
        fi
        on_no "$x" "$y" && continue
        args+=(mousemove "$x" "$y" click --delay 1 1)
        # After a click on the row of hand buttons, the focus is on one of them (or on a box):
        # Space and Return press it as the keyboard would.
        hand_row=$((y - main_y >= GUU_RECT[1] && y - main_y < GUU_RECT[1] + GUU_RECT[3]))
        if ((hand_row && RANDOM % 2)); then
            args+=(key --delay 1 "$( ((RANDOM % 2)) && echo space || echo Return)")
        fi
    done
    ((${#args[@]})) && xdotool "${args[@]}" 2>/dev/null
}

started=$SECONDS
sent=0
while ((sent < STORM_ACTIONS)); do
    close_boxes
    game_require_running "the storm, after $sent actions"
    dialog=$(xs_windows "$REPLAY_TITLE" | head -n 1)
    if [[ -z "$(xs_existing_windows "$REPLAY_TITLE")" ]] && ((RANDOM % 4 == 0)); then
        focus_batch
    else
        click_batch "$dialog"
    fi
    sent=$((sent + BATCH))
done
xs_log "storm of $sent actions sent in $((SECONDS - started)) s"

# The last of it handled, with the boxes it brought up closed.
close_boxes
game_require_running "the storm's end"

# Still playing: a click on a hand button brings up a box, opens the replay dialog (when もう一回
# covers the hands), or changes what is above the buttons (their own focus frames do not count).
dialog=$(xs_windows "$REPLAY_TITLE" | head -n 1)
# The storm may have left either window above the other, so each is raised before its click.
if [[ -n $dialog ]]; then
    xs_focus "$dialog" || xs_fail "the replay dialog went away as it was being raised"
    xs_click_rect "$dialog" "${YES_RECT[@]}"
    xs_wait_gone "$dialog" 10 || xs_fail "はい did not close the replay dialog within 10 s of the storm"
fi
played=
for rect in "${GUU_RECT[*]}" "${PAA_RECT[*]}" "${CHOKI_RECT[*]}" "${GUU_RECT[*]}" "${CHOKI_RECT[*]}"; do
    xs_focus "$MAIN" || xs_fail "the main window went away as it was being raised"
    before=$(xs_screenshot before)
    # shellcheck disable=SC2086
    xs_click_rect "$MAIN" $rect
    if game_box_after_input >/dev/null || [[ -n "$(xs_windows "$REPLAY_TITLE")" ]]; then
        played=yes
        break
    fi
    after=$(xs_screenshot after)
    changed=$(xs_magick convert "$before" "$after" -crop "${main_w}x$((GUU_RECT[1] - 8))+${main_x}+${main_y}" +repage \
        -compose difference -composite -format '%[fx:maxima]' info: 2>/dev/null | tail -n 1)
    if [[ -n $changed && $changed != 0 ]]; then
        played=yes
        break
    fi
done
[[ -n $played ]] || xs_fail "five clicks on the hand buttons after the storm changed nothing (windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
close_boxes
game_require_running "the round after the storm"

end_kib=$(resident_kib)
xs_log "resident memory: $start_kib kB at the start, $end_kib kB after the storm (bound: +$GROWTH_BOUND_KIB kB)"
((end_kib - start_kib < GROWTH_BOUND_KIB)) || xs_fail "resident memory grew by $((end_kib - start_kib)) kB over the storm"
xs_log "storm checks passed"
