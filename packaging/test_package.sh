#!/usr/bin/env bash
# Builds the Debian package from the build directory, unpacks it into a scratch root and checks
# it as a desktop would see it: valid launcher entry and metainfo that point at each other, the
# icon in every theme size and still crisp, the right dependencies, and a program that starts
# and greets the player.
# Usage: test_package.sh BUILD_DIR APP_ID PROGRAM_ICON XSESSION_SH
build_dir=${1:?usage: test_package.sh BUILD_DIR APP_ID PROGRAM_ICON XSESSION_SH}
app_id=${2:?missing APP_ID}
program_icon=${3:?missing PROGRAM_ICON}
xsession=${4:?missing XSESSION_SH}

# The session library gives us $XS_TMP (removed at exit), xs_fail and the private X server.
# shellcheck source=../tests/e2e/xsession.sh
source "$xsession" || { echo "FAIL: cannot load $xsession" >&2; exit 1; }

# The real ImageMagick, as in the session library.
im() { if [[ -x /usr/bin/$1 ]]; then "/usr/bin/$1" "${@:2}"; else "$@"; fi; }

# Build the package into our own directory: other tests run alongside in the same build tree.
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$XS_TMP/cpack" >"$XS_TMP/cpack.log" 2>&1 ||
    xs_fail "cpack failed: $(tail -n 20 "$XS_TMP/cpack.log")"
# A warning here means a setting did not reach the package as written.
! grep -i -A 3 warning "$XS_TMP/cpack.log" >&2 || xs_fail "cpack warned while building the package"
debs=("$XS_TMP"/cpack/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || xs_fail "expected one .deb from cpack, found: ${debs[*]}"
deb=${debs[0]}
xs_log "built $(basename "$deb")"

# --- control fields ---
field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == zopi ]] || xs_fail "package name is '$(field Package)', expected zopi"
[[ "$(field Section)" == games ]] || xs_fail "section is '$(field Section)', expected games"
[[ "$(field Maintainer)" == *@* ]] || xs_fail "maintainer '$(field Maintainer)' has no address"
[[ -n "$(field Description)" ]] || xs_fail "the package has no description"

depends=$(field Depends)
xs_log "Depends: $depends"
IFS=, read -ra alternatives <<<"${depends//, /,}"
# True when one dependency (alternatives included) matches the whole regex $1.
has_dependency() {
    local want=$1 alt
    for alt in "${alternatives[@]}"; do
        [[ "$alt" =~ ^$want$ ]] && return 0
    done
    return 1
}
# True when package $1 (a plain name) is among the dependencies, with or without a version.
depends_on() {
    local alt
    for alt in "${alternatives[@]}"; do
        [[ "${alt%% *}" == "$1" ]] && return 0
    done
    return 1
}
for lib in libqt6widgets6 libqt6gui6 libqt6core6; do
    has_dependency "$lib \(>= [0-9][^)]*\)" || xs_fail "Depends lacks a versioned $lib: $depends"
done
has_dependency 'fonts-ipafont-gothic \| fonts-japanese-gothic' ||
    xs_fail "Depends lacks the Japanese font (fonts-ipafont-gothic | fonts-japanese-gothic): $depends"

# --- unpack ---
root=$XS_TMP/root
dpkg-deb -x "$deb" "$root" || xs_fail "dpkg-deb -x failed"
bin=$root/usr/bin/zopi
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for f in "$bin" "$desktop" "$metainfo" "$root/usr/share/doc/zopi/copyright"; do
    [[ -f "$f" ]] || xs_fail "the package has no ${f#"$root"}"
done
[[ -x "$bin" ]] || xs_fail "/usr/bin/zopi is not executable"

# Every library the program links to directly must come from a package it depends on.
while read -r soname; do
    path=$(ldd "$bin" | awk -v lib="$soname" '$1 == lib { print $3 }')
    [[ -n "$path" ]] || xs_fail "the program needs $soname, which is not installed here"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null ||
        dpkg -S "${path#/usr}" 2>/dev/null)
    owner=${owner%%:*}
    [[ -n "$owner" ]] || xs_fail "no installed package owns $path"
    depends_on "$owner" || xs_fail "the program needs $soname from $owner, which Depends lacks: $depends"
done < <(objdump -p "$bin" | awk '$1 == "NEEDED" { print $2 }')

# --- desktop entry and metainfo ---
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n "$out" ]]; then
    xs_fail "desktop-file-validate reports: $out"
fi
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || xs_fail "appstreamcli validate reports: $out"
xs_log "appstreamcli: $out"

desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(desktop_key Exec)" == zopi ]] || xs_fail "the desktop entry runs '$(desktop_key Exec)', expected zopi"
[[ "$(desktop_key Icon)" == "$app_id" ]] || xs_fail "the desktop entry's icon is '$(desktop_key Icon)', expected $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    xs_fail "the metainfo does not launch $app_id.desktop"

# --- icons: the program's own icon at 32 px, and block-for-block enlargements of it ---
icon() { echo "$root/usr/share/icons/hicolor/$1x$1/apps/$app_id.png"; }
differing_pixels() { im compare -metric AE "$1" "$2" null: 2>&1; }
for size in 32 64 128 256; do
    [[ -f "$(icon $size)" ]] || xs_fail "no ${size} px icon at $(icon $size)"
    dims=$(im identify -format '%wx%h' "$(icon $size)") || xs_fail "the ${size} px icon is not an image"
    [[ "$dims" == "${size}x$size" ]] || xs_fail "the ${size} px icon is $dims"
done
d=$(differing_pixels "$program_icon" "$(icon 32)")
[[ "$d" == 0 ]] || xs_fail "the 32 px icon differs from the program's icon in $d pixels"
for size in 64 128 256; do
    # -sample repeats each pixel in a square block: an icon that was smoothed will not match.
    im convert "$(icon 32)" -sample "${size}x$size" "$XS_TMP/blocks-$size.png" || xs_fail "convert failed"
    d=$(differing_pixels "$XS_TMP/blocks-$size.png" "$(icon $size)")
    [[ "$d" == 0 ]] || xs_fail "the ${size} px icon is not the 32 px one in square blocks: $d pixels differ"
done

# --- the installed program starts and waits in its greeting ---
rc=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$XS_TMP timeout 2 "$bin" >"$XS_TMP/offscreen.log" 2>&1 || rc=$?
[[ $rc -eq 124 ]] || xs_fail "the installed program ended by itself (status $rc) instead of waiting in its greeting: $(tail -n 10 "$XS_TMP/offscreen.log")"

xs_start_session
xs_launch "$bin"
box=$(xs_wait_window ZOPI 60) || xs_fail "the installed program showed no greeting box 'ZOPI' within 60 s"
xs_app_running || xs_fail "the installed program ended while showing its greeting"
xs_log "greeting box $box is up: package checks passed"
