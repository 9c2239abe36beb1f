#!/usr/bin/env bash
# With no Japanese face installed (a font set-up of DejaVu alone), the game says so: one line on
# standard error naming the package to install, and a box before the greeting; then it goes on.
# SIGTERM while that box is up ends the game with status 0, as at every other moment.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/game.sh"
bin=${1:?usage: missing_font.sh PATH_TO_ZOPI}
notice_title="ZOPI: no Japanese font"

xs_start_session
dejavu=/usr/share/fonts/truetype/dejavu
[[ -d $dejavu ]] || xs_fail "no DejaVu fonts in $dejavu"
cat >"$XS_TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$XS_TMP/fontconfig-cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$XS_TMP/fonts.conf
[[ -z "$(fc-list :lang=ja 2>/dev/null)" ]] || xs_fail "the private font set-up has a Japanese face: $(fc-list :lang=ja | head -n 1)"

xs_launch "$bin"
notice=$(xs_wait_window "$notice_title" 60) || xs_fail "no box '$notice_title' within 60 s"
[[ -z "$(xs_windows "$BOX_TITLE")" ]] || xs_fail "the greeting came up with (or before) the notice"
mapfile -t lines < <(grep -v '^$' "$XS_TMP/app.err")
((${#lines[@]} == 1)) || xs_fail "expected one line on standard error, got ${#lines[@]}: ${lines[*]}"
[[ ${lines[0]} == *fonts-ipafont-gothic* ]] || xs_fail "the line does not name fonts-ipafont-gothic: ${lines[0]}"
xs_log "it said: ${lines[0]}"

xs_close_box "$notice"
box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting after the notice"
xs_close_box "$box"
MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "no main window after the greeting"
game_require_running "the game after the notice"

kill -TERM "$XS_APP_PID"
xs_wait_exit 10 || xs_fail "still running 10 s after SIGTERM at the main window"
xs_launch "$bin"
xs_wait_window "$notice_title" 60 >/dev/null || xs_fail "no box '$notice_title' within 60 s, second start"
kill -TERM "$XS_APP_PID"
xs_wait_exit 10 || xs_fail "still running 10 s after SIGTERM with the notice up"
[[ $XS_APP_RC == 0 ]] || xs_fail "SIGTERM with the notice up: exit status $XS_APP_RC, expected 0"
xs_log "SIGTERM with the notice up: ended with status 0"
