#!/usr/bin/env bash
# The screen's resolution changes from 1920 x 1080 to 1280 x 1024 during a game, with a window
# manager or without one: the window follows, the board is laid out anew for the new design
# size (1024 x 819 against 1365 x 768 before), the card turned stays turned, and Menu lies on the
# screen and leads back to the title.
# Card 25, at 6, 392 on the board, is turned: far from card 28, which stays face down.
# Usage: resolution_change_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR icewm|none
game=$1 pictures=$2 library=$3 artifacts=$4/$5 manager=$5
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/desktop.sh"

start_xorg
[ "$manager" = icewm ] && start_icewm
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"
card_25_turned() {
  [ "$(pixel $(( origin_x + $(device $((board_x + 6))) )) $(( origin_y + $(device $((board_y + 392))) )))" = "#FFFFFF" ]
}

wait_for "the main window on the whole screen" 60 main_at 0 0 1920 1080
screen_scale 1920 1080
wait_for "the title screen" 60 shows_title
click_start
wait_for "the cards face down" 30 shows_back_of_28
click_at $((board_x + 30)) $((board_y + 500))
wait_for "card 25 turned" 30 card_25_turned
shot "1-game-at-1920x1080"

xrandr --output DUMMY0 --mode 1280x1024
wait_for "the main window at the new resolution" 30 main_at 0 0 1280 1024
screen_scale 1280 1024
(( LW == 1024 && LH == 819 )) || fail "the test expects the design size 1024 x 819, not ${LW}x${LH}"
wait_for "the board laid out anew" 30 shows_back_of_28
card_25_turned || fail "the turned card is not at its new place, or not turned"
shot "2-game-at-1280x1024"

click_board_menu
wait_for "the title screen at the new resolution" 30 shows_title
shot "3-title-at-1280x1024"
click_quit
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
