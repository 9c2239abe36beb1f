#!/usr/bin/env bash
# Started with no display at all, or with one that cannot be reached, the game says so in one
# line and exits with a failure status, instead of aborting with the toolkit's page about
# platform plugins.
set -u
bin=${1:?usage: no_display.sh PATH_TO_ZOPI}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- standard error ---" >&2
    cat "$err" >&2
    exit 1
}

# $1: what the case is; the rest: the environment changes for it.
check() {
    local what=$1 rc=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout 30 "$bin" 2>"$err" </dev/null >/dev/null || rc=$?
    mapfile -t lines < <(grep -v '^$' "$err")
    ((rc > 0 && rc < 124)) || fail "$what: exit status $rc, expected a failure status (124 is a hang, 128+ a signal)"
    ((${#lines[@]} == 1)) || fail "$what: expected one line on standard error, got ${#lines[@]}"
    [[ ${lines[0],,} == *"no display"* ]] || fail "$what: the line does not say no display could be opened"
    echo "$what: status $rc: ${lines[0]}"
}

check "no DISPLAY"
# A display number no server listens on (none of the tests uses one this high).
check "unreachable DISPLAY" DISPLAY=:7919
