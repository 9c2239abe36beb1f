#!/usr/bin/env bash
# Start-up: the greeting box comes before the main window, which then maps at
# its fixed place and size, grey, and cannot be made larger.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
bin=${1:?usage: startup.sh PATH_TO_ZOPI}

xs_start_session
xs_launch "$bin"

# The first window of ours to map must be the greeting, alone.
deadline=$((SECONDS + 60))
box=
while [[ -z "$box" ]]; do
    [[ -z "$(xs_windows "$MAIN_TITLE")" ]] || xs_fail "main window '$MAIN_TITLE' mapped before (or with) the greeting box"
    box=$(xs_windows "$BOX_TITLE")
    ((SECONDS < deadline)) || xs_fail "no greeting box '$BOX_TITLE' within 60 s"
    game_require_running "start-up"
    [[ -n "$box" ]] || sleep 0.05
done
[[ $(wc -l <<<"$box") -eq 1 ]] || xs_fail "more than one greeting box: ${box//$'\n'/ }"
xs_log "greeting box $box is up"

# While the greeting is up, the main window stays off the screen.
end=$(($(date +%s%3N) + 2000))
while (($(date +%s%3N) < end)); do
    [[ -z "$(xs_windows "$MAIN_TITLE")" ]] || xs_fail "main window '$MAIN_TITLE' mapped while the greeting box was still up"
    xs_is_mapped "$box" || xs_fail "greeting box went away by itself"
    sleep 0.1
done

xs_close_box "$box"
main=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "main window '$MAIN_TITLE' did not map within 60 s of closing the greeting"
MAIN=$main
! box=$(game_box_after_input) || xs_fail "another message box ($box) came up after the greeting"

xs_geometry "$main"
[[ "$XS_W x $XS_H" == "313 x 403" ]] || xs_fail "main window client area is $XS_W x $XS_H, expected 313 x 403"
[[ "$XS_X,$XS_Y" == "294,199" ]] || xs_fail "main window client area is at $XS_X,$XS_Y, expected 294,199"

shot=$(xs_screenshot main)
px=$(xs_pixel "$shot" $((XS_X + 300)) $((XS_Y + 150)))
[[ "$px" == "srgb(192,192,192)" ]] || xs_fail "main window background at client (300,150) is '$px', expected srgb(192,192,192) (#C0C0C0)"

# Asking for a larger size directly gets nothing.
xdotool windowsize "$main" 800 600 || xs_fail "xdotool windowsize failed"
end=$(($(date +%s%3N) + 1500))
while (($(date +%s%3N) < end)); do
    xs_geometry "$main"
    [[ "$XS_W x $XS_H" == "313 x 403" ]] || xs_fail "after a resize request to 800 x 600 the client area is $XS_W x $XS_H, expected it to stay 313 x 403"
    sleep 0.1
done

# Maximising, which the window manager offers nevertheless, is checked in maximise.sh.
game_require_running "resizing"
xs_log "startup checks passed"
