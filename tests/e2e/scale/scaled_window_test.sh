#!/usr/bin/env bash
# The real game on a screen of another size than its design: the window covers the screen, the
# layout is shown at the screen's scale factor, and the start picture, a card, the board's menu
# picture and the quit picture all answer clicks at their scaled places.
# Usage: scaled_window_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR WIDTHxHEIGHT CURSOR_PROBE
game=$1 pictures=$2 library=$3 artifacts=$4/$5 screen=$5 probe=$6
source "$(dirname "$0")/../lib.sh"
[ -n "$probe" ] && [ -x "$probe" ] || fail "the cursor probe was not built (it needs libxfixes-dev)"

read -r W H <<<"${screen/x/ }"
screen_scale "$W" "$H"
echo "screen ${W}x${H}: f = $num/$den, design size ${LW}x${LH}, board at $board_x,$board_y"

start_xvfb "$screen"
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"
shot "1-splash"
wait_for "the main window" 120 xdotool search --onlyvisible --name '^Zandrevo$'
geometry=$(xdotool search --onlyvisible --name '^Zandrevo$' getwindowgeometry)
grep -q 'Position: 0,0' <<<"$geometry" || fail "main window not at the corner: $geometry"
grep -q "Geometry: ${W}x${H}" <<<"$geometry" || fail "main window does not cover the screen: $geometry"

wait_for "the title screen" 120 shows_title
shot "2-title"

click_start
# The topmost card, slot 28, lies whole at 776, 248 on the board.
wait_for "the cards face down" 30 shows_back_of_28
shot "3-board"
# Over a card the pointer is the hand, drawn at the scale of the windows.
xdotool mousemove "$(device $((board_x + 876)))" "$(device $((board_y + 308)))"
hand_size=$(( num * 24 * 2 / den )) hand_size=$(( (hand_size + 1) / 2 < 24 ? 24 : (hand_size + 1) / 2 ))
wait_for "the hand at ${hand_size} pixels" 30 eval '"$probe" | grep -q "^${hand_size}x${hand_size}+"'

click_card_28
wait_for "the card's face" 30 eval '! shows_back_of_28'
card_28_turned || fail "the turned card has no light outer bevel"
shot "4-card-turned"

# The board's menu picture leads back to the title; then quit.
click_board_menu
wait_for "the title screen again" 30 shows_title
shot "5-title-again"
click_quit
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
