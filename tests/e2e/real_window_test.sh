#!/usr/bin/env bash
# The real game in its own Xvfb at 1024 x 768: the splash, the full-screen title screen,
# starting a game, turning a card, and quitting. Screenshots land in the artifacts folder.
# Usage: real_window_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
game=$1 pictures=$2 library=$3 artifacts=$4
source "$(dirname "$0")/lib.sh"

start_xvfb
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"

wait_for "the splash window" 30 xdotool search --onlyvisible --name '^Loading\.\.\.$'
shot "1-splash"
wait_for "the main window" 30 xdotool search --onlyvisible --name '^Zandrevo$'
geometry=$(xdotool search --onlyvisible --name '^Zandrevo$' getwindowgeometry)
grep -q 'Position: 0,0' <<<"$geometry" || fail "main window not at the corner: $geometry"
grep -q 'Geometry: 1024x768' <<<"$geometry" || fail "main window does not cover the screen: $geometry"
# The start picture lies at 786, 16 in the menu bar.
wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "2-title"

click_menu 810 33
# The topmost card, slot 28, lies whole at 776, 248 on the board.
wait_for "the cards face down" 30 shows "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248))
[ "$(differing "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16)))" != "0" ] || fail "the title screen is still up"
shot "3-board"

click_board 876 308
card_turned() { (( $(differing "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248))) > 10000 )); }
wait_for "the card's face" 30 card_turned
[ "$(pixel $((board_x + 776)) $((board_y + 248)))" = "#FFFFFF" ] || fail "the turned card has no light outer bevel"
shot "4-card-turned"

# Back to the title with the menu picture on the board, then quit.
click_board 963 18
wait_for "the title screen again" 30 shows "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18))
click_menu 948 34
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
