#!/usr/bin/env bash
# The commands that install Debian packages, run by a user who is not root on a machine without
# sudo: one line on standard error that names the command typed and says what to do, a failure
# status, nothing tried. scripts/package --install says so before it builds anything.
# Usage: setup_without_root.sh SCRIPTS_DIR   (the project's scripts/)
set -euo pipefail
scripts=${1:?usage: setup_without_root.sh SCRIPTS_DIR}
# As from a user's shell: the name a calling command hands down (scripts/test runs this test)
# must not stand in for the command typed here.
unset ZOPI_COMMAND
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

# A PATH of the few tools the scripts need up to their check, and no sudo. The stand-ins are
# written here; the real tools are only linked to, never changed.
for tool in bash dirname grep; do ln -s "$(command -v "$tool")" "$stubs/$tool"; done
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1" && chmod +x "$stubs/$1"; }
stub id 'echo 1000'
# Every package missing, unless ALL_INSTALLED is set.
# shellcheck disable=SC2016  # expanded by the stand-in
stub dpkg-query '[ -n "$ALL_INSTALLED" ] && echo "install ok installed"'
for tool in apt-get cmake cpack; do stub "$tool" "echo '$tool was run' >&2"; done

# The command and its arguments; whether every package is installed; what its line must say
# after "COMMAND: not root and no sudo: run it as root, or ".
cases=(
    "setup test||install these packages: * xdotool *"
    "play||install these packages: * fonts-ipafont-gothic*"
    "test||install these packages: * xdotool *"
    "package||install these packages: * dpkg-dev *"
    "package --install|yes|leave out --install to only make the package"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r command installed want <<<"$entry"
    read -ra words <<<"$command"
    typed=$scripts/${words[0]}
    status=0
    ALL_INSTALLED=$installed PATH=$stubs "$typed" "${words[@]:1}" >"$stubs/out" 2>"$stubs/err" || status=$?
    fail() { echo "FAIL: $command: $*; stdout: '$(cat "$stubs/out")', stderr: '$(cat "$stubs/err")'" >&2; exit 1; }
    ((status != 0)) || fail "it succeeded"
    [[ ! -s $stubs/out ]] || fail "it wrote to standard output"
    (($(wc -l <"$stubs/err") == 1)) || fail "expected one line on standard error"
    line=$(cat "$stubs/err")
    # shellcheck disable=SC2053  # $want is a pattern
    [[ $line == "$typed: not root and no sudo: run it as root, or "$want ]] ||
        fail "the line does not name the command, or does not say to run it as root or '$want'"
    echo "$command without root or sudo: $line"
done
