#!/usr/bin/env bash
# Checks the Debian package as Debian and a desktop would see it: lintian finds nothing, the
# program has every hardening feature the toolchain can give, the manual page names what the
# package installs, the launcher entry and metainfo are valid and point at each other, the icon
# is in every theme size and still crisp, the dependencies are right, and the program the
# launcher entry runs starts and greets the player.
# Usage: test_package.sh PACKAGE_DIR APP_ID PROGRAM_ICON XSESSION_SH   (PACKAGE_DIR: where
# scripts/package left the package)
package_dir=${1:?usage: test_package.sh PACKAGE_DIR APP_ID PROGRAM_ICON XSESSION_SH}
app_id=${2:?missing APP_ID}
program_icon=${3:?missing PROGRAM_ICON}
xsession=${4:?missing XSESSION_SH}

# The session library gives us $XS_TMP (removed at exit), xs_fail and the private X server.
# shellcheck source=../tests/e2e/xsession.sh
source "$xsession" || { echo "FAIL: cannot load $xsession" >&2; exit 1; }

debs=("$package_dir"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || xs_fail "expected one .deb in $package_dir, found: ${debs[*]}"
deb=${debs[0]}
xs_log "checking $(basename "$deb")"

# --- lintian, with every tag it has: any line is a finding ---
# (Its own warning about running as root goes to stderr, which we keep apart.)
status=0
# lintian keeps a cache file in TMPDIR and leaves it there: this test's folder takes it.
out=$(TMPDIR=$XS_TMP lintian --pedantic --display-info --display-experimental "$deb" 2>"$XS_TMP/lintian.err") || status=$?
[[ -z "$out" ]] || xs_fail "lintian reports:
$out"
[[ $status -eq 0 ]] || xs_fail "lintian failed (status $status): $(cat "$XS_TMP/lintian.err")"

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
bin=$root/usr/games/zopi
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for f in "$bin" "$desktop" "$metainfo" "$root/usr/share/doc/zopi/copyright" "$root/usr/share/doc/zopi/changelog.gz" "$root/usr/share/man/man6/zopi.6.gz"; do
    [[ -f "$f" ]] || xs_fail "the package has no ${f#"$root"}"
done
[[ -x "$bin" ]] || xs_fail "/usr/games/zopi is not executable"

# --- hardening: "yes" on every line, but two the toolchain decides ---
# Stack clash protection can only be "unknown" in a program without a frame large enough to
# need probes. Control flow protection is marked only when every object linked in is built for
# it, and Debian 12's C start files are not: the program can have it once they are.
hardening=$(hardening-check "$bin" 2>&1)
xs_log "hardening-check: $hardening"
start_files_marked=false
readelf -n "$(gcc -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK' && start_files_marked=true
while IFS= read -r line; do
    case $line in
    "$bin:" | *": yes"*) ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
    " Control flow integrity: no, not found!") $start_files_marked &&
        xs_fail "hardening-check: no control flow protection though the start files have it" ;;
    *) xs_fail "hardening-check: $line" ;;
    esac
done <<<"$hardening"

