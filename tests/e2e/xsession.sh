# shellcheck shell=bash disable=SC2034  # XS_* results are read by the tests
# Private X session for driving the game from outside, as a player would.
#
# Source this file from a test script. It gives the test a temporary directory
# ($XS_TMP), a private Xvfb display with openbox as window manager (fluxbox with
# XS_WM=fluxbox; a screen of 1024x768x24 unless XS_SCREEN says otherwise), and a
# private XDG_RUNTIME_DIR. Everything it starts (Xvfb, the window manager, the game) is
# stopped when the test script exits, whether it passes or fails.
#
# $XS_TMP (screenshots, program output, a screenshot taken at the moment of
# failure) is kept when the test fails, or always with XS_KEEP=1.
#
# Windows are looked up by their exact title. `xdotool search --name` matches
# case-insensitively, so a plain search for "ZOPI" would also find Qt's hidden
# group-leader window "zopi"; xs_windows filters on the exact title.

set -u -o pipefail

XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zopi-e2e.XXXXXX") || { echo "FAIL: cannot make a temp dir" >&2; exit 1; }
XS_XVFB_PID=
XS_WM_PID=
XS_APP_PID=
XS_APP_RC=
XS_DISPLAY_NUM=

# The screenshot tool must be the real ImageMagick, not a wrapper.
if [[ -x /usr/bin/convert ]]; then XS_CONVERT=/usr/bin/convert; else XS_CONVERT=convert; fi

xs_log() { printf '[%s] %s\n' "$(date +%T.%N | cut -c1-12)" "$*" >&2; }

xs_fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# Kill a pid we started and reap it; quiet when it is already gone.
xs__stop_pid() {
    local pid=$1 i
    [[ -n "$pid" ]] || return 0
    kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    for ((i = 0; i < 50; i++)); do
        xs__alive "$pid" || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

xs__cleanup() {
    local rc=$?
    trap - EXIT
    kill "$XS_WATCHDOG_PID" 2>/dev/null
    if [[ $rc -ne 0 && -n "$XS_DISPLAY_NUM" ]] && xs__alive "$XS_XVFB_PID"; then
        timeout 20 import -window root "$XS_TMP/at-failure.png" 2>/dev/null
        echo "mapped windows at failure: $(timeout 10 bash -c "$(declare -f xs_describe_windows); xs_describe_windows")" >&2
        # A program still running at a failure may be stuck: where?
        if [[ -n "$XS_APP_PID" ]] && xs__alive "$XS_APP_PID" && command -v gdb >/dev/null; then
            echo "--- where the program is ---" >&2
            timeout 60 gdb -p "$XS_APP_PID" -batch -ex 'thread apply all bt 12' 2>/dev/null |
                grep -E '^(#|Thread)' | head -n 60 >&2
        fi
    fi
    xs__stop_pid "$XS_APP_PID"
    xs__stop_pid "$XS_WM_PID"
    xs__stop_pid "$XS_XVFB_PID"
    if [[ $rc -ne 0 ]]; then
        if [[ -s "$XS_TMP/app.err" ]]; then
            echo "--- program stderr ---" >&2
            tail -n 40 "$XS_TMP/app.err" >&2
        fi
        XS_KEEP=1
    fi
    if [[ "${XS_KEEP:-0}" != 1 ]]; then
        rm -rf "$XS_TMP"
    else
        echo "kept $XS_TMP" >&2
    fi
    exit "$rc"
}

# Should this script be killed outright (no trap runs), a watchdog stops what
# it started: every pid it starts is written to $XS_TMP/pids.
(
    trap - EXIT HUP INT TERM PIPE
    owner=$$
    while kill -0 "$owner" 2>/dev/null; do sleep 1; done
    # shellcheck disable=SC2046  # one pid a line
    [[ -r "$XS_TMP/pids" ]] && kill $(cat "$XS_TMP/pids") 2>/dev/null
    rm -rf "$XS_TMP"
) >/dev/null 2>&1 </dev/null &
XS_WATCHDOG_PID=$!

trap xs__cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 141' PIPE

# True while the process exists and is not a zombie.
xs__alive() {
    local state
    [[ -r /proc/$1/stat ]] || return 1
    state=$(sed -E 's/^[0-9]+ \(.*\) ([A-Za-z]).*/\1/' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z && "$state" != X ]]
}

