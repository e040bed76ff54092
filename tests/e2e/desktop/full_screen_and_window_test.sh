#!/usr/bin/env bash
# The game on a desktop with a window manager and its task bar (icewm): full screen covers the
# task bar; F11 gives a window with the caption and the icon, drawn at the window's scale; the
# player resizes it, another program takes the focus, and the click that brings it back starts a
# game; F11 goes back to full screen with the game going on, and again to a window of the size
# the player left it at; closing that window ends the game.
# Usage: full_screen_and_window_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
game=$1 pictures=$2 library=$3 artifacts=$4
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/desktop.sh"

start_xorg
start_icewm
read -r bar_x bar_y bar_w bar_h <<<"$(task_bar)"
! all_black "$bar_x" "$bar_y" "$bar_w" "$bar_h" || fail "the task bar shows nothing"
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"

wait_for "the main window on the whole screen" 60 main_at 0 0 1920 1080
xprop -id "$(main_window)" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window manager was not asked for full screen"
screen_scale 1920 1080
wait_for "the title screen" 60 shows_title
wait_for "the task bar covered" 30 all_black "$bar_x" "$bar_y" "$bar_w" "$bar_h"
shot "1-full-screen"

# A window 1024 x 768 at the scale that fits 90 % of the display, framed by the window manager.
xdotool key F11
wait_for "a window of 1296 x 972" 30 eval '[ "$(main_geometry | cut -d" " -f3-)" = "1296 972" ]'
w=$(main_window)
xprop -id "$w" WM_NAME | grep -q '"Zandrevo"' || fail "the window's caption: $(xprop -id "$w" WM_NAME)"
(( $(xprop -id "$w" _NET_WM_ICON | wc -c) > 1000 )) || fail "the window has no icon"
! xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window is still full screen"
read -r x y _ <<<"$(main_geometry)"
screen_scale 1296 972 "$x" "$y"
wait_for "the title screen in the window" 30 shows_title
wait_for "the task bar again" 30 eval '! all_black $bar_x $bar_y $bar_w $bar_h'
shot "2-window"

# Made smaller by the player, the window shows the game at the scale of its new size.
xdotool windowsize "$w" 1100 700
wait_for "a window of 1100 x 700" 30 eval '[ "$(main_geometry | cut -d" " -f3-)" = "1100 700" ]'
read -r x y _ <<<"$(main_geometry)"
screen_scale 1100 700 "$x" "$y"
wait_for "the title screen at the window's new scale" 30 shows_title
# Another program's window takes the focus; the click on Start gives it back and counts as well.
convert -size 200x100 xc:red "$work/other.png"
display -geometry +0+0 "$work/other.png" &
helper_pids+=($!)
wait_for "the other program active" 30 eval 'xdotool getactivewindow getwindowname | grep -q "^ImageMagick"'
click_start
wait_for "the cards face down in the window" 30 shows_back_of_28
shot "3-window-resized-game"

# Back to full screen: the same game, at the screen's scale.
xdotool key F11
wait_for "the main window on the whole screen again" 30 main_at 0 0 1920 1080
screen_scale 1920 1080
wait_for "the game's cards at full screen" 30 shows_back_of_28
wait_for "the task bar covered again" 30 all_black "$bar_x" "$bar_y" "$bar_w" "$bar_h"
click_card_28
wait_for "the card turned" 30 card_28_turned
shot "4-full-screen-again"

# Alt+Enter switches too, to a window of the size the player left it at.
xdotool key alt+Return
wait_for "the window of 1100 x 700 again" 30 eval '[ "$(main_geometry | cut -d" " -f3-)" = "1100 700" ]'
read -r x y _ <<<"$(main_geometry)"
screen_scale 1100 700 "$x" "$y"
wait_for "the turned card in the window" 30 card_28_turned
shot "5-window-again"
wmctrl -i -c "$(main_window)"
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "closing the window ended the game with status $status"
echo "1 passed, 0 failed"
