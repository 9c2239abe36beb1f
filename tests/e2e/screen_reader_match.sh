#!/usr/bin/env bash
# A whole match with the keyboard under Orca, as a player who cannot see plays it, judged from
# what Orca speaks (its log): every press of a hand button is told once, the same news twice
# included, with ゾピ's hand, the result, his line and the score; so are the decided match,
# もう一回, the replay dialog's question and speaker, and the new match after はい.
# The game's draws come from a fixed seed, whose match has two like rounds in a row.
# Usage: screen_reader_match.sh PATH_TO_ZOPI_SEEDED_GAME
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/screen_reader.sh"
game=$1
seed=20261220

xs_start_session
sr_start
xs_launch "$game" "$seed"

# Sets told to what Orca said.
said() {
    sr_expect_said "$1"
    told=$SR_LINE
}
press() { xdotool key "$1" || xs_fail "xdotool key $1 failed"; }
news=() # what Orca told after each press of a hand button, without its role

said '^ゾピ：私と勝負して勝てるとでも思っているのかね？$'
said '^OK push button\.$'
press Return
said '^ぐう push button\.$'

# ぐう until the match is decided. ゾピ's line follows from the result, as ぐう plays.
declare -A line=([勝ち]='きいいいい！！！くやしいいいっ！' [負け]='やれやれ...弱いねえ' [引き分け]='引き分けだね！')
declare -A his=([勝ち]=ちょき [負け]=ぱあ [引き分け]=ぐう)
wins=0 losses=0
while ((wins < 10 && losses < 10)); do
    ((${#news[@]} < 300)) || xs_fail "no decided match in 300 rounds"
    press space
    said '^notification '
    news+=("$told")
    [[ $told =~ ^notification\ ゾピの手：(ぐう|ちょき|ぱあ)、(勝ち|負け|引き分け)、(.*)、([0-9]+)勝([0-9]+)敗(、勝負がついた)?\.$ ]] ||
        xs_fail "round ${#news[@]}: not a round's news: '$told'"
    result=${BASH_REMATCH[2]}
    case $result in 勝ち) ((++wins)) ;; 負け) ((++losses)) ;; esac
    [[ ${BASH_REMATCH[1]} == "${his[$result]}" && ${BASH_REMATCH[3]} == "${line[$result]}" ]] ||
        xs_fail "round ${#news[@]}: ゾピ's hand and line do not go with $result against ぐう: '$told'"
    [[ ${BASH_REMATCH[4]} == "$wins" && ${BASH_REMATCH[5]} == "$losses" ]] ||
        xs_fail "round ${#news[@]}: score told as ${BASH_REMATCH[4]}勝${BASH_REMATCH[5]}敗, kept $wins勝$losses敗: '$told'"
    decided=${BASH_REMATCH[6]:+yes}
    ((wins < 10 && losses < 10)) || [[ $decided ]] || xs_fail "round ${#news[@]}: the decided match not told: '$told'"
    ((wins < 10 && losses < 10)) && [[ $decided ]] && xs_fail "round ${#news[@]}: told decided too soon: '$told'"
done
sr_expect_alike_in_a_row "${news[@]}"
xs_log "$wins勝$losses敗 after ${#news[@]} rounds; rounds $((SR_ALIKE - 1)) and $SR_ALIKE were told alike, both times"

# The next press plays the end: its message boxes, each closed with Return, then the news.
press space
for ((boxes = 0; ; boxes++)); do
    ((boxes <= 6)) || xs_fail "more message boxes than an end sequence has"
    said '^(OK push button\.|notification .*)$'
    [[ $told == notification* ]] && break
    press Return
done
[[ $told =~ ^notification\ ゾピの手：.*、${wins}勝${losses}敗、勝負がついた、もう一回ボタンが出た\.$ ]] ||
    xs_fail "after the end sequence: '$told'"
((boxes >= 4)) || xs_fail "only $boxes message boxes were spoken in the end sequence"

# Tab to もう一回 and open the replay dialog: its question and speaker are spoken as it opens.
for button in ちょき ぱあ もう一回; do
    press Tab
    said "^$button push button\\.\$"
done
opened=$SR_HEARD
press space
said '^はい push button\.$'
dialog=$(sr_said | sed -n "$((opened + 1)),${SR_HEARD}p")
[[ $dialog == *もう一回やるのかね？* && $dialog == *ゾピ* ]] ||
    xs_fail "the replay dialog came up without its question and speaker: $dialog"

press space
said '^notification '
[[ $told == 'notification 0勝0敗.' ]] || xs_fail "after はい: '$told'"

# One news for each press of a hand button and for はい, no more.
count=$(sr_said | grep -c '^notification ')
((count == ${#news[@]} + 2)) || xs_fail "$count notifications for ${#news[@]} rounds, the end and はい"

echo "What Orca said (key echo left out):"
sr_said | grep -vxE '(space|return|tab) ' | sed 's/^/  /'
echo PASS
