#!/usr/bin/env bash
# Where the main window opens: at its design place where the screen holds it; scaled up on a
# dense screen, moved up just enough to be wholly on it, or where it is too tall, to the top with
# its title bar on the screen; with a scale factor that is not a number of at least 1, warned
# about in one line and at the natural size.
# Usage: placement.sh SCREEN QT_SCALE_FACTOR EXPECTED_CLIENT_AREA (X,Y WxH, in screen pixels) PATH_TO_ZOPI
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XS_SCREEN=${1:?usage: placement.sh SCREEN SCALE X,Y WxH PATH_TO_ZOPI}
scale=${2:?} expected=${3:?}
source "$here/xsession.sh"
source "$here/game.sh"
bin=${4:?usage: placement.sh SCREEN SCALE X,Y WxH PATH_TO_ZOPI}

xs_start_session
export QT_SCALE_FACTOR=$scale
game_launch "$bin"
# A window too tall for the screen moves down once it is framed, to show its title bar.
deadline=$((SECONDS + 30))
until xs_geometry "$MAIN" && [[ "$XS_X,$XS_Y ${XS_W}x$XS_H" == "$expected" ]]; do
    ((SECONDS < deadline)) ||
        xs_fail "on $XS_SCREEN at scale $scale the client area is $XS_X,$XS_Y ${XS_W}x$XS_H, expected $expected"
    sleep 0.1
done
mapfile -t warnings < <(grep -v '^$' "$XS_TMP/app.err")
if awk -v factor="$scale" 'BEGIN { exit !(factor ~ /^[0-9.]+$/ && factor >= 1) }'; then
    ((${#warnings[@]} == 0)) || xs_fail "warnings at scale $scale: ${warnings[*]}"
elif ((${#warnings[@]} != 1)) || [[ ${warnings[0]} != *"QT_SCALE_FACTOR=$scale"*"not a number of at least 1"* ]]; then
    xs_fail "at scale '$scale' expected one line saying it is not a number of at least 1, got: ${warnings[*]}"
fi
xs_log "on $XS_SCREEN at scale $scale: $expected ${warnings[*]}"
