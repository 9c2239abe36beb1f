#!/usr/bin/env bash
# Makes the Debian package twice with scripts/package, from copies of the source tree in two
# different folders on two different kinds of filesystem where the machine has them (KEEP_DIR,
# under the build tree, and a tmpfs such as /dev/shm), one build after the other, and requires
# byte-identical packages: nothing of the folder, its filesystem or the time of the build may
# reach them. The first copy, in KEEP_DIR, stays for the other package tests: its package is in
# KEEP_DIR/build-package. The source tree needs no git.
# Usage: test_reproducible.sh SOURCE_DIR KEEP_DIR
set -euo pipefail
source_dir=${1:?usage: test_reproducible.sh SOURCE_DIR KEEP_DIR}
keep_dir=${2:?missing KEEP_DIR}
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

rm -rf "$keep_dir"
mkdir -p "$keep_dir"
# The second copy goes where the filesystem is of another kind than the first's, if any of
# these is: a tmpfs most likely, where folders have sizes of their own.
fs_of() { stat -f -c %T "$1"; }
second_fs=
for place in /dev/shm "${TMPDIR:-/tmp}"; do
    if [[ -d $place && -w $place && $(fs_of "$place") != "$(fs_of "$keep_dir")" ]]; then
        second_fs=$place
        break
    fi
done
work=$(mktemp -d "${second_fs:-${TMPDIR:-/tmp}}/zopi-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Two folders of different names and depths.
folders=("$keep_dir" "$work/second/build/of/the-game")
mkdir -p "${folders[@]}"
# Both get the source as it is at one moment, without the builds, caches and git's own files in
# it; an edit made while the test runs reaches neither or both.
tar -C "$source_dir" --anchored --exclude=./.git --exclude=./.cache --exclude='./build*' -c . |
    tar -x -C "${folders[0]}" || fail "cannot copy the source tree to ${folders[0]}"
# The second copy with new time stamps on every file.
cp -r "${folders[0]}/." "${folders[1]}" || fail "cannot copy the source tree to ${folders[1]}"
debs=()
for folder in "${folders[@]}"; do
    echo "Making the package in $folder" >&2
    "$folder/scripts/package" >"$work/package.log" 2>&1 ||
        fail "scripts/package failed in $folder: $(tail -n 20 "$work/package.log")"
    # A warning here means a flag or a package setting did not work as written.
    ! grep -i -A 3 warning "$work/package.log" >&2 || fail "scripts/package warned in $folder"
    deb=("$folder"/build-package/*.deb)
    [[ ${#deb[@]} -eq 1 && -f ${deb[0]} ]] || fail "expected one .deb in $folder/build-package, found: ${deb[*]}"
    debs+=("${deb[0]}")
done

sha256sum "${debs[@]}" >&2
if ! cmp -s "${debs[@]}"; then
    diffoscope --text - "${debs[@]}" >&2 || true
    fail "the two packages differ (above: where, by diffoscope)"
fi
echo "Both builds gave $(basename "${debs[0]}"), byte for byte: one made in ${folders[0]} ($(fs_of "${folders[0]}")), one in ${folders[1]} ($(fs_of "${folders[1]}"))" >&2
[[ -n $second_fs ]] || echo "Both folders were on $(fs_of "${folders[0]}"): the filesystem was not varied" >&2
