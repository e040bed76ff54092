#!/usr/bin/env bash
# Runs the real game in its own Xvfb at 1024 x 768: the splash, the full-screen title screen,
# starting a game, turning a card, and quitting. Screenshots land in the artifacts folder.
# Usage: real_window_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
set -euo pipefail
game=$1 pictures=$2 library=$3 artifacts=$4
for tool in Xvfb xdotool import compare convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; shot "failure" || true; exit 1; }
shot() { import -display "$DISPLAY" -window root "$artifacts/$1.png"; }
# Waits until a command succeeds, up to a generous limit: test machines may be loaded.
wait_for() {
  local what=$1 limit=$2; shift 2
  local start=$SECONDS
  until "$@" >/dev/null 2>&1; do
    (( SECONDS - start < limit )) || fail "timed out waiting for $what"
    sleep 0.1
  done
}
# Pixels that differ between a screen area and a picture file drawn there at its own size.
differing() {
  local picture=$1 x=$2 y=$3 size
  size=$(identify -format '%wx%h' "$picture")
  import -display "$DISPLAY" -window root -crop "${size}+${x}+${y}" +repage "$work/crop.png"
  compare -metric AE "$work/crop.png" "$picture" null: 2>&1 || true
}
shows() { [ "$(differing "$@")" = "0" ]; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
wait_for "Xvfb" 30 test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

cp "$library" "$work/snd.sdl"
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$game") &
game_pid=$!

wait_for "the splash window" 30 xdotool search --onlyvisible --name '^Loading\.\.\.$'
shot "1-splash"
wait_for "the main window" 30 xdotool search --onlyvisible --name '^Zandrevo$'
geometry=$(xdotool search --onlyvisible --name '^Zandrevo$' getwindowgeometry)
grep -q 'Position: 0,0' <<<"$geometry" || fail "main window not at the corner: $geometry"
grep -q 'Geometry: 1024x768' <<<"$geometry" || fail "main window does not cover the screen: $geometry"
# The menu bar lies at (12, 85) on this screen; the start picture 786, 16 inside it.
wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" 798 101
shot "2-title"

xdotool mousemove 822 118 click 1
# The topmost card, slot 28, lies whole at 776, 248 on the board at (12, 128).
wait_for "the cards face down" 30 shows "$pictures/Back.bmp" 788 376
[ "$(differing "$pictures/Imagestart.bmp" 798 101)" != "0" ] || fail "the title screen is still up"
shot "3-board"

xdotool mousemove 888 436 click 1
wait_for "the card's face" 30 test "$(differing "$pictures/Back.bmp" 788 376)" -gt 10000
import -display "$DISPLAY" -window root -crop 1x1+788+376 +repage "$work/corner.txt"
grep -qi '#FFFFFF' "$work/corner.txt" || fail "the turned card has no light outer bevel"
shot "4-card-turned"

# Back to the title with the menu picture on the board, then quit.
sleep 2.5
xdotool mousemove 975 146 click 1
wait_for "the title screen again" 30 shows "$pictures/Imagequit.bmp" 941 103
xdotool mousemove 960 119 click 1
start=$SECONDS
while kill -0 "$game_pid" 2>/dev/null; do
  (( SECONDS - start < 30 )) || fail "the game did not end after the quit picture"
  sleep 0.1
done
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
