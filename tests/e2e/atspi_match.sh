#!/usr/bin/env bash
# A whole match with the keyboard, watched through the accessibility bus as a screen reader
# watches it (atspi_listener.py): the main window is a frame; each press of a hand button shows
# one notification, the same news twice included, made of what the window shows as the client
# reads it (ゾピ's hand, the result, his line, each count once); the decided match and もう一回
# are told; the replay dialog comes up as a dialog described by its question; はい tells 0勝0敗.
# The game's draws come from a fixed seed, whose match has two like rounds in a row.
# Usage: atspi_match.sh PATH_TO_ZOPI_SEEDED_GAME
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/screen_reader.sh"
game=$1
seed=20261220

xs_start_session
sr_start_bus
/usr/bin/python3 "$(dirname "$0")/atspi_listener.py" zopi "$XS_TMP/atspi.log" >"$XS_TMP/atspi.out" 2>&1 &
echo $! >>"$XS_TMP/pids"

heard_so_far() { cat "$XS_TMP/atspi.log" 2>/dev/null; }
# Sets heard to the next line that matches $1.
hear() {
    sr_wait_line heard_so_far "$1" 60 || xs_fail "never heard /$1/; last heard:
$(tail -n 10 "$XS_TMP/atspi.log" | sed 's/^/  /'); client: $(tail -n 3 "$XS_TMP/atspi.out")"
    heard=$SR_LINE
}
press() { xdotool key "$1" || xs_fail "xdotool key $1 failed"; }

hear '^listening$'
xs_launch "$game" "$seed"
hear '^focus push button: OK$'
press Return
hear '^window [a-z ]+: ゾピ大決戦 '
[[ $heard == 'window frame: ゾピ大決戦 | ' ]] || xs_fail "the main window as a client sees it: '$heard'"

# Checks that a notification tells what its window shows, each part shown there; sets news to
# what it told and shows to what the window shows, " / " before, between and after the names.
told_as_shown() {
    local text=${heard#notification: } part piece parts
    shows=" / ${text#* | shows: } / "
    news=${text%% | shows: *}
    [[ $shows != */\ 勝\ /* && $shows != */\ 敗\ /* ]] || xs_fail "a count's mark is read apart from it: $shows"
    IFS=、 read -ra parts <<<"$news"
    for part in "${parts[@]}"; do
        [[ $part =~ ^([0-9]+勝)([0-9]+敗)$ ]] && part=${BASH_REMATCH[1]}$'\n'${BASH_REMATCH[2]}
        while read -r piece; do
            [[ $piece == 勝負がついた || $piece == もう一回ボタンが出た || $shows == *" / $piece / "* ]] ||
                xs_fail "told '$piece', which the window does not show: $news | shows:$shows"
        done <<<"$part"
    done
}

rounds=() wins=0 losses=0
while ((wins < 10 && losses < 10)); do
    ((${#rounds[@]} < 300)) || xs_fail "no decided match in 300 rounds"
    press space
    hear '^notification: '
    told_as_shown
    [[ $news =~ ^ゾピの手：(ぐう|ちょき|ぱあ)、(勝ち|負け|引き分け)、.+、([0-9]+)勝([0-9]+)敗(、勝負がついた)?$ ]] ||
        xs_fail "round $((${#rounds[@]} + 1)): not a round's news: '$news'"
    wins=${BASH_REMATCH[3]} losses=${BASH_REMATCH[4]}
    decided=${BASH_REMATCH[5]:+yes}
    [[ $decided == $( ((wins == 10 || losses == 10)) && echo yes) ]] ||
        xs_fail "round $((${#rounds[@]} + 1)) at $wins勝$losses敗, told decided '${decided:-no}': '$news'"
    rounds+=("$news")
done
sr_expect_alike_in_a_row "${rounds[@]}"

press space # the end sequence
for ((boxes = 0; ; boxes++)); do
    ((boxes <= 6)) || xs_fail "more message boxes than an end sequence has"
    hear '^(focus push button: OK|notification: .*)$'
    [[ $heard == notification:* ]] && break
    press Return
done
told_as_shown
[[ $news == *"、${wins}勝${losses}敗、勝負がついた、もう一回ボタンが出た" && $shows == *" / もう一回 / "* ]] ||
    xs_fail "after the end sequence: '$news' | shows:$shows"

for button in ちょき ぱあ もう一回; do
    press Tab
    hear "^focus push button: $button\$"
done
press space
hear '^window [a-z ]+: もう一回？ '
[[ $heard == 'window dialog: もう一回？ | ゾピ：もう一回やるのかね？' ]] || xs_fail "the replay dialog as a client sees it: '$heard'"
hear '^focus push button: はい$'
press space
hear '^notification: '
told_as_shown
[[ $news == 0勝0敗 ]] || xs_fail "after はい: '$news'"

count=$(grep -c '^notification: ' "$XS_TMP/atspi.log")
((count == ${#rounds[@]} + 2)) || xs_fail "$count notifications for ${#rounds[@]} rounds, the end and はい"
xs_log "${#rounds[@]} rounds to $wins勝$losses敗, rounds $((SR_ALIKE - 1)) and $SR_ALIKE alike; the end, the dialog and the new match told"
echo PASS
