#!/usr/bin/env bash
# The game started without "snd.sdl" on a plain Xvfb, which has no core fonts: each of the two
# activations of start-up shows an error box of the game's own, centred over the main window
# once that window is on screen; Enter closes each, and the title screen follows.
# Usage: error_box_test.sh GAME RENDER_ERROR_BOX PICTURES_DIR ARTIFACTS_DIR
game=$1 render=$2 pictures=$3 artifacts=$4
source "$(dirname "$0")/../lib.sh"

start_xvfb
text="Cannot open file snd.sdl."
size=$("$render" "$work/box.png" "Zandrevo" "$text") || fail "the box could not be drawn off screen"
cp "$work/box.png" "$artifacts/expected-box.png"
box_w=${size%x*} box_h=${size#*x}
box_x=$(( (1024 - box_w) / 2 )) box_y=$(( (768 - box_h) / 2 ))

windows() { xdotool search --onlyvisible --name '^Zandrevo$' 2>/dev/null | wc -l; }
# (A Windows program ends its lines on standard error with CR LF.)
reports() { grep -c "^Zandrevo: $text"$'\r\\?$' "$work/game.log" || true; }
one_window() { [ "$(windows)" = 1 ]; }
# The first box closed: the second has been reported, or no box is up.
first_box_gone() { [ "$(reports)" = 2 ] || one_window; }

# The left end of the menu bar, which no mark covers.
convert "$pictures/Imagemeny.bmp" -crop 20x50+0+0 +repage "$work/menu-end.png"

start_game "$game" "$work"
for n in 1 2; do
  wait_for "error box $n" 60 shows "$work/box.png" "$box_x" "$box_y"
  shot "box-$n"
  [ "$(reports)" = "$n" ] || fail "box $n: $(reports) reports on standard error"
  [ "$(windows)" = "2" ] || fail "box $n: $(windows) windows named Zandrevo, not the main window and one box"
  # The main window is on screen below the box: its menu bar, placed when the window took its size.
  shows "$work/menu-end.png" "$menu_x" $((menu_y + 1)) || fail "box $n: the main window is not on screen"
  xdotool key Return
  if [ "$n" = 1 ]; then
    wait_for "the first box to close" 30 first_box_gone
  fi
done

wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
wait_for "the second box to close" 30 one_window
shot "title"
[ "$(differing "$work/box.png" "$box_x" "$box_y")" != "0" ] || fail "a box is still on the title screen"
[ "$(reports)" = "2" ] || fail "$(reports) reports on standard error, not two"
echo "1 passed, 0 failed"
