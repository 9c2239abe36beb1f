# shellcheck shell=bash
# Input and screenshots of xsession.sh: clicks and keys as a player gives them, waiting until the
# game has handled them, and screenshots with the colours of their pixels.

# Runs ImageMagick's tool $1 (convert, compare, identify, import) with the arguments $2...: the
# real one in /usr/bin where it is there, not a wrapper of the same name earlier on PATH.
xs_magick() {
    local tool=$1
    shift
    if [[ -x /usr/bin/$tool ]]; then "/usr/bin/$tool" "$@"; else "$tool" "$@"; fi
}

# Wait until the game has handled all the input sent to it so far, and what that input made it
# draw or open: the windows it creates exist from then on, the ones it closes are gone, though
# the window manager may still be mapping a new one. $@ are its mapped windows (x_settle).
# Returns 1 when they are gone (or the game does not answer within 60 s).
# The tool is the one ZOPI_X_SETTLE names, as CTest sets it for the build under test.
xs_settle() {
    [[ -n ${ZOPI_X_SETTLE:-} ]] || xs_fail "ZOPI_X_SETTLE is not set: run the X tests through CTest, or set it to a build's tests/e2e/x_settle"
    [[ -x $ZOPI_X_SETTLE ]] || xs_fail "ZOPI_X_SETTLE=$ZOPI_X_SETTLE is not an executable file"
    "$ZOPI_X_SETTLE" "$@" 2>/dev/null
}

# Move the pointer to absolute ($1, $2) and wait until it is there.
xs_pointer_to() {
    local x=$1 y=$2 deadline loc
    deadline=$((SECONDS + 10))
    while :; do
        xdotool mousemove "$x" "$y" >/dev/null 2>&1
        loc=$(xdotool getmouselocation 2>/dev/null)
        [[ "$loc" == "x:$x y:$y "* ]] && return 0
        ((SECONDS < deadline)) || xs_fail "pointer did not reach ($x, $y): at '$loc'"
        sleep 0.05
    done
}

# Left click at client point ($2, $3) of window $1.
xs_click() {
    local id=$1 cx=$2 cy=$3
    xs_geometry "$id"
    ((cx >= 0 && cy >= 0 && cx < XS_W && cy < XS_H)) || xs_fail "point ($cx, $cy) is outside window $1 (${XS_W}x${XS_H})"
    xs_pointer_to $((XS_X + cx)) $((XS_Y + cy))
    xdotool click 1 || xs_fail "xdotool click failed"
}

# Left click in the middle of client rectangle (x, y, w, h) = $2..$5 of window $1.
xs_click_rect() {
    xs_click "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# Give window $1 the input focus (through the window manager) and wait for it.
xs_focus() {
    local id=$1 deadline
    deadline=$((SECONDS + 15))
    while [[ "$(xdotool getactivewindow 2>/dev/null)" != "$id" ]]; do
        xs_is_mapped "$id" || return 1
        ((SECONDS < deadline)) || xs_fail "window $id did not become active"
        xdotool windowactivate "$id" >/dev/null 2>&1
        sleep 0.1
    done
    return 0
}

# Close the message box $1 (a "ZOPI" window) with Return and wait until it is gone.
# The key goes through the keyboard, like a person pressing it, and is sent only
# once the box holds the focus, so it cannot fall through to another window. It
# is sent again only once the game has handled it and the box is still up.
xs_close_box() {
    local id=$1 tries
    for ((tries = 0; tries < 10; tries++)); do
        xs_focus "$id" || return 0
        xdotool key Return
        xs_settle "$id" || return 0
        xs_is_mapped "$id" || return 0
    done
    xs_fail "message box $id did not close on Return, sent $tries times"
}

# Screenshot of the whole screen into $XS_TMP/$1.png; prints the path.
xs_screenshot() {
    local f="$XS_TMP/$1.png"
    xs_magick import -window root "$f" 2>>"$XS_TMP/import.log" || xs_fail "screenshot failed: $(tail -n 3 "$XS_TMP/import.log")"
    echo "$f"
}

# Colour of the absolute pixel ($2, $3) in image $1, as ImageMagick writes it, e.g. srgb(192,192,192).
xs_pixel() {
    xs_magick convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null
}
