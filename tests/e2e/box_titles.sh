#!/usr/bin/env bash
# A message box is wide enough for openbox to show its whole title: the title "ZOPI" of the
# game's narrowest box ("ゾピを倒した！") looks exactly as it does on a box wide by its text.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
show_box=${1:?usage: box_titles.sh PATH_TO_ZOPI_SHOW_BOX}

xs_start_session

# Shows a box with prompt $1 and saves the ink of its title, white on the title bar, as
# $XS_TMP/$2.png; sets TITLE_INK to its size. openbox's stock theme: the icon takes the first
# 24 pixels of the title bar, the three buttons the last 56.
title_ink() {
    local prompt=$1 name=$2 box shot
    "$show_box" "$prompt" >"$XS_TMP/app.out" 2>"$XS_TMP/app.err" </dev/null &
    XS_APP_PID=$!
    echo "$XS_APP_PID" >>"$XS_TMP/pids"
    box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no box for '$prompt'"
    xs_focus "$box" || xs_fail "the box for '$prompt' went away"
    xs_geometry "$box"
    xs_frame_extents "$box"
    shot=$(xs_screenshot "$name-screen")
    xs_magick convert "$shot" -crop "$((XS_FRAME_LEFT + XS_W + XS_FRAME_RIGHT - 24 - 56))x$((XS_FRAME_TOP - 2))+$((XS_X - XS_FRAME_LEFT + 24))+$((XS_Y - XS_FRAME_TOP + 1))" \
        +repage -colorspace gray -threshold 90% -negate -trim +repage "$XS_TMP/$name.png" ||
        xs_fail "cannot cut the title out of $shot"
    TITLE_INK=$(xs_magick convert "$XS_TMP/$name.png" -format '%wx%h' info:)
    xs_log "'$prompt': a ${XS_W}x$XS_H box, its title's ink $TITLE_INK"
    xs_close_box "$box"
    xs_wait_exit 30 || xs_fail "the box program did not end"
}

title_ink "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXYZ" wide
wide=$TITLE_INK
title_ink "ゾピを倒した！" narrowest
[[ $TITLE_INK == "$wide" ]] || xs_fail "the narrowest box's title is $TITLE_INK of ink where the whole title is $wide: cut short"
differ=$(xs_magick convert "$XS_TMP/wide.png" "$XS_TMP/narrowest.png" -compose difference -composite -format '%[fx:mean>0]' info:)
[[ $differ == 0 ]] || xs_fail "the narrowest box's title differs from the whole title: see $XS_TMP"
