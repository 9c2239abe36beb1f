#!/usr/bin/env bash
# A message box belongs to the window it is shown over (WM_TRANSIENT_FOR), so the window manager
# keeps it above that window, even when something raises the window (as a pager does); the
# greeting, shown before any window, belongs to none, not to the toolkit's hidden leader. A box
# that is minimised is back at the next click on the main window, if not before.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
bin=${1:?usage: box_owner.sh PATH_TO_ZOPI}

# The window that window $1 belongs to, in decimal; empty when it belongs to none.
owner_of() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [[ -z $owner ]] || echo $((owner))
}

xs_start_session
xs_launch "$bin"
box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box within 60 s"
greeting_owner=$(owner_of "$box")
[[ -z $greeting_owner ]] || xs_fail "the greeting belongs to window $greeting_owner ($(xprop -id "$greeting_owner" WM_NAME))"
xs_close_box "$box"
MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "no main window after the greeting"
xs_log "the greeting belongs to no window"

# The first box of the end of a match.
for ((clicks = 1; clicks <= 300; clicks++)); do
    xs_click_rect "$MAIN" "${GUU_RECT[@]}"
    box=$(game_box_after_input) && break
done
[[ -n $box ]] || xs_fail "no end of match after 300 clicks"
[[ $(owner_of "$box") == "$MAIN" ]] || xs_fail "the end box belongs to '$(owner_of "$box")', not to the main window $MAIN"

xdotool windowraise "$MAIN" || xs_fail "xdotool windowraise failed"
xs_wm_caught_up
read -r -a stacking < <(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
for ((i = 0; i < ${#stacking[@]}; i++)); do
    (($((stacking[i])) == MAIN)) && main_at=$i
    (($((stacking[i])) == box)) && box_at=$i
done
((${box_at:--1} > ${main_at:--1})) || xs_fail "the main window, raised, lies over its box (stacking, bottom first: ${stacking[*]})"
xs_log "the end box belongs to the main window and stays above it when that is raised"

# openbox offers the box the focus as it minimises it, which may bring it back at once.
xdotool windowminimize "$box" || xs_fail "xdotool windowminimize failed"
xs_wm_caught_up
xs_click_rect "$MAIN" "${GUU_RECT[@]}"
[[ $(xs_wait_window "$BOX_TITLE" 30) == "$box" ]] || xs_fail "a click on the main window did not bring the minimised box back within 30 s"
xs_log "minimised, the end box was back by the next click on the main window"
