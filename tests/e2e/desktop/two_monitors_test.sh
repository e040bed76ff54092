#!/usr/bin/env bash
# Two monitors with the primary on the right (icewm's task bar on it): the game opens on the
# monitor under the pointer, and where the pointer lies on none, on the primary; its splash
# window shows centred on that monitor.
# Usage: two_monitors_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
game=$1 pictures=$2 library=$3 artifacts=$4
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/desktop.sh"

start_xorg
xrandr --addmode DUMMY1 1280x1024
xrandr --output DUMMY1 --mode 1280x1024 --pos 0x0 --output DUMMY0 --mode 1920x1080 --pos 1280x0 --primary
wait_for "two monitors" 30 eval 'xrandr --listmonitors | grep -q "Monitors: 2"'
start_icewm
cp "$library" "$work/snd.sdl"

splash_geometry() {
  xwininfo -id "$(xdotool search --onlyvisible --name '^Loading\.\.\.$' | head -1)" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width/ {w=$NF} /^ *Height/ {h=$NF}
    END {print x, y, w, h}'
}

# play_on WHERE X Y W H: started with the pointer at WHERE ("X Y"), the game covers the monitor
# at X, Y of W x H; then the player quits.
play_on() {
  local pointer=$1 x=$2 y=$3 w=$4 h=$5 splash
  xdotool mousemove $pointer
  start_game "$game" "$work"
  screen_scale "$w" "$h" "$x" "$y"
  # The splash's 292 x 146 at the monitor's scale, centred on it.
  local sw=$(device 292) sh=$(device 146)
  splash=$(splash_geometry)
  [ "$splash" = "$((x + (w - sw) / 2)) $((y + (h - sh) / 2)) $sw $sh" ] || fail "the splash window lies at $splash"
  wait_for "the main window on the monitor at $x,$y" 60 main_at "$x" "$y" "$w" "$h"
  wait_for "the title screen on it" 60 shows_title
  shot "title-on-$x-$y"
  click_quit
  local status=0
  wait_for_exit 30 || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# Below the left monitor, which is lower than the right one: on neither, so the primary.
play_on "100 1050" 1280 0 1920 1080
play_on "600 500" 0 0 1280 1024
echo "1 passed, 0 failed"
