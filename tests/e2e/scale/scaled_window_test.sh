#!/usr/bin/env bash
# The real game on a screen of another size than its design: the window covers the screen, the
# layout is shown at the screen's scale factor, and the start picture, a card, the board's menu
# picture and the quit picture all answer clicks at their scaled places.
# Usage: scaled_window_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR WIDTHxHEIGHT CURSOR_PROBE
game=$1 pictures=$2 library=$3 artifacts=$4/$5 screen=$5 probe=$6
source "$(dirname "$0")/../lib.sh"
[ -n "$probe" ] && [ -x "$probe" ] || fail "the cursor probe was not built (it needs libxfixes-dev)"

read -r W H <<<"${screen/x/ }"
# The factor f = min(W / 1024, H / 768) as a fraction, 1 where it lies in [1, 1.25).
if (( W * 768 <= H * 1024 )); then num=$W den=1024; else num=$H den=768; fi
(( num >= den && num * 4 < den * 5 )) && num=1 den=1
device() { echo $(( ($1 * num + den - 1) / den )); }  # a design edge (>= 0) on the device
LW=$(( W * den / num )) LH=$(( H * den / num ))
board_x=$(( LW / 2 - 500 )) board_y=$(( LH / 2 - 276 + 20 ))
menu_x=$board_x menu_y=$(( board_y - 43 ))
echo "screen ${W}x${H}: f = $num/$den, design size ${LW}x${LH}, board at $board_x,$board_y"

# click_at X Y: a click at the device pixel of a design point.
click_at() { xdotool mousemove "$(device "$1")" "$(device "$2")" click 1; }
# Whether the screen shows a picture file resized to the device size of a design rectangle: at
# most 3 % of its pixels differ by more than a filter's rounding.
shows_scaled() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 dx dy dw dh differing
  dx=$(device "$x") dy=$(device "$y") dw=$(( $(device $((x + w))) - $(device "$x") )) dh=$(( $(device $((y + h))) - $(device "$y") ))
  # The game resizes a picture it shows larger than itself from its twice-size drawing.
  (( $(device "$w") > w )) && [ -f "${picture%.bmp}@2x.bmp" ] && picture=${picture%.bmp}@2x.bmp
  convert "$picture" -filter Triangle -resize "$(device "$w")x$(device "$h")!" -crop "${dw}x${dh}+0+0" +repage "$work/want.png"
  import -display "$DISPLAY" -window root -crop "${dw}x${dh}+${dx}+${dy}" +repage "$work/seen.png"
  differing=$(compare -metric AE -fuzz 12% "$work/seen.png" "$work/want.png" null: 2>&1 || true)
  [[ "$differing" =~ ^[0-9]+$ ]] && (( differing * 100 <= dw * dh * 3 ))
}

start_xvfb "$screen"
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"
shot "1-splash"
wait_for "the main window" 120 xdotool search --onlyvisible --name '^Zandrevo$'
geometry=$(xdotool search --onlyvisible --name '^Zandrevo$' getwindowgeometry)
grep -q 'Position: 0,0' <<<"$geometry" || fail "main window not at the corner: $geometry"
grep -q "Geometry: ${W}x${H}" <<<"$geometry" || fail "main window does not cover the screen: $geometry"

wait_for "the title screen" 120 shows_scaled "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18)) 39 32
shot "2-title"

click_at $((menu_x + 810)) $((menu_y + 33))
# The topmost card, slot 28, lies whole at 776, 248 on the board.
wait_for "the cards face down" 30 shows_scaled "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248)) 200 120
shot "3-board"
# Over a card the pointer is the hand, drawn at the scale of the windows.
xdotool mousemove "$(device $((board_x + 876)))" "$(device $((board_y + 308)))"
hand_size=$(( num * 24 * 2 / den )) hand_size=$(( (hand_size + 1) / 2 < 24 ? 24 : (hand_size + 1) / 2 ))
wait_for "the hand at ${hand_size} pixels" 30 eval '"$probe" | grep -q "^${hand_size}x${hand_size}+"'

click_at $((board_x + 876)) $((board_y + 308))
wait_for "the card's face" 30 eval '! shows_scaled "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248)) 200 120'
corner=$(pixel "$(device $((board_x + 776)))" "$(device $((board_y + 248)))")
[ "$corner" = "#FFFFFF" ] || fail "the turned card has no light outer bevel (corner $corner)"
shot "4-card-turned"

# The board's menu picture leads back to the title; then quit.
click_at $((board_x + 963)) $((board_y + 18))
wait_for "the title screen again" 30 shows_scaled "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18)) 39 32
shot "5-title-again"
click_at $((menu_x + 948)) $((menu_y + 34))
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
