#!/usr/bin/env bash
# Started with no display at all, the game says so in one line and exits with a failure status,
# instead of aborting with the toolkit's page about platform plugins.
set -u
bin=${1:?usage: no_display.sh PATH_TO_ZOPI}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    timeout 30 "$bin" 2>"$err" </dev/null >/dev/null || rc=$?
mapfile -t lines < <(grep -v '^$' "$err")
fail() {
    echo "FAIL: $*" >&2
    echo "--- standard error ---" >&2
    cat "$err" >&2
    exit 1
}
((rc > 0 && rc < 124)) || fail "exit status $rc, expected a failure status (124 is a hang, 128+ a signal)"
((${#lines[@]} == 1)) || fail "expected one line on standard error, got ${#lines[@]}"
[[ ${lines[0],,} == *"no display"* ]] || fail "the line does not say no display could be opened"
echo "status $rc: ${lines[0]}"