# Start Xvfb on the first free display from 150 up, then the window manager.
# Tests may run in parallel: a display is ours only once its lock file names our Xvfb.
xs_start_session() {
    local n deadline lockpid
    for ((n = 150; n < 400; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        # -noreset: without it the server resets when its last client leaves, so the
        # readiness probe below, closing, could make openbox's connection fail.
        Xvfb ":$n" -screen 0 "${XS_SCREEN:-1024x768x24}" -dpi 96 -nolisten tcp -noreset >"$XS_TMP/xvfb.log" 2>&1 &
        XS_XVFB_PID=$!
        echo "$XS_XVFB_PID" >>"$XS_TMP/pids"
        deadline=$((SECONDS + 30))
        while ((SECONDS < deadline)); do
            xs__alive "$XS_XVFB_PID" || break
            if [[ -S /tmp/.X11-unix/X$n ]] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                lockpid=$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null)
                [[ "$lockpid" == "$XS_XVFB_PID" ]] && break
            fi
            sleep 0.1
        done
        lockpid=$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null)
        if xs__alive "$XS_XVFB_PID" && [[ "$lockpid" == "$XS_XVFB_PID" ]]; then
            XS_DISPLAY_NUM=$n
            break
        fi
        xs__stop_pid "$XS_XVFB_PID"
        XS_XVFB_PID=
    done
    [[ -n "$XS_DISPLAY_NUM" ]] || xs_fail "could not start Xvfb on any display from :150 up (last log: $(tail -n 3 "$XS_TMP/xvfb.log" 2>/dev/null))"

    export DISPLAY=":$XS_DISPLAY_NUM"
    XDG_RUNTIME_DIR=$(mktemp -d "$XS_TMP/runtime.XXXXXX") || xs_fail "cannot make XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    export LC_ALL=C.UTF-8

    local wm=${XS_WM:-openbox} rc
    case $wm in
    openbox)
        # its stock configuration, whatever is in the user's home
        rc=/etc/xdg/openbox/rc.xml
        if [[ -r $rc ]]; then
            openbox --sm-disable --config-file "$rc" >"$XS_TMP/wm.log" 2>&1 &
        else
            openbox --sm-disable >"$XS_TMP/wm.log" 2>&1 &
        fi
        ;;
    fluxbox)
        # its defaults, in a home of its own (it writes its configuration there)
        mkdir -p "$XS_TMP/fluxbox-home"
        HOME="$XS_TMP/fluxbox-home" fluxbox >"$XS_TMP/wm.log" 2>&1 &
        ;;
    *) xs_fail "unknown window manager XS_WM=$wm" ;;
    esac
    XS_WM_PID=$!
    echo "$XS_WM_PID" >>"$XS_TMP/pids"
    deadline=$((SECONDS + 30))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        xs__alive "$XS_WM_PID" || xs_fail "$wm died at start on $DISPLAY: $(tail -n 5 "$XS_TMP/wm.log"); Xvfb $XS_XVFB_PID alive: $(xs__alive "$XS_XVFB_PID" && echo yes || echo no); lock: '$(cat /tmp/.X$XS_DISPLAY_NUM-lock 2>&1)'; socket: $(ls -l /tmp/.X11-unix/X$XS_DISPLAY_NUM 2>&1); xvfb.log: $(tail -n 5 "$XS_TMP/xvfb.log")"
        ((SECONDS < deadline)) || xs_fail "$wm did not come up within 30 s"
        sleep 0.1
    done
    xs__wait_wm_manages "$wm" "$deadline"
    xs_log "X session on $DISPLAY (Xvfb $XS_XVFB_PID, $wm $XS_WM_PID)"
}

