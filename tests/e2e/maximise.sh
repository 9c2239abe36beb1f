#!/usr/bin/env bash
# The main window cannot be maximised: whichever way the window manager is asked (openbox: its
# title bar's maximise button with the left or the middle button, a double click on the title
# bar; both: client messages from wmctrl), to maximise it both ways, one way or to full screen,
# the window may be so for a moment but comes back to normal, at its place and size; so does a
# request to make it larger. Shrinking it still works, and a shrunk window comes back shrunk.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XS_WM=${1:?usage: maximise.sh openbox|fluxbox PATH_TO_ZOPI}
source "$here/xsession.sh"
source "$here/game.sh"
bin=${2:?usage: maximise.sh openbox|fluxbox PATH_TO_ZOPI}

game_start "$bin"
xs_geometry "$MAIN"
place="$XS_X,$XS_Y ${XS_W}x$XS_H"
[[ $place == "294,199 313x403" ]] || xs_fail "main window is at $place before any request, expected 294,199 313x403"
xs_frame_extents "$MAIN"

# openbox's stock theme: the maximise button's centre lies 26 pixels left of the frame's
# right edge, half-way down the title bar. The middle button maximises vertically only.
press_maximise_button() {
    xs_pointer_to $((XS_X + XS_W + XS_FRAME_RIGHT - 1 - 26)) $((XS_Y - XS_FRAME_TOP / 2))
    xdotool click "${1:-1}"
}
middle_click_maximise_button() { press_maximise_button 2; }
double_click_title() {
    xs_pointer_to $((XS_X + XS_W / 2)) $((XS_Y - XS_FRAME_TOP / 2))
    xdotool click --repeat 2 --delay 80 1
}
wmctrl_maximise() { wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz; }
wmctrl_maximise_vertically() { wmctrl -i -r "$MAIN" -b add,maximized_vert; }
wmctrl_maximise_horizontally() { wmctrl -i -r "$MAIN" -b add,maximized_horz; }
wmctrl_full_screen() { wmctrl -i -r "$MAIN" -b add,fullscreen; }

wmctrl_ways=(wmctrl_maximise wmctrl_maximise_vertically wmctrl_maximise_horizontally wmctrl_full_screen)
case $XS_WM in
openbox) ways=(press_maximise_button middle_click_maximise_button double_click_title "${wmctrl_ways[@]}") ;;
fluxbox) ways=("${wmctrl_ways[@]}") ;;
esac

# Each way in turn ($2...) leaves the main window at place $1.
expect_each_way_back_at() {
    local place=$1 way tries deadline
    for way in "${@:2}"; do
        xs_focus "$MAIN" || xs_fail "the main window went away"
        xs_spy_state "$MAIN"
        "$way"
        # A click that the window manager took for something else (a double click seen as two
        # single ones, a press while it was still busy with the window) does nothing: try again.
        tries=1
        until xs_wait_state_set_and_back 10; do
            if [[ $way == wmctrl_* ]] || ((tries++ >= 5)); then
                xs_fail "$way: the window manager did not set the state and take it back (states: $(grep '^_NET_WM_STATE' "$XS_TMP/wm-state" | tr '\n' '|'))"
            fi
            "$way"
        done
        deadline=$((SECONDS + 30))
        while :; do
            xs_geometry "$MAIN"
            [[ "$XS_X,$XS_Y ${XS_W}x$XS_H" == "$place" ]] && break
            ((SECONDS < deadline)) || xs_fail "$way: the main window is at $XS_X,$XS_Y ${XS_W}x$XS_H, expected $place"
            sleep 0.1
        done
        ! xprop -id "$MAIN" _NET_WM_STATE | grep -qE 'MAXIMIZED|FULLSCREEN' ||
            xs_fail "$way: _NET_WM_STATE still says so: $(xprop -id "$MAIN" _NET_WM_STATE)"
        game_require_running "$way"
        xs_log "$way: back at $place (tries: $tries; states: $(grep -c '^_NET_WM_STATE' "$XS_TMP/wm-state"))"
    done
}

expect_each_way_back_at "$place" "${ways[@]}"

# Another program's request to grow the window past its size (fluxbox grants it) is taken back.
xdotool windowsize "$MAIN" 2000 2000 || xs_fail "xdotool windowsize failed"
deadline=$((SECONDS + 30))
until xs_geometry "$MAIN" && [[ "$XS_X,$XS_Y ${XS_W}x$XS_H" == "$place" ]]; do
    ((SECONDS < deadline)) || xs_fail "asked to grow to 2000x2000, the main window is at $XS_X,$XS_Y ${XS_W}x$XS_H, expected $place"
    sleep 0.1
done
xs_log "grown to 2000x2000 and back at $place"

xdotool windowsize "$MAIN" 200 300 || xs_fail "xdotool windowsize failed"
deadline=$((SECONDS + 30))
until xs_geometry "$MAIN" && [[ "${XS_W}x$XS_H" == 200x300 ]]; do
    ((SECONDS < deadline)) || xs_fail "asked to shrink to 200x300, the client area is ${XS_W}x$XS_H"
    sleep 0.1
done
xs_log "shrunk to ${XS_W}x$XS_H at $XS_X,$XS_Y"

# A shrunk window comes back at the size it was shrunk to.
expect_each_way_back_at "$XS_X,$XS_Y ${XS_W}x$XS_H" "${wmctrl_ways[@]}"
