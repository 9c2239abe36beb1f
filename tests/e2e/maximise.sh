#!/usr/bin/env bash
# The main window cannot be maximised: whichever way the window manager is asked (openbox: its
# title bar's maximise button, a double click on the title bar, a client message from wmctrl;
# fluxbox: wmctrl), the window may be maximised for a moment but comes back unmaximised, at its
# place and size. Shrinking it still works.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XS_WM=${1:?usage: maximise.sh openbox|fluxbox PATH_TO_ZOPI}
source "$here/xsession.sh"
source "$here/game.sh"
bin=${2:?usage: maximise.sh openbox|fluxbox PATH_TO_ZOPI}

game_start "$bin"
xs_geometry "$MAIN"
place="$XS_X,$XS_Y ${XS_W}x$XS_H"
[[ $place == "294,199 313x403" ]] || xs_fail "main window is at $place before any request, expected 294,199 313x403"
read -r _ frame_right frame_top _ < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[[ -n "${frame_top:-}" ]] || xs_fail "no _NET_FRAME_EXTENTS on the main window"

# openbox's stock theme: the maximise button's centre lies 26 pixels left of the frame's
# right edge, half-way down the title bar.
press_maximise_button() {
    xs_pointer_to $((XS_X + XS_W + frame_right - 1 - 26)) $((XS_Y - frame_top / 2))
    xdotool click 1
}
double_click_title() {
    xs_pointer_to $((XS_X + XS_W / 2)) $((XS_Y - frame_top / 2))
    xdotool click --repeat 2 --delay 80 1
}
send_wmctrl() { wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz; }

case $XS_WM in
openbox) ways=(press_maximise_button double_click_title send_wmctrl) ;;
fluxbox) ways=(send_wmctrl) ;;
esac

for way in "${ways[@]}"; do
    xs_focus "$MAIN" || xs_fail "the main window went away"
    xs_spy_state "$MAIN"
    "$way"
    # A click that the window manager took for something else (a double click seen as two
    # single ones, a press while it was still busy with the window) does nothing: try again.
    tries=1
    until xs_wait_maximised_then_not 10; do
        if [[ $way == send_wmctrl ]] || ((tries++ >= 5)); then
            xs_fail "$way: the window was not maximised and then returned (states: $(grep '^_NET_WM_STATE' "$XS_TMP/wm-state" | tr '\n' '|'))"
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
    ! xprop -id "$MAIN" _NET_WM_STATE | grep -q MAXIMIZED || xs_fail "$way: _NET_WM_STATE still says maximised: $(xprop -id "$MAIN" _NET_WM_STATE)"
    game_require_running "$way"
    xs_log "$way: maximised for a moment, back at $place (tries: $tries)"
done

xdotool windowsize "$MAIN" 200 300 || xs_fail "xdotool windowsize failed"
deadline=$((SECONDS + 30))
until xs_geometry "$MAIN" && [[ "${XS_W}x$XS_H" == 200x300 ]]; do
    ((SECONDS < deadline)) || xs_fail "asked to shrink to 200x300, the client area is ${XS_W}x$XS_H"
    sleep 0.1
done
xs_log "shrunk to ${XS_W}x$XS_H at $XS_X,$XS_Y"
