#!/usr/bin/env bash
# The windows keep the look they were drawn with whatever the desktop's theme: the main window
# after a drawn round and the replay dialog are the same, pixel for pixel inside their client
# areas, under the default set-up, a dark GTK theme and the Adwaita-Dark widget style.
# Given a second argument, it also writes the shots side by side there (docs/take-screenshots).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
shots=${1:?usage: themes.sh PATH_TO_ZOPI_LOOK_SHOTS [SIDE_BY_SIDE.png]}
side_by_side=${2:-}

xs_start_session
# GTK's own default font is a point larger than the toolkit's; the windows follow the desktop's
# font by design, so the GTK desktop here is given the toolkit's one and only colours differ.
mkdir -p "$XS_TMP/config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Sans Serif 9\n' >"$XS_TMP/config/gtk-3.0/settings.ini"

# $1: the set-up's name; the rest: its environment and toolkit options, as `env` takes them
# before and after the program. Sets DESKTOP to what the set-up chose before the game's look.
shoot() {
    local name=$1
    shift
    mkdir -p "$XS_TMP/$name"
    timeout 120 env "$@" >"$XS_TMP/$name.out" 2>"$XS_TMP/$name.err" ||
        xs_fail "$name: the shots failed: $(tail -n 5 "$XS_TMP/$name.err")"
    DESKTOP=$(grep '^desktop' "$XS_TMP/$name.out")
    xs_log "$name: $DESKTOP, $(grep '^seed' "$XS_TMP/$name.out")"
}

shoot default "$shots" "$XS_TMP/default"
[[ $DESKTOP == *"window colour #efefef"* ]] || xs_fail "the default set-up is not the light one: $DESKTOP"
shoot gtk-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CONFIG_HOME="$XS_TMP/config" \
    "$shots" "$XS_TMP/gtk-dark"
[[ $DESKTOP =~ window\ colour\ \#([0-3][0-9a-f]){3}$ ]] || xs_fail "the GTK theme did not make the desktop dark: $DESKTOP"
shoot adwaita-dark "$shots" "$XS_TMP/adwaita-dark" -style Adwaita-Dark
[[ $DESKTOP == "desktop style adwaita-dark,"* ]] || xs_fail "no Adwaita-Dark style: $DESKTOP"

for window in main replay; do
    for name in gtk-dark adwaita-dark; do
        differ=$(xs_magick convert "$XS_TMP/default/$window.png" "$XS_TMP/$name/$window.png" \
            -compose difference -composite -format '%[fx:mean>0]' info: 2>&1)
        [[ $differ == 0 ]] || xs_fail "$window under $name differs from the default look ($differ): see $XS_TMP"
    done
done
xs_log "main window and replay dialog are the same under all three set-ups"

[[ -n $side_by_side ]] || exit 0
declare -A captions=([default]="default set-up" [gtk-dark]="GTK_THEME=Adwaita:dark (gtk3)"
    [adwaita-dark]="-style Adwaita-Dark")
columns=()
for name in default gtk-dark adwaita-dark; do
    xs_magick convert "$XS_TMP/$name/main.png" \( "$XS_TMP/$name/replay.png" -background white \
        -gravity north -splice 0x12 \) -gravity center -append "$XS_TMP/$name/column.png" ||
        xs_fail "cannot put the $name shots together"
    columns+=(-label "${captions[$name]}" "$XS_TMP/$name/column.png")
done
montage "${columns[@]}" -tile 3x1 -geometry +12+12 -pointsize 13 "$side_by_side" ||
    xs_fail "cannot write $side_by_side"
xs_log "wrote $side_by_side"
