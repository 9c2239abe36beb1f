#!/usr/bin/env bash
# Makes the package again in the package build with dpkg-shlibdeps left out, as when it is not
# installed: cpack must fail, say why, and leave no package behind.
# Usage: test_refuses_without_qt_dependencies.sh PACKAGE_DIR   (where scripts/package built)
set -uo pipefail
package_dir=${1:?usage: test_refuses_without_qt_dependencies.sh PACKAGE_DIR}
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT
log=$(cd "$package_dir" && cpack -G DEB -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF -B "$out_dir" 2>&1) &&
    fail "cpack made a package without working out its dependencies: $log"
# CMake wraps the message: compare it with its lines joined.
tr -s ' \n' '  ' <<<"$log" | grep -q 'would not depend on the Qt libraries the game needs' ||
    fail "cpack failed without saying why: $log"
leftover=$(find "$out_dir" -name '*.deb')
[[ -z "$leftover" ]] || fail "cpack failed but left $leftover"
echo "cpack refused: $(grep -A4 'CMake Error' <<<"$log")"
