#!/usr/bin/env bash
# The game as a native Wayland program (weston on its X11 back end inside Xvfb): start-up, a
# game, a card turned, back to the title and Quit with status 0; and the board shows the same
# pixels as the game on X11 in a screen of the same size, shown through the game's own buffers
# and not a renderer's.
# Usage: wayland_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
game=$1 pictures=$2 library=$3 artifacts=$4
source "$(dirname "$0")/../lib.sh"
command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps installs it)"

# The board, once two shots of it agree. Weston draws its pointer into its output, and goes on
# drawing it where it was when the pointer leaves: it goes below the board first.
board_crop() {
  import -display "$DISPLAY" -window root -crop "1000x537+$((origin_x + board_x))+$((origin_y + board_y))" +repage "$1"
}
steady_board() { board_crop "$1"; board_crop "$work/again.png"; [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1)" = "0" ]; }
board_shot() {
  xdotool mousemove $((origin_x + 5)) $((origin_y + 740))
  wait_for "the board to stay as it is" 30 steady_board "$1"
}

start_xvfb 1280x900
cp "$library" "$work/snd.sdl"
screen_scale 1024 768

# On X11 first, full screen on a 1024 x 768 screen of its own: the board as X11 shows it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/x11-display" >/dev/null 2>&1 &
helper_pids+=($!)
wait_for "the second Xvfb" 30 test -s "$work/x11-display"
(
  export DISPLAY=":$(cat "$work/x11-display")"
  wait_for "the second Xvfb to answer" 30 xdpyinfo
  start_game "$game" "$work"
  wait_for "the title screen on X11" 60 shows_title
  click_start
  wait_for "the cards face down on X11" 30 shows_back_of_28
  board_shot "$work/board-x11.png"
  click_board_menu
  wait_for "the title screen again on X11" 30 shows_title
  click_quit
  wait_for_exit 30 || fail "the game on X11 ended with status $?"
)

# Weston's output is a window of 1024 x 768 on the X screen, where the clicks go in.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/home"
HOME=$work/home weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=zandrevo-test \
  --idle-time=0 >"$work/weston.log" 2>&1 &
helper_pids+=($!)
wait_for "weston's output" 30 xdotool search --onlyvisible --class '^Weston Compositor$'
read -r origin_x origin_y < <(xwininfo -id "$(xdotool search --onlyvisible --class '^Weston Compositor$' | head -1)" |
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
wait_for "weston's socket" 30 test -S "$XDG_RUNTIME_DIR/zandrevo-test"
# Weston takes the pointer's moves once it has come in from outside its window.
xdotool mousemove 1279 899

# Under AddressSanitizer (scripts/check): with its full allocation stacks, Mesa's llvmpipe
# deadlocks in the unwinder as its code generator registers frames (a malloc inside
# _Unwind_Find_FDE), so the renderer gets Mesa's interpreting driver; and the GL driver, unloaded
# with the last window, leaves allocations no frame of which can be named, so leaks are not
# looked for in this run (the X11 runs look for them in the same code but the renderer).
sanitized=()
[[ "${ASAN_OPTIONS:-}" == *fast_unwind_on_malloc=0* ]] &&
  sanitized=(GALLIUM_DRIVER=softpipe ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
(cd "$work" && exec env "${sanitized[@]}" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=zandrevo-test "$game" \
  >>"$work/game.log" 2>&1) &
game_pid=$!
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"; }
wait_for "the title screen on Wayland" 60 eval 'alive && shows_title'
# Weston's panel, with its clock on the right, lies under the game; there the title screen is black.
wait_for "the panel covered" 30 all_black $((origin_x + 600)) "$origin_y" 424 30
shot "1-title-wayland"
# The window shows buffers of the game's own, not a renderer's.
! grep -q "drawing through a renderer" "$work/game.log" || fail "$(grep "drawing through a renderer" "$work/game.log")"
click_start
wait_for "the cards face down on Wayland" 30 shows_back_of_28
board_shot "$work/board-wayland.png"
differing=$(compare -metric AE "$work/board-x11.png" "$work/board-wayland.png" "$work/board-difference.png" 2>&1 || true)
[ "$differing" = "0" ] || {
  cp "$work"/board-*.png "$artifacts/"
  fail "the board differs between X11 and Wayland in $differing pixels"
}
click_card_28
wait_for "the card turned on Wayland" 30 card_28_turned
shot "2-card-turned-wayland"
click_board_menu
wait_for "the title screen again on Wayland" 30 shows_title
click_quit
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
