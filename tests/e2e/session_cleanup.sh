#!/usr/bin/env bash
# However a test of the X session ends, nothing of its X server stays behind: the lock file
# /tmp/.X<n>-lock and the socket /tmp/.X11-unix/X<n> go with it, and so does its temporary
# folder unless it is kept for a failure. Each ending runs in a script of its own.
set -euo pipefail
xsession=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xsession.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# What X server $2 left of display $1. Tests beside this one may take the display as soon as it
# is free: a lock file is the server's only if it names it, and a socket only while no lock does.
left_by() {
    local lock
    lock=$(tr -dc '0-9' 2>/dev/null <"/tmp/.X$1-lock")
    if [[ $lock == "$2" ]]; then echo "/tmp/.X$1-lock"; fi
    if [[ -z $lock && -e /tmp/.X11-unix/X$1 ]]; then echo "/tmp/.X11-unix/X$1"; fi
}

# How the test ends, and what it does to end so.
endings=(
    "passes|exit 0"
    "fails|xs_fail 'failing on purpose'"
    "kills its X server outright, then passes|kill -KILL \"\$XS_XVFB_PID\"; wait \"\$XS_XVFB_PID\"; XS_XVFB_PID=; exit 0"
    "is killed outright with its X server|kill -KILL \"\$XS_XVFB_PID\"; kill -KILL \$\$"
)
for entry in "${endings[@]}"; do
    IFS='|' read -r how ending <<<"$entry"
    report=$work/report
    rm -f "$report"
    # shellcheck disable=SC2016  # expanded by the test it writes
    printf 'source %q\nxs_start_session\necho "$XS_DISPLAY_NUM $XS_XVFB_PID $XS_TMP" >%q\n%s\n' \
        "$xsession" "$report" "$ending" >"$work/test.sh"
    bash "$work/test.sh" >"$work/out" 2>&1 || true
    read -r n server tmp <"$report" || fail "the test that $how did not start its session: $(tail -n 5 "$work/out")"
    # A test killed outright leaves the clean-up to its watchdog, which looks once a second.
    for ((i = 0; i < 300; i++)); do
        [[ -n $(left_by "$n" "$server") ]] || break
        sleep 0.1
    done
    [[ -z $(left_by "$n" "$server") ]] || fail "the test that $how left $(left_by "$n" "$server")"
    if [[ $how == fails ]]; then
        [[ -d $tmp ]] || fail "the test that fails did not keep $tmp"
        rm -rf "$tmp"
    fi
    for ((i = 0; i < 300; i++)); do [[ -e $tmp ]] || break; sleep 0.1; done
    [[ ! -e $tmp ]] || fail "the test that $how left $tmp"
    echo "a test that $how: display :$n left nothing behind"
done
