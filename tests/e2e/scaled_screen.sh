# Where the game's layout lies on a window of some size, at that size's scale factor, and what it
# shows there. Source after lib.sh.
#   game_area WIDTH HEIGHT [LEFT TOP]: the main window's size and place on the screen, in device
#   pixels; sets the factor f = num/den (min(W / 1024, H / 768), 1 where it lies in [1, 1.25)),
#   the design size LW x LH, and board_x, board_y, menu_x, menu_y in design pixels.
game_area() {
  W=$1 H=$2 origin_x=${3:-0} origin_y=${4:-0}
  if (( W * 768 <= H * 1024 )); then num=$W den=1024; else num=$H den=768; fi
  (( num >= den && num * 4 < den * 5 )) && num=1 den=1
  LW=$(( W * den / num )) LH=$(( H * den / num ))
  board_x=$(( LW / 2 - 500 )) board_y=$(( LH / 2 - 276 + 20 ))
  menu_x=$board_x menu_y=$(( board_y - 43 ))
}
# The device coordinate of a design edge, in the window: the first device pixel at or after x * f.
device() {
  local n=$(( $1 * num ))
  if (( n >= 0 )); then echo $(( (n + den - 1) / den )); else echo $(( -(-n / den) )); fi
}
# A click at the screen pixel of a design point.
# On a display of several screens, `pointer_screen` names the game's.
click_at() {
  xdotool mousemove ${pointer_screen:+--screen "$pointer_screen"} $(( origin_x + $(device "$1") )) $(( origin_y + $(device "$2") )) click 1
}
# Whether the screen shows a picture file resized to the device size of a design rectangle: at
# most 3 % of its pixels differ by more than a filter's rounding.
shows_scaled() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 dx dy dw dh differing
  dx=$(device "$x") dy=$(device "$y") dw=$(( $(device $((x + w))) - $(device "$x") )) dh=$(( $(device $((y + h))) - $(device "$y") ))
  # The game resizes a picture it shows larger than itself from its twice-size drawing.
  (( $(device "$w") > w )) && [ -f "${picture%.bmp}@2x.bmp" ] && picture=${picture%.bmp}@2x.bmp
  convert "$picture" -filter Triangle -resize "$(device "$w")x$(device "$h")!" -crop "${dw}x${dh}+0+0" +repage "$work/want.png"
  import -display "$DISPLAY" -window root -crop "${dw}x${dh}+$((origin_x + dx))+$((origin_y + dy))" +repage "$work/seen.png"
  differing=$(compare -metric AE -fuzz 12% "$work/seen.png" "$work/want.png" null: 2>&1 || true)
  [[ "$differing" =~ ^[0-9]+$ ]] && (( differing * 100 <= dw * dh * 3 ))
}
# The title screen's quit picture, the board's topmost card face down.
shows_title() { shows_scaled "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18)) 39 32; }
shows_back_of_28() { shows_scaled "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248)) 200 120; }
# Clicks on the start picture, the topmost card, the board's menu picture and the quit picture.
click_start() { click_at $((menu_x + 810)) $((menu_y + 33)); }
click_card_28() { click_at $((board_x + 876)) $((board_y + 308)); }
click_board_menu() { click_at $((board_x + 963)) $((board_y + 18)); }
click_quit() { click_at $((menu_x + 948)) $((menu_y + 34)); }
# The light outer bevel of a turned card 28 at its top-left corner.
card_28_turned() {
  [ "$(pixel $((origin_x + $(device $((board_x + 776))))) $((origin_y + $(device $((board_y + 248))))))" = "#FFFFFF" ]
}
