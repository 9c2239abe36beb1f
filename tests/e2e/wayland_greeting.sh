#!/usr/bin/env bash
# On a Wayland compositor (weston, headless) the game runs natively and puts up its greeting
# box: the client asks for a toplevel titled "ZOPI", and nothing titled ゾピ大決戦 before it
# is closed.
set -u -o pipefail
bin=${1:?usage: wayland_greeting.sh PATH_TO_ZOPI}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zopi-wayland.XXXXXX")
chmod 700 "$tmp"
weston_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -n 20 "$tmp/app.log" "$tmp/weston.log" >&2 2>/dev/null
    exit 1
}

export XDG_RUNTIME_DIR=$tmp
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-zopi --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$tmp/wayland-zopi" ] && break; sleep 0.1; done
[ -S "$tmp/wayland-zopi" ] || fail "weston did not come up"

WAYLAND_DEBUG=client WAYLAND_DISPLAY=wayland-zopi QT_QPA_PLATFORM=wayland "$bin" \
    >"$tmp/app.log" 2>&1 </dev/null &
app_pid=$!
for _ in $(seq 300); do
    grep -aq 'set_title("ZOPI")' "$tmp/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || fail "the game exited under Wayland"
    sleep 0.1
done
grep -aq 'set_title("ZOPI")' "$tmp/app.log" || fail "no toplevel titled ZOPI within 30 s"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the game exited while its greeting was up"
if grep -aq 'set_title("ゾピ大決戦")' "$tmp/app.log"; then
    fail "the main window came up before the greeting was closed"
fi
echo "greeting box up under Wayland"
