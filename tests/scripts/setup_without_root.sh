#!/usr/bin/env bash
# scripts/setup run by a user who is not root, on a machine without sudo, with packages
# missing: one line on standard error that says what to do, a failure status, nothing tried.
set -euo pipefail
setup=${1:?usage: setup_without_root.sh PATH_TO_scripts/setup}
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

# A PATH of the few tools the script needs up to its check, and no sudo; every package missing.
for tool in dirname grep; do ln -s "$(command -v "$tool")" "$stubs/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$stubs/id"
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
for tool in apt-get cmake; do printf '#!/bin/sh\necho "%s was run" >&2\n' "$tool" >"$stubs/$tool"; done
chmod +x "$stubs"/*

status=0
PATH=$stubs "$BASH" "$setup" test >"$stubs/out" 2>"$stubs/err" || status=$?
fail() { echo "FAIL: $*; stdout: '$(cat "$stubs/out")', stderr: '$(cat "$stubs/err")'" >&2; exit 1; }
((status != 0)) || fail "it succeeded"
[[ ! -s $stubs/out ]] || fail "it wrote to standard output"
(($(wc -l <"$stubs/err") == 1)) || fail "expected one line on standard error"
line=$(cat "$stubs/err")
[[ $line == *"run it as root, or install these packages: "*" xdotool "* ]] ||
    fail "the line does not say to run as root or name the missing packages"
echo "setup without root or sudo: $line"
