#!/usr/bin/env bash
# The game itself under Orca, started as a desktop starts it: not told the session bus's address,
# it finds the bus in XDG_RUNTIME_DIR, turns its accessibility on for Orca and tells its first
# round; the focus stays on ぐう.
# Usage: screen_reader_start.sh PATH_TO_ZOPI
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/screen_reader.sh"
bin=$1

xs_start_session
sr_start
xs_launch /usr/bin/env -u DBUS_SESSION_BUS_ADDRESS "$bin"
sr_expect_said '^ゾピ：私と勝負して勝てるとでも思っているのかね？$'
sr_expect_said '^OK push button\.$'
xdotool key Return
sr_expect_said '^ゾピ大決戦 frame\.$'
sr_expect_said '^ぐう push button\.$'
xdotool key space
sr_expect_said '^notification '
[[ $SR_LINE =~ ^notification\ ゾピの手：(ぐう|ちょき|ぱあ)、(勝ち|負け|引き分け)、.+、[01]勝[01]敗\.$ ]] ||
    xs_fail "the first round was told as '$SR_LINE'"
xdotool key Tab
sr_expect_said 'push button\.$'
[[ $SR_LINE == 'ちょき push button.' ]] || xs_fail "Tab after the first round went from ぐう to '$SR_LINE'"
echo PASS
