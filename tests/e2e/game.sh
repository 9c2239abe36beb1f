# shellcheck shell=bash disable=SC2034  # names and results here are read by the tests
# Driving the game through its windows. Source after xsession.sh.

BOX_TITLE=ZOPI
MAIN_TITLE=ゾピ大決戦
REPLAY_TITLE=もう一回？

# Client rectangles (x y w h) of the main window's buttons and the replay dialog's, where the
# program puts them: zopi_control_rects, named by ZOPI_CONTROL_RECTS (CTest sets it), says.
[[ -x ${ZOPI_CONTROL_RECTS:-} ]] ||
    xs_fail "ZOPI_CONTROL_RECTS='${ZOPI_CONTROL_RECTS:-}' is not an executable file: run the X tests through CTest, or set it to a build's tests/e2e/zopi_control_rects"
GAME_CONTROL_RECTS=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$XS_TMP "$ZOPI_CONTROL_RECTS" 2>"$XS_TMP/control_rects.err") ||
    xs_fail "zopi_control_rects failed: $(cat "$XS_TMP/control_rects.err")"
# The rectangle of control $2 of window $1, as "x y w h".
game_rect() {
    local rect
    rect=$(awk -v window="$1" -v control="$2" '$1 == window && $2 == control { print $3, $4, $5, $6 }' <<<"$GAME_CONTROL_RECTS")
    [[ -n $rect ]] || xs_fail "zopi_control_rects names no control $2 in $1"
    echo "$rect"
}
read -ra GUU_RECT <<<"$(game_rect Form1 Command2)"
read -ra PAA_RECT <<<"$(game_rect Form1 Command1)"
read -ra CHOKI_RECT <<<"$(game_rect Form1 Command3)"
read -ra YES_RECT <<<"$(game_rect Form2 Command1)"
read -ra NO_RECT <<<"$(game_rect Form2 Command2)"

# Start the session and the game, close the greeting, and wait for the main
# window; sets MAIN.
game_start() {
    xs_start_session
    game_launch "$1"
}

# game_start in a session already started.
game_launch() {
    local bin=$1 box
    xs_launch "$bin"
    box=$(xs_wait_window "$BOX_TITLE" 60) || xs_fail "no greeting box '$BOX_TITLE' within 60 s"
    xs_close_box "$box"
    MAIN=$(xs_wait_window "$MAIN_TITLE" 60) || xs_fail "main window '$MAIN_TITLE' did not map within 60 s of closing the greeting"
}

game_require_running() {
    xs_app_running || xs_fail "the program exited unexpectedly during $1 (stderr: $(tail -n 5 "$XS_TMP/app.err" 2>/dev/null))"
}

# The game's mapped windows, one a line.
game_windows() {
    xs_windows "$MAIN_TITLE"
    xs_windows "$REPLAY_TITLE"
    xs_windows "$BOX_TITLE"
}

# Once the game has handled the input sent so far: prints the id of the message box that input
# left up, as soon as the window manager has mapped it; returns 1 when no box is up (the game
# may also have ended).
game_box_after_input() {
    local -a windows
    mapfile -t windows < <(game_windows)
    ((${#windows[@]})) || return 1
    if ! xs_settle "${windows[@]}"; then
        xs_app_running && xs_is_mapped "$MAIN" && xs_fail "the game stopped answering for 60 s"
        return 1
    fi
    [[ -n "$(xs_existing_windows "$BOX_TITLE")" ]] || return 1
    xs_wait_window "$BOX_TITLE" 60 || xs_fail "a message box was made but not mapped within 60 s"
}

# Close message boxes one by one, starting with $1 (already mapped), until the
# game has gone on without another; sets SEQUENCE_BOXES to how many were closed.
game_close_sequence() {
    local box=$1
    SEQUENCE_BOXES=0
    while [[ -n "$box" ]]; do
        SEQUENCE_BOXES=$((SEQUENCE_BOXES + 1))
        ((SEQUENCE_BOXES <= 20)) || xs_fail "more than 20 message boxes in a row"
        xs_close_box "$box"
        box=$(game_box_after_input) || box=
    done
}

# Click hand buttons, in turn, until a click brings up a message box, then
# close the whole sequence. Sets ROUNDS (clicks that played a round, with no
# box) and SEQUENCE_BOXES. The first hand is picked by $1 (0, 1 or 2).
game_play_to_end() {
    local turn=${1:-0} clicks box
    local -a rects=("${GUU_RECT[*]}" "${PAA_RECT[*]}" "${CHOKI_RECT[*]}")
    ROUNDS=0
    for ((clicks = 1; clicks <= 300; clicks++)); do
        # shellcheck disable=SC2086
        xs_click_rect "$MAIN" ${rects[$(((turn + clicks) % 3))]}
        if box=$(game_box_after_input); then
            game_close_sequence "$box"
            return 0
        fi
        [[ -z "$(xs_windows "$REPLAY_TITLE")" ]] || xs_fail "replay dialog opened on a hand click after $ROUNDS rounds, with no end sequence"
        game_require_running "play"
        ROUNDS=$((ROUNDS + 1))
    done
    xs_fail "no end of match after 300 hand clicks"
}

# A victory shows five boxes, a defeat four; and a match needs at least ten rounds.
game_check_sequence() {
    local what=$1
    [[ $SEQUENCE_BOXES -eq 5 || $SEQUENCE_BOXES -eq 4 ]] ||
        xs_fail "$what: end sequence had $SEQUENCE_BOXES message boxes, expected 5 (victory) or 4 (defeat)"
    ((ROUNDS >= 10)) || xs_fail "$what: match ended after only $ROUNDS rounds"
    xs_log "$what: $ROUNDS rounds, then $SEQUENCE_BOXES boxes ($([[ $SEQUENCE_BOXES -eq 5 ]] && echo victory || echo defeat))"
}

# Click at the middle of the client rectangle $1..$4, where a hand button was
# and もう一回 should now be, and wait for the replay dialog; sets DIALOG.
game_open_replay() {
    xs_click_rect "$MAIN" "$@"
    DIALOG=$(xs_wait_window "$REPLAY_TITLE" 30) ||
        xs_fail "clicking もう一回 over the hand buttons did not open '$REPLAY_TITLE' within 30 s (box up: $(xs_windows "$BOX_TITLE"))"
}

# Wait up to 30 s for the program to exit with status 0 after $1 (what the test did), failing
# if a message box comes up meanwhile.
game_expect_clean_exit() {
    local after=$1 deadline=$((SECONDS + 30))
    until xs_wait_exit 0; do
        ((SECONDS < deadline)) || xs_fail "program still running 30 s after $after"
        [[ -z "$(xs_windows "$BOX_TITLE")" ]] || xs_fail "a message box came up after $after"
        sleep 0.1
    done
    [[ "$XS_APP_RC" == 0 ]] || xs_fail "program exited with status $XS_APP_RC after $after, expected 0"
}
