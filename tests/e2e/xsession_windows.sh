# shellcheck shell=bash disable=SC2034  # XS_* results are read by the tests
# Window queries of xsession.sh: the game's windows found by exact title, waited for, measured,
# and their window-manager state followed.
#
# Windows are looked up by their exact title. `xdotool search --name` matches
# case-insensitively, so a plain search for "ZOPI" would also find Qt's hidden
# group-leader window "zopi"; xs_windows filters on the exact title.

# Ids of the windows titled exactly $1, one a line, among those xdotool search finds with the
# options $2...
xs__titled_windows() {
    local title=$1 id
    shift
    # The regex only narrows the search; the title compare below is exact.
    # xdotool may list a window twice (under fluxbox it does).
    for id in $(xdotool search "$@" --name "$title" 2>/dev/null | sort -u); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$title" ]] && echo "$id"
    done
    return 0
}

# Ids of the mapped windows whose title is exactly $1, one a line.
xs_windows() { xs__titled_windows "$1" --onlyvisible; }

# Ids of the windows titled exactly $1 that exist, mapped yet or not, one a line.
xs_existing_windows() { xs__titled_windows "$1"; }

# True when the window still exists and is mapped.
xs_is_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Wait up to $2 seconds for a mapped window titled $1; prints its id (the only one
# expected). Returns 1 on timeout.
xs_wait_window() {
    local title=$1 timeout=$2 deadline ids
    deadline=$((SECONDS + timeout))
    while :; do
        ids=$(xs_windows "$title")
        if [[ -n "$ids" ]]; then
            [[ $(wc -l <<<"$ids") -eq 1 ]] || xs_fail "expected one window titled '$title', found: ${ids//$'\n'/ }"
            echo "$ids"
            return 0
        fi
        if [[ -n "$XS_APP_PID" ]] && ! xs__alive "$XS_APP_PID"; then
            echo "program exited while waiting for window '$title'" >&2
            return 1
        fi
        if ((SECONDS >= deadline)); then
            echo "no window '$title' after $timeout s; mapped windows: $(xs_describe_windows)" >&2
            return 1
        fi
        sleep 0.1
    done
}

# One line naming every mapped window that has a title (openbox's own aside).
xs_describe_windows() {
    local id name out=
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null)
        [[ -n "$name" && "$name" != Openbox ]] && out+="$id \"$name\" "
    done
    echo "${out:-none}"
}

# Wait up to $2 seconds until window $1 is unmapped or destroyed. Returns 1 on timeout.
xs_wait_gone() {
    local id=$1 timeout=$2 deadline
    deadline=$((SECONDS + timeout))
    while xs_is_mapped "$id"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    return 0
}

# Client-area geometry of window $1 from xwininfo: sets XS_X XS_Y XS_W XS_H.
xs_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || xs_fail "window $1 is gone, cannot read its geometry"
    XS_X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    XS_Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    XS_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    XS_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    [[ -n "$XS_X" && -n "$XS_Y" && -n "$XS_W" && -n "$XS_H" ]] || xs_fail "cannot parse xwininfo output for window $1"
}

# The window manager's frame round window $1, from _NET_FRAME_EXTENTS: sets XS_FRAME_LEFT,
# XS_FRAME_RIGHT, XS_FRAME_TOP (the title bar's height) and XS_FRAME_BOTTOM.
xs_frame_extents() {
    read -r XS_FRAME_LEFT XS_FRAME_RIGHT XS_FRAME_TOP XS_FRAME_BOTTOM < <(
        xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //; s/,//gp')
    [[ -n "${XS_FRAME_BOTTOM:-}" ]] || xs_fail "no _NET_FRAME_EXTENTS on window $1"
}

# Log every value that window $1's _NET_WM_STATE takes, one a line, into $XS_TMP/wm-state
# (a fresh log each call). xprop prints the current value before it starts listening, so this
# returns only once a change it made itself (to a property of its own) has been heard.
xs_spy_state() {
    local id=$1 deadline mark=$((RANDOM + 1))
    [[ -n "${XS_SPY_PID:-}" ]] && xs__stop_pid "$XS_SPY_PID"
    # xprop spies only on properties whose names exist already.
    xprop -id "$id" -f _ZOPI_TEST_MARK 32c -set _ZOPI_TEST_MARK 0
    xprop -spy -id "$id" _NET_WM_STATE _ZOPI_TEST_MARK >"$XS_TMP/wm-state" 2>&1 &
    XS_SPY_PID=$!
    echo "$XS_SPY_PID" >>"$XS_TMP/pids"
    deadline=$((SECONDS + 30))
    until grep -q "_ZOPI_TEST_MARK.*= $mark" "$XS_TMP/wm-state"; do
        ((SECONDS < deadline)) || xs_fail "xprop -spy heard nothing on window $id"
        xprop -id "$id" -f _ZOPI_TEST_MARK 32c -set _ZOPI_TEST_MARK "$mark"
        sleep 0.05
    done
}

# Wait up to $1 seconds until the log of xs_spy_state shows that the window manager changed the
# state twice: set it and took it back. (The values it logs are read when it hears of a change,
# so a state that lasted a moment may show as the one after it.) Returns 1 on timeout.
xs_wait_state_set_and_back() {
    local deadline=$((SECONDS + $1))
    # The first line is the value when the spy began.
    until (($(grep -c '^_NET_WM_STATE' "$XS_TMP/wm-state") >= 3)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
