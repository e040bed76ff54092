#!/usr/bin/env bash
# The Windows game's screen modes under Wine on a 1920 x 1080 Xvfb with no window manager: full
# screen covers the screen and shows the title at the screen's scale; F11 gives a window of
# 1024 x 768 design pixels at the scale that fits 90 % of the display (1296 x 972), showing the
# title at that scale; F11 goes back to the whole screen, Alt+Enter to the window and back; Quit
# ends the game with status 0. Started with --window=800x600, the game opens in a window of that
# size.
# Usage: window_mode_test.sh PREFIX ZIP PICTURES_DIR ARTIFACTS_DIR
prefix=$1 zip=$2 pictures=$3 artifacts=$4
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/desktop/desktop.sh"
source "$(dirname "$0")/wine_lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"

# client_origin W H: "X Y", the screen place of a window's inside of W x H, within the frame
# Wine draws where no window manager does (its borders the same left, right and below, its
# caption above); fails when the window does not hold that inside.
client_origin() {
  local x y w h border top
  read -r x y w h <<<"$(main_geometry)" || return 1
  border=$(((w - $1) / 2)) top=$((h - $2 - (w - $1) / 2))
  (( w - $1 == 2 * border && border >= 0 && border <= 8 && top >= border && top <= 40 )) || return 1
  echo $((x + border)) $((y + top))
}
full_screen() {
  wait_for "the main window on the whole screen" 60 main_at 0 0 1920 1080
  screen_scale 1920 1080
  wait_for "the title screen on the whole screen" 60 shows_title
}
# in_window W H: the main window is W x H and shows the title at its scale.
in_window() {
  wait_for "a window of $1 x $2" 30 client_origin "$1" "$2"
  local x y
  read -r x y <<<"$(client_origin "$1" "$2")"
  screen_scale "$1" "$2" "$x" "$y"
  wait_for "the title screen in the window of $1 x $2" 30 shows_title
}
# With no window manager the keys go to the window under the pointer.
press() {
  local x y w h
  read -r x y w h <<<"$(main_geometry)"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) key "$1"
}
quit() {
  click_quit
  local status=0
  wait_for_exit 60 || status=$?
  (( status == 0 )) || fail "Quit ended the game with status $status"
}

start_xvfb 1920x1080
unpack_zip "$zip" "$work/unpacked"
folder=$work/unpacked/zandrevo

start_wine_game "$folder" zandrevo.exe
full_screen
shot "1-full-screen"
press F11
in_window 1296 972
shot "2-window"
press F11
full_screen
shot "3-full-screen-again"
press alt+Return
in_window 1296 972
press alt+Return
full_screen
quit

start_wine_game "$folder" zandrevo.exe --window=800x600
in_window 800 600
shot "4-window-800x600"
quit
echo "1 passed, 0 failed"