# --- the manual page names every file the package installs ---
manual=$(MANWIDTH=200 man -l "$root/usr/share/man/man6/zopi.6.gz" 2>&1) || xs_fail "man cannot show the page: $manual"
mapfile -t named < <(sed -n '/^FILES/,/^[A-Z]/s|^ *\(/[^ ]*\)$|\1|p' <<<"$manual")
[[ ${#named[@]} -gt 0 ]] || xs_fail "the manual page has no FILES section with paths"
while IFS= read -r path; do
    path=${path#.}
    found=false
    for pattern in "${named[@]}"; do
        # shellcheck disable=SC2053 # the page may name files by pattern
        [[ $path == $pattern || ($pattern == */ && $path == "$pattern"*) ]] && found=true
    done
    $found || xs_fail "the manual page's FILES section does not name $path (it names ${named[*]})"
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$')

# --- the manual page reads in a POSIX locale too, its Japanese names romanised ---
page=$root/usr/share/man/man6/zopi.6.gz
for locale in C C.UTF-8; do
    warnings=$(LC_ALL=$locale man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || xs_fail "in the $locale locale man warns: $warnings"
done
ascii=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null)
[[ $ascii == *"guu is rock, choki is scissors and paa is paper"* ]] ||
    xs_fail "in the C locale the manual page does not name the hands: $(grep -m 1 rock <<<"$ascii")"

# --- the changelog is the package's ---
version=$(dpkg-parsechangelog -l "$root/usr/share/doc/zopi/changelog.gz" -S Version) ||
    xs_fail "dpkg-parsechangelog cannot read the changelog"
[[ $version == "$(field Version)" ]] || xs_fail "the changelog is for $version, the package is $(field Version)"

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
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || xs_fail "appstreamcli validate reports: $out"
xs_log "appstreamcli: $out"

desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(desktop_key Exec)" == zopi ]] || xs_fail "the desktop entry runs '$(desktop_key Exec)', expected zopi"
[[ "$(desktop_key Icon)" == "$app_id" ]] || xs_fail "the desktop entry's icon is '$(desktop_key Icon)', expected $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    xs_fail "the metainfo does not launch $app_id.desktop"

# --- icons: the program's own icon at 32 px, its half at 16, and enlargements with no blends ---
icon() { echo "$root/usr/share/icons/hicolor/$1x$1/apps/$app_id.png"; }
differing_pixels() { xs_magick compare -metric AE "$1" "$2" null: 2>&1; }
for size in 16 32 48 64 128 256; do
    [[ -f "$(icon "$size")" ]] || xs_fail "no ${size} px icon at $(icon $size)"
    dims=$(xs_magick identify -format '%wx%h' "$(icon "$size")") || xs_fail "the ${size} px icon is not an image"
    [[ "$dims" == "${size}x$size" ]] || xs_fail "the ${size} px icon is $dims"
done
d=$(differing_pixels "$program_icon" "$(icon 32)")
[[ "$d" == 0 ]] || xs_fail "the 32 px icon differs from the program's icon in $d pixels"
# The 16 px icon is the 32 px one halved: each pixel the first opaque one of its 2 x 2 block, so
# it is opaque exactly where its block has an opaque pixel, in none but the 32 px one's colours.
opaque_blocks() { xs_magick convert "$1" -alpha extract -filter box -resize 16x16 -threshold 0 "$2"; }
opaque_blocks "$(icon 32)" "$XS_TMP/opaque-32.png" || xs_fail "convert failed"
opaque_blocks "$(icon 16)" "$XS_TMP/opaque-16.png" || xs_fail "convert failed"
d=$(differing_pixels "$XS_TMP/opaque-32.png" "$XS_TMP/opaque-16.png")
[[ "$d" == 0 ]] || xs_fail "the 16 px icon's outline is not the 32 px one's halved: $d pixels differ"
colours() { xs_magick identify -format '%k' "$1"; }
[[ "$(colours "$(icon 16)")" == "$(colours "$(icon 32)")" ]] ||
    xs_fail "the 16 px icon has $(colours "$(icon 16)") colours, the 32 px one $(colours "$(icon 32)")"
# A point-filtered resize gives each pixel the 32 px icon's pixel under its centre, in square
# blocks at whole factors and two and one pixels wide by turns at 48: a smoothed icon will not
# match.
for size in 48 64 128 256; do
    xs_magick convert "$(icon 32)" -filter point -resize "${size}x$size" "$XS_TMP/sampled-$size.png" ||
        xs_fail "convert failed"
    d=$(differing_pixels "$XS_TMP/sampled-$size.png" "$(icon "$size")")
    [[ "$d" == 0 ]] || xs_fail "the ${size} px icon is not the 32 px one enlarged unsmoothed: $d pixels differ"
done

# --- the installed program starts and waits in its greeting ---
rc=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$XS_TMP timeout 2 "$bin" >"$XS_TMP/offscreen.log" 2>&1 || rc=$?
[[ $rc -eq 124 ]] || xs_fail "the installed program ended by itself (status $rc) instead of waiting in its greeting: $(tail -n 10 "$XS_TMP/offscreen.log")"

# The launcher entry's command, found as the desktop finds it: on PATH, where /usr/games is.
launched=$(PATH=$root/usr/games:/usr/bin:/bin command -v "$(desktop_key Exec)") ||
    xs_fail "the desktop entry's command '$(desktop_key Exec)' is not on a PATH with /usr/games"
[[ $launched == "$bin" ]] || xs_fail "the desktop entry runs $launched, not the package's program"
xs_start_session
xs_launch "$launched"
box=$(xs_wait_window ZOPI 60) || xs_fail "the installed program showed no greeting box 'ZOPI' within 60 s"
xs_app_running || xs_fail "the installed program ended while showing its greeting"
xs_log "greeting box $box is up: package checks passed"
