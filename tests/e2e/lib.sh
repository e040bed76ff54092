# Shared steps of the real-window tests: their own Xvfb, the game started in a fresh folder,
# waiting with generous limits, screenshots, and comparing screen areas with picture files.
# A test sources this file, sets `artifacts`, then calls start_xvfb and start_game.
set -euo pipefail

for tool in Xvfb xdpyinfo xdotool import compare convert identify; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" game_pid=""
helper_pids=()  # programs on the X server (a window manager, a compositor), ended before it
# The game is asked to end and given time to, before its X server goes: a server that vanishes
# under a running game ends it as a lost display would.
cleanup() {
  if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
    local i
    for ((i = 0; i < 100; i++)); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game_pid" 2>/dev/null || true
  fi
  local helper
  for helper in "${helper_pids[@]}"; do kill "$helper" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

shot() { [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$artifacts/$1.png"; }
fail() {
  echo "FAIL: $*"
  shot "failure" || true
  [ -f "$work/game.log" ] && { cp "$work/game.log" "$artifacts/game.log"; tail -20 "$work/game.log"; }
  # The logs of the servers and window managers a test started.
  local log
  for log in "$work"/*.log; do [ -f "$log" ] && cp "$log" "$artifacts/" 2>/dev/null; done
  exit 1
}

# Waits until a command succeeds, up to a generous limit: test machines may be loaded.
wait_for() {
  local what=$1 limit=$2; shift 2
  local start=$SECONDS
  until "$@" >/dev/null 2>&1; do
    (( SECONDS - start < limit )) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# start_xvfb [WIDTHxHEIGHT [DEPTH]]
start_xvfb() {
  mkdir -p "$artifacts"
  # -noreset: without it the server resets when its last client leaves (the xdpyinfo probe below),
  # and a client connecting in that moment is refused.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x${2:-24}" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_for "Xvfb" 30 test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  wait_for "Xvfb to answer" 30 xdpyinfo
}

# start_game GAME FOLDER [ENVIRONMENT...]: runs the game in FOLDER, as a player would start it there.
# Returns once its splash window shows.
start_game() {
  local game=$1 folder=$2
  shift 2
  (cd "$folder" && exec env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@" "$game" >>"$work/game.log" 2>&1) &
  game_pid=$!
  wait_for_splash 30
}

# wait_for_splash LIMIT: until the splash window shows, failing when the game ends first.
wait_for_splash() {
  local start=$SECONDS
  until xdotool search --onlyvisible --name '^Loading\.\.\.$' >/dev/null 2>&1; do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" || true
      game_pid=""
      fail "the game ended at start"
    fi
    (( SECONDS - start < $1 )) || fail "timed out waiting for the splash window"
    sleep 0.05
  done
}

# wait_for_exit LIMIT: the game's exit status, once it has ended.
wait_for_exit() {
  local start=$SECONDS
  while kill -0 "$game_pid" 2>/dev/null; do
    (( SECONDS - start < $1 )) || fail "the game did not end"
    sleep 0.1
  done
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  return "$status"
}

# Pixels that differ between a screen area and a picture file drawn there at its own size.
differing() {
  local picture=$1 x=$2 y=$3 size
  size=$(identify -format '%wx%h' "$picture")
  import -display "$DISPLAY" -window root -crop "${size}+${x}+${y}" +repage "$work/crop.png"
  compare -metric AE "$work/crop.png" "$picture" null: 2>&1 || true
}
shows() { [ "$(differing "$@")" = "0" ]; }

# Audio that SDL's disk driver has written to a file: 44100 frames of 16-bit stereo, 176.4 bytes
# a millisecond. wait_for_audio WHAT FILE MS: until the file holds MS more of it than now.
audio_bytes() { stat -c %s "$1" 2>/dev/null || echo 0; }
audio_reaches() { (( $(audio_bytes "$1") >= $2 )); }
wait_for_audio() { wait_for "$1" 60 audio_reaches "$2" $(( $(audio_bytes "$2") + $3 * 1764 / 10 )); }

# Whether a screen area X Y W H shows nothing but black.
all_black() { [ "$(import -display "$DISPLAY" -window root -crop "${3}x${4}+${1}+${2}" +repage -format '%[max]' info:)" = "0" ]; }

# The colour of one screen pixel as #RRGGBB.
pixel() {
  import -display "$DISPLAY" -window root -crop "1x1+$1+$2" +repage txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}

# On a 1024 x 768 screen the menu bar lies at (12, 85) and the board at (12, 128).
menu_x=12 menu_y=85 board_x=12 board_y=128
click_menu() { xdotool mousemove $((menu_x + $1)) $((menu_y + $2)) click 1; }
click_board() { xdotool mousemove $((board_x + $1)) $((board_y + $2)) click 1; }

# --- Other screens. ---
# screen_scale WIDTH HEIGHT [LEFT TOP]: the main window's size and place on the screen, in device
# pixels; sets the game's scale factor f = min(W / 1024, H / 768) as the fraction num / den (1
# where it lies in [1, 1.25)), the design size LW x LH it lays out for, and where the board and
# the menu bar lie in it (design pixels).
origin_x=0 origin_y=0
screen_scale() {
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
