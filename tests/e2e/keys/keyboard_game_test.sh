#!/usr/bin/env bash
# A One Player game on a 1920 x 1080 screen played with the keys alone, from the title screen to
# a saved name, by a player who reads only the screen: the focus ring shows after the first key
# and goes when the mouse moves; the arrow keys and Enter choose 7 cards per set and start; on
# the board Tab moves the ring from card to card (the player finds it on the screen by its
# colours) and Enter turns the card it is on; at the end the name is typed, Enter saves it, OK
# takes the focus and Enter closes the panel; Ctrl+Q ends the game.
# Usage: keyboard_game_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR CARD_TABLE_H SCREEN_PROBE
game=$1 pictures=$2 library=$3 artifacts=$4 card_table=$5 probe=$6
source "$(dirname "$0")/../lib.sh"
[ -x "$probe" ] || fail "the screen probe was not built"
rm -rf "$artifacts" && mkdir -p "$artifacts"
source "$(dirname "$0")/../one_player_game.sh"

screen_scale 1920 1080
lw=1                 # round(f) for f = 1.40625: the width of each stripe of the ring
ring_colour=00E6FF   # the light stripes, 2 to 4 lines out; dark ones lie outside and inside them
key() { xdotool key --delay 15 "$@"; }

# --- The cards on the device: their edges, as the game puts design edges there. ---
declare -a X0 X1 Y0 Y1
for p in {1..28}; do
  X0[p]=$(device $((board_x + $(left "$p")))) X1[p]=$(device $((board_x + $(left "$p") + card_w)))
  Y0[p]=$(device $((board_y + $(top "$p")))) Y1[p]=$(device $((board_y + $(top "$p") + card_h)))
done
# The one player game's crops and frames, at this screen's scale.
# A card is 281 or 282 pixels wide on this screen, as its edges fall; its face is drawn the same.
face_w=$(( $(device card_w) - 20 )) face_h=$(( $(device card_h) - 20 ))
crop_face() { crop "$2" $((X0[$1] + 8)) $((Y0[$1] + 8)) "$face_w" "$face_h"; }
# A turned card's frame: the light outer bevel at its corner, the dark inner one just inside.
turned_frame() {
  [ "$(printf '%s %s\n' "${X0[$1]}" "${Y0[$1]}" $((X0[$1] + lw)) $((Y0[$1] + lw)) | "$probe" | tr '\n' ' ')" = "FFFFFF 808080 " ]
}

