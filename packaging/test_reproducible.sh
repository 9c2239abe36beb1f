#!/usr/bin/env bash
# Makes the Debian package twice with scripts/package, from copies of the source tree in two
# different folders, one build after the other, and requires byte-identical packages: nothing of
# the folder or the time of the build may reach them. The first copy, in KEEP_DIR, stays for
# the other package tests: its package is in KEEP_DIR/build-package.
# Usage: test_reproducible.sh SOURCE_DIR KEEP_DIR
set -euo pipefail
source_dir=${1:?usage: test_reproducible.sh SOURCE_DIR KEEP_DIR}
keep_dir=${2:?missing KEEP_DIR}
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# Time stamps come from the commit, as scripts/package takes them; the copies carry none of git.
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct) ||
    fail "$source_dir is not a git checkout: the package's time stamps come from its commit"
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$keep_dir"
# Two folders of different names and depths.
folders=("$keep_dir" "$work/second/build/of/the-game")
# Both get the files git would see at one moment: tracked and new ones, none it ignores (earlier
# builds); an edit made while the test runs reaches neither or both.
mkdir -p "${folders[@]}"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do if [[ -e $f ]]; then printf '%s\0' "$f"; fi; done |
    tar --null -T - -c) | tar -x -C "${folders[0]}" || fail "cannot copy the source tree to ${folders[0]}"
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
echo "Both builds gave $(basename "${debs[0]}"), byte for byte" >&2
