# shellcheck shell=bash
# Sourced by the scripts that install Debian packages.
# as_root HINT COMMAND...: runs COMMAND as root: directly when we are root, else through sudo.
# With neither, it says in one line to run the script as root, or HINT, and ends the script.
as_root() {
    local hint=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$0: not root and no sudo: run it as root, or $hint" >&2
        exit 1
    fi
}
