#!/usr/bin/env bash
# Start-up that cannot go on ends with a reason on standard error and a non-zero status:
#   depth8:  an X display of 8 bits per pixel, whose colour map the game cannot draw in;
#   no-font: a font configuration that holds no font at all.
# Usage: start_failure_test.sh GAME SOUND_LIBRARY MODE ARTIFACTS_DIR
game=$1 library=$2 mode=$3 artifacts=$4
source "$(dirname "$0")/../lib.sh"

case "$mode" in
  depth8)
    start_xvfb 1024x768 8
    reason="the display's colours cannot be drawn in"
    environment=() ;;
  no-font)
    start_xvfb
    printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fc-cache</cachedir></fontconfig>\n' "$work" >"$work/fonts.conf"
    reason="No font could be opened for"
    environment=(FONTCONFIG_FILE="$work/fonts.conf") ;;
  *) echo "FAIL: unknown mode $mode"; exit 1 ;;
esac
cp "$library" "$work/snd.sdl"
(cd "$work" && exec env SDL_AUDIODRIVER=dummy "${environment[@]}" "$game" >"$work/game.log" 2>&1) &
game_pid=$!
status=0
wait_for_exit 60 || status=$?
cp "$work/game.log" "$artifacts/$mode.log"
[ "$status" -ne 0 ] || fail "$mode: the game ended with status 0"
grep -q "$reason" "$work/game.log" || fail "$mode: standard error does not say why: $(cat "$work/game.log")"
echo "1 passed, 0 failed"
