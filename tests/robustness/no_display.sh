#!/usr/bin/env bash
# Started with no display at all, with one that cannot be reached, or with a platform that cannot
# start, the game names the cause in one line and exits with status 1, instead of aborting with
# the toolkit's page about platform plugins. --help and --version need no display at all.
set -u
bin=${1:?usage: no_display.sh PATH_TO_ZOPI}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
err=$tmp/err out=$tmp/out

fail() {
    echo "FAIL: $*" >&2
    echo "--- standard error ---" >&2
    cat "$err" >&2
    exit 1
}

# Runs the game with no display in its environment, then: $@ (environment changes and
# arguments, as `env` takes them). Sets rc and lines (standard error, blank lines left out).
run() {
    rc=0
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$tmp" "$@" 2>"$err" </dev/null >"$out" || rc=$?
    mapfile -t lines < <(grep -v '^$' "$err")
}

# $1: what the case is; $2: what the line must contain; the rest: as for run.
check() {
    local what=$1 cause=$2
    shift 2
    run "$@"
    ((rc == 1)) || fail "$what: exit status $rc, expected 1 (124 is a hang, 128+ a signal)"
    ((${#lines[@]} == 1)) || fail "$what: expected one line on standard error, got ${#lines[@]}"
    [[ ${lines[0]} == *"$cause"* ]] || fail "$what: the line does not name the cause, '$cause'"
    echo "$what: status $rc: ${lines[0]}"
}

# Display numbers no server listens on (none of the tests uses one this high).
check "no DISPLAY" "DISPLAY is not set" "$bin"
check "unreachable DISPLAY" "no display could be opened at :7919" DISPLAY=:7919 "$bin"
check "unreachable -display" "no display could be opened at :7919" DISPLAY=:7918 "$bin" -display :7919
check "unknown -platform" 'platform "bogus" could not be started' "$bin" -platform bogus
check "unknown QT_QPA_PLATFORM" 'platform "bogus" could not be started' QT_QPA_PLATFORM=bogus "$bin"
check "linuxfb with no framebuffer" 'platform "linuxfb:fb=/dev/zopi-no-fb" could not be started' \
    QT_QPA_PLATFORM=linuxfb:fb=/dev/zopi-no-fb "$bin"
check "Wayland with no compositor" 'platform "wayland" could not be started' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none "$bin"

# --help and --version answer on standard output and exit 0, with no display and no window.
for option in --help --version; do
    run "$bin" "$option"
    ((rc == 0)) || fail "$option: exit status $rc, expected 0"
    ((${#lines[@]} == 0)) || fail "$option: wrote to standard error"
    echo "$option: $(head -n 1 "$out")"
done
grep -q '^Usage: zopi' "$out" && fail "--version printed the usage"
run "$bin" --help
grep -q '^Usage: zopi' "$out" || fail "--help: no 'Usage: zopi' line"
grep -qi 'no options' "$out" || fail "--help does not say the game takes no options of its own"
run "$bin" --version
[[ "$(cat "$out")" =~ ^zopi\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$(cat "$out")', expected 'zopi X.Y.Z'"