# Points on the ring's light stripes around a device rectangle X0 X1 Y0 Y1, every `step` pixels.
ring_points() {
  local x0=$1 x1=$2 y0=$3 y1=$4 step=$5 t
  for ((t = x0 + step / 2; t < x1; t += step)); do echo "$t $((y0 - 2 * lw))"; echo "$t $((y1 + 2 * lw))"; done
  for ((t = y0 + step / 2; t < y1; t += step)); do echo "$((x0 - 2 * lw)) $t"; echo "$((x1 + 2 * lw)) $t"; done
}
# Whether the ring shows around a design rectangle X Y W H: every point on it has its colour.
ring_around() {
  local answers
  answers=$(ring_points "$(device "$1")" "$(device $(($1 + $3)))" "$(device "$2")" "$(device $(($2 + $4)))" 6 | "$probe")
  [ -n "$answers" ] && ! grep -qv "^$ring_colour\$" <<<"$answers"
}
# The card the ring is around, read from the screen; empty when it is around none. The ring lies
# above all the cards, so all of it shows.
declare -a card_ring
for p in {1..28}; do card_ring[p]=$(ring_points "${X0[$p]}" "${X1[$p]}" "${Y0[$p]}" "${Y1[$p]}" 28); done
ring_card() {
  local p i tags=() points=() answers
  for p in {1..28}; do
    (( on_board[$p] )) || continue
    mapfile -t -O "${#points[@]}" points <<<"${card_ring[$p]}"
    while (( ${#tags[@]} < ${#points[@]} )); do tags+=("$p"); done
  done
  mapfile -t answers < <(printf '%s\n' "${points[@]}" | "$probe")
  declare -A total=() hits=()
  for i in "${!tags[@]}"; do
    p=${tags[$i]}
    total[$p]=$(( ${total[$p]:-0} + 1 ))
    [ "${answers[$i]}" = "$ring_colour" ] && hits[$p]=$(( ${hits[$p]:-0} + 1 ))
  done
  for p in "${!total[@]}"; do
    if (( ${hits[$p]:-0} == total[$p] )); then echo "$p"; return; fi
  done
}
# The ring's card once the screen has caught up with the keys: two readings agree.
settled_ring_card() {
  local before now i
  sleep 0.1
  before=$(ring_card)
  for ((i = 0; i < 20; i++)); do
    sleep 0.1
    now=$(ring_card)
    [ "$now" = "$before" ] && { echo "$now"; return; }
    before=$now
  done
  echo "$now"
}

# --- Tab order, as a player who watches the stack expects it: the cards on the board from the
# top down, less those turned in this turn (they take no click). The ring's place is read back
# from the screen after each move, so a card wholly covered (passed over by Tab) only costs
# another look. ---
turned_now=()
tab_order() {
  local i q out=()
  for ((i = ${#stack[@]} - 1; i >= 0; i--)); do
    q=${stack[$i]}
    (( on_board[$q] )) && [[ " ${turned_now[*]} " != *" $q "* ]] && out+=("$q")
  done
  echo "${out[@]}"
}
tabs_from_to() {  # a turned card the ring is on lies on top, just before the first in Tab order
  local order i from=-1 to=-1
  read -r -a order <<<"$(tab_order)"
  for i in "${!order[@]}"; do
    [ "${order[$i]}" = "$1" ] && from=$i
    [ "${order[$i]}" = "$2" ] && to=$i
  done
  (( to >= 0 )) || fail "card $2 is not one the focus can take"
  if (( from < 0 )); then echo $((to + 1)); else echo $(( (to - from + ${#order[@]}) % ${#order[@]} )); fi
}
ring_at=""  # the card the ring was seen on last, while it stays on the board
pick_card() {
  local p=$1 at=$ring_at k tries
  (( ${#turned_now[@]} == 7 )) && turned_now=()
  [ -n "$at" ] && (( on_board[$at] )) || at=$(settled_ring_card)
  for ((tries = 0; tries < 5; tries++)); do
    [ "$at" = "$p" ] && break
    if [ -z "$at" ]; then
      key Tab  # no ring in view (its card left the board): the first key brings it up
    else
      k=$(tabs_from_to "$at" "$p")
      key $(printf "Tab %.0s" $(seq "$k"))
    fi
    at=$(settled_ring_card)
  done
  [ "$at" = "$p" ] || fail "the focus ring did not come to card $p (it is on '${at}')"
  key Return
  turned_now+=("$p")
  ring_at=$p
}

# ================================ the title screen ================================
start_xvfb 1920x1080
mkdir "$work/game"
cp "$library" "$work/game/snd.sdl"
start_game "$game" "$work/game"
wait_for "the title screen" 120 shows_scaled "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18)) 39 32
one_player=($((menu_x + 24)) $((menu_y + 30)) 90 21)
ring_around "${one_player[@]}" && fail "a ring shows before any key"
key Right
wait_for "the ring on One Player, the current choice" 30 ring_around "${one_player[@]}"
shot "1-ring-on-the-title"
xdotool mousemove 20 20
wait_for "the ring to go as the mouse moves" 30 eval '! ring_around "${one_player[@]}"'
key Right
wait_for "the ring back where it was" 30 ring_around "${one_player[@]}"
key Right Right Right Right Right Right Right Right
wait_for "the ring on the digit 7" 30 ring_around $((menu_x + 459)) $((menu_y + 28)) 13 18
key Return
wait_for "the 7 marked" 30 shows_scaled "$pictures/Imagec7.bmp" $((menu_x + 460)) $((menu_y + 29)) 13 21
key Right Right Right
wait_for "the ring on the start picture" 30 ring_around $((menu_x + 786)) $((menu_y + 16)) 49 34
shot "2-ring-on-start"
key Return
wait_for "the cards face down" 30 shows_scaled "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248)) 200 120

# ================================ the board ================================
key Tab  # the ring comes up on the board
play_seven_card_game
shot "3-board-cleared"

# ================================ the high-score panel ================================
high_x=$(( (LW - 530) / 2 )) high_y=$(( LH / 2 - 283 / 2 - 50 ))
wait_for "the name field" 30 eval '[ "$(pixel "$(device $((high_x + 271)))" "$(device $((high_y + 260)))")" = "#FFFFFF" ]'
sleep 0.5
xdotool type --delay 80 "Kay"
# Alt+Enter switches to a window, and back, without saving the name.
key alt+Return
wait_for "a window" 30 eval '! xdotool search --onlyvisible --name "^Zandrevo\$" getwindowgeometry | grep -q "Geometry: 1920x1080"'
key alt+Return
wait_for "full screen again" 30 eval 'xdotool search --onlyvisible --name "^Zandrevo\$" getwindowgeometry | grep -q "Geometry: 1920x1080"'
[ ! -e "$work/game/zandrevo.qwe" ] || fail "Alt+Enter saved the name"
key Return
wait_for "the high-score file" 30 test -s "$work/game/zandrevo.qwe"
ok=($((high_x + 126 + 99)) $((high_y + 235 + 6)) 67 28)
wait_for "the ring on the panel's OK" 30 ring_around "${ok[@]}"
shot "4-ring-on-ok"
key Return
wait_for "the panel closed" 30 eval '! shows_scaled "$pictures/Imageok.bmp" "${ok[@]}"'
shot "5-title-again"
file="$work/game/zandrevo.qwe"
cp "$file" "$artifacts/zandrevo.qwe"
want=$(printf '7 cards %3d errors  Kay\r' "$errors")
[ "$(sed -n 19p "$file")" = "$want" ] || fail "rank 1 text: $(sed -n 19p "$file" | od -c | head -3)"

key ctrl+q
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