# The window manager announces itself as it takes over, before it has finished starting: a
# window mapped before its event loop runs may wait unanswered until some other event wakes it
# (openbox: its first MapRequest stays unhandled, the window never maps). So map a probe window
# and wait until it is managed (WM_STATE set), touching a root property meanwhile to wake it.
xs__wait_wm_manages() {
    local wm=$1 deadline=$2 probe_pid id='' n=0
    xmessage -title zopi-wm-probe probe >/dev/null 2>&1 &
    probe_pid=$!
    echo "$probe_pid" >>"$XS_TMP/pids"
    until [[ -n "$id" ]] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state'; do
        xs__alive "$XS_WM_PID" || xs_fail "$wm died while starting: $(tail -n 5 "$XS_TMP/wm.log")"
        xs__alive "$probe_pid" || xs_fail "the window manager probe (xmessage) failed to start"
        ((SECONDS < deadline)) || xs_fail "$wm did not manage a window within 30 s of starting"
        [[ -n "$id" ]] || id=$(xdotool search --name '^zopi-wm-probe$' 2>/dev/null | head -n 1)
        xprop -root -f _ZOPI_WM_NUDGE 32c -set _ZOPI_WM_NUDGE $((++n))
        sleep 0.1
    done
    xs__stop_pid "$probe_pid"
}

# Start the game; its output goes to $XS_TMP/app.out and app.err.
xs_launch() {
    local bin=$1
    [[ -x "$bin" ]] || xs_fail "program '$bin' is not an executable file"
    "$bin" >"$XS_TMP/app.out" 2>"$XS_TMP/app.err" </dev/null &
    XS_APP_PID=$!
    echo "$XS_APP_PID" >>"$XS_TMP/pids"
    xs_log "started $bin as pid $XS_APP_PID"
}

xs_app_running() { [[ -n "$XS_APP_PID" ]] && xs__alive "$XS_APP_PID"; }

# Wait until the game has handled all the input sent to it so far, and what that input made it
# draw or open: the windows it creates exist from then on, the ones it closes are gone, though
# the window manager may still be mapping a new one. $@ are its mapped windows (x_settle).
# Returns 1 when they are gone (or the game does not answer within 60 s).
# CTest names the tool; by hand, the one in build/ is used.
xs_settle() {
    local tool=${ZOPI_X_SETTLE:-$(dirname "${BASH_SOURCE[0]}")/../../build/tests/e2e/x_settle}
    [[ -x $tool ]] || xs_fail "no $tool: build the tests first"
    "$tool" "$@" 2>/dev/null
}

# Ids of the windows titled exactly $1 that exist, mapped yet or not, one a line.
xs_existing_windows() {
    local id
    for id in $(xdotool search --name "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]] && echo "$id"
    done
    return 0
}

# Wait up to $1 seconds for the game to exit; sets XS_APP_RC. Returns 1 on timeout.
xs_wait_exit() {
    local timeout=$1 deadline
    deadline=$((SECONDS + timeout))
    while xs_app_running; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    XS_APP_RC=0
    wait "$XS_APP_PID" || XS_APP_RC=$?
    XS_APP_PID=
    return 0
}

# Ids of the mapped windows whose title is exactly $1, one a line.
xs_windows() {
    local title=$1 id
    # The regex only narrows the search; the title compare below is exact.
    # xdotool may list a window twice (under fluxbox it does).
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null | sort -u); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$title" ]] && echo "$id"
    done
    return 0
}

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
    import -window root "$f" 2>>"$XS_TMP/import.log" || xs_fail "screenshot failed: $(tail -n 3 "$XS_TMP/import.log")"
    echo "$f"
}

# Colour of the absolute pixel ($2, $3) in image $1, as ImageMagick writes it, e.g. srgb(192,192,192).
xs_pixel() {
    "$XS_CONVERT" "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null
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
