# shellcheck shell=bash
# Sourced by the commands that install Debian packages, and by those that call them.

# The command the user typed, which messages name: the first of them to start.
export ZOPI_COMMAND=${ZOPI_COMMAND:-$0}

# need_root HINT: when we are not root and there is no sudo, says in one line to run the script
# as root, or HINT, and ends the script.
need_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null && return
    echo "$ZOPI_COMMAND: not root and no sudo: run it as root, or $1" >&2
    exit 1
}

# as_root COMMAND...: runs COMMAND as root: directly when we are root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
