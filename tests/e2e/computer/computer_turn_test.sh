#!/usr/bin/env bash
# The computer's turn in the real game, in its own Xvfb at 1024 x 768: Player/Computer and
# level 5 are chosen on the menu bar, the person misses once on purpose (two cards whose faces
# differ, read from the screen), and the computer then turns two cards: two whole card areas
# change from the back to a face by its hand-over. Meanwhile a click on a card and on the menu
# picture changes nothing, and the pointer over a card shows a cursor of its own from the start
# of the turn until the hand-over. Screenshots and the cursor images land in the artifacts folder.
# Usage: computer_turn_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR CARD_TABLE CURSOR_PROBE
game=$1 pictures=$2 library=$3 artifacts=$4 card_table=$5 probe=${6:-}
source "$(dirname "$0")/../lib.sh"
# As the shared one, and the game's own output kept beside the screenshots.
fail() { echo "FAIL: $*"; shot "failure" || true; cp "$work/game.log" "$artifacts/game.log" 2>/dev/null || true; exit 1; }
[ -n "$probe" ] && [ -x "$probe" ] || fail "the cursor probe was not built (it needs libxfixes-dev)"

# --- The cards' places on the board and their stacking, bottom first -------------------------
source "$card_table"
places=("${card_places[@]}") make_order=("${card_make_order[@]}")
[ ${#places[@]} -eq 58 ] && [ ${#make_order[@]} -eq 28 ] || fail "$card_table does not hold 28 card places and their order"
card_w=200 card_h=120 board_w=1000 board_h=533
left() { echo "${places[$((2 * $1))]}"; }
top() { echo "${places[$((2 * $1 + 1))]}"; }
order=("${make_order[@]}")
to_front() { local p=$1 kept=() q; for q in "${order[@]}"; do [ "$q" = "$p" ] || kept+=("$q"); done; order=("${kept[@]}" "$p"); }
remove_card() { local p=$1 kept=() q; for q in "${order[@]}"; do [ "$q" = "$p" ] || kept+=("$q"); done; order=("${kept[@]}"); }

# visible_point P: a board point of card P that no card above it covers, as "X Y".
visible_point() {
  local p=$1 i above=() x y q covered
  for ((i = 0; i < ${#order[@]}; i++)); do [ "${order[i]}" = "$p" ] && above=("${order[@]:i+1}"); done
  local px; px=$(left "$p"); local py; py=$(top "$p")
  for ((y = py + 10; y <= py + card_h - 10; y += 10)); do
    for ((x = px + 10; x <= px + card_w - 10; x += 10)); do
      covered=0
      for q in "${above[@]}"; do
        local qx=${places[$((2 * q))]} qy=${places[$((2 * q + 1))]}
        if ((x >= qx && x < qx + card_w && y >= qy && y < qy + card_h)); then covered=1; break; fi
      done
      ((covered)) || { echo "$x $y"; return 0; }
    done
  done
  return 1
}
# The topmost card that can be clicked somewhere, leaving out the cards given.
top_clickable() {
  local i q skip
  for ((i = ${#order[@]} - 1; i >= 0; i--)); do
    q=${order[i]} skip=0
    for s in "$@"; do [ "$q" = "$s" ] && skip=1; done
    ((skip)) || ! visible_point "$q" >/dev/null || { echo "$q"; return 0; }
  done
  return 1
}
click_card() { local at; at=$(visible_point "$1") || fail "card $1 shows nowhere"; click_board $at; to_front "$1"; }

# --- Board screenshots (fast uncompressed ones while the computer moves) ----------------------
board_shot() { import -display "$DISPLAY" -window root -crop "${board_w}x${board_h}+${board_x}+${board_y}" +repage "$work/$1.ppm"; }
keep() { convert "$work/$1.ppm" "$artifacts/$2.png"; }
card_crop() { convert "$work/$1.ppm" -crop "${card_w}x${card_h}+$(left "$2")+$(top "$2")" +repage "$work/$3.ppm"; }
changed_pixels() { compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1 || true; }
# Changed pixels from shot A to shot B outside the areas of the cards given, the turn label and
# the points panel, which lies over the board's top left corner.
changed_outside() {
  local a=$1 b=$2 p draw=(-draw "rectangle 457,14 544,33" -draw "rectangle 0,0 95,90"); shift 2
  for p in "$@"; do
    local px; px=$(left "$p"); local py; py=$(top "$p")
    draw+=(-draw "rectangle $px,$py $((px + card_w - 1)),$((py + card_h - 1))")
  done
  convert "$work/$a.ppm" -fill black "${draw[@]}" "$work/masked-a.ppm"
  convert "$work/$b.ppm" -fill black "${draw[@]}" "$work/masked-b.ppm"
  changed_pixels masked-a masked-b
}
shows_back() { [ "$(differing "$pictures/Back.bmp" $((board_x + $(left "$1"))) $((board_y + $(top "$1"))))" = "0" ]; }
shows_face() { (($(differing "$pictures/Back.bmp" $((board_x + $(left "$1"))) $((board_y + $(top "$1")))) > 10000)); }
# The face read from card P's area is no longer there.
face_gone() { board_shot now && card_crop now "$1" now-card && [ "$(changed_pixels now-card face-b)" != "0" ]; }
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# --- Start, options, game --------------------------------------------------------------------
start_xvfb
cp "$library" "$work/snd.sdl"
start_game "$game" "$work"
wait_for "the main window" 30 xdotool search --onlyvisible --name '^Zandrevo$'
wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))

click_menu $((115 + 54)) $((27 + 10))  # Imageplayercomputertom
wait_for "the Player/Computer mark" 30 shows "$pictures/Imageplayercomputer.bmp" $((menu_x + 98)) $((menu_y + 29))
click_menu $((434 + 6)) $((29 + 9))    # Imagec5tom
wait_for "the level-5 mark" 30 shows "$pictures/Imagec5.bmp" $((menu_x + 433)) $((menu_y + 30))
shot "1-title-player-computer-level-5"

click_menu 810 33
wait_for "the cards face down" 30 shows_back 28
board_shot start
keep start "2-board"
# The turn label reads "Player One" now; it is compared with this later.
convert "$work/start.ppm" -crop 88x20+457+14 +repage "$work/player-one.ppm"
xdotool mousemove $((board_x + 5)) $((board_y + 5))
# The game sets the cursor once it has seen the pointer move: two readings a moment apart agree.
cursor_settled() { local a; a=$("$probe") && sleep 0.2 && [ "$("$probe")" = "$a" ]; }
wait_for "the cursor over the board's corner" 30 cursor_settled
arrow=$("$probe" "$work/cursor-arrow.pam" | cut -d' ' -f2)

# --- The person's turns until one misses -----------------------------------------------------
missed=0 touched=()
for ((try = 1; try <= 14 && !missed; try++)); do
  a=$(top_clickable) || fail "no card to click"
  click_card "$a"
  wait_for "the face of card $a" 30 shows_face "$a"
  board_shot "person-$try-a"
  card_crop "person-$try-a" "$a" face-a
  b=$(top_clickable "$a") || fail "no second card to click"
  click_card "$b"
  clicked_b=$(now)
  touched+=("$a" "$b")
  wait_for "the face of card $b" 30 shows_face "$b"
  board_shot "person-$try-b"
  card_crop "person-$try-b" "$b" face-b
  if [ "$(changed_pixels face-a face-b)" = "0" ]; then
    echo "cards $a and $b are a pair; the person moves again"
    keep "person-$try-b" "3-person-pair-$try"
    wait_for "the pair $a, $b to leave the board" 30 face_gone "$b"
    remove_card "$a"
    remove_card "$b"
  else
    missed=1
  fi
done
((missed)) || fail "the person never missed"
keep "person-$((try - 1))-b" "3-person-misses"
hand=$("$probe" "$work/cursor-hand.pam" | cut -d' ' -f2)  # the pointer rests on card b
echo "the person turned cards $a and $b: different faces"

# --- The computer's turn ---------------------------------------------------------------------
# The person's turn is resolved 2 s after its second card and the computer turns its first card
# half a second later: the face-down board is shot in between. Whole-board shots are heavy on a
# loaded machine and would slow the game they watch, so they start just before the resolution is due.
sleep "$(awk -v t="$clicked_b" -v now="$(now)" 'BEGIN { d = t + 1.9 - now; print (d > 0 ? d : 0) }')"
deadline=$((SECONDS + 10))
until board_shot before && card_crop before "$b" before-b &&
      [ "$(compare -metric AE "$work/before-b.ppm" "$pictures/Back.bmp" null: 2>&1 || true)" = "0" ]; do
  ((SECONDS < deadline)) || fail "the person's cards were not turned back"
done
t0=$(now)
# Nothing may have changed since the start but the stacking of the cards the person touched.
[ "$(changed_outside start before "${touched[@]}")" = "0" ] || fail "the computer had already moved before the first shot"
keep before "4-computer-turn-begins"

# The person tries to take part: a face-down card and the menu picture on the board.
blocked_card=$(top_clickable) || fail "no card to click during the computer's turn"
read -r bx by <<<"$(visible_point "$blocked_card")"
click_board "$bx" "$by"
click_board 963 18
xdotool mousemove $((board_x + bx)) $((board_y + by))

# The pointer rests on a card: the hand, then the computer's cursor until its hand-over.
samples=() no_entry="" first_seen=""
deadline=$((SECONDS + 10))
while :; do
  ((SECONDS < deadline)) || fail "no hand-over within 10 s (cursor samples: ${samples[*]})"
  cursor=$("$probe" | cut -d' ' -f2)
  samples+=("$(elapsed "$t0" "$(now)"):$cursor")
  if [ "$cursor" != "$hand" ]; then
    [ -n "$no_entry" ] || { no_entry=$cursor; "$probe" "$work/cursor-computer.pam" >/dev/null; }
    [ "$cursor" = "$no_entry" ] || fail "the cursor changed during the computer's turn: ${samples[*]}"
    if [ -z "$first_seen" ] && board_shot poll && [ "$(changed_pixels before poll)" != "0" ]; then
      first_seen=$(elapsed "$t0" "$(now)")
      keep poll "5-computer-turning"
    fi
  elif [ -n "$no_entry" ]; then
    break
  fi
done
board_shot handover
handed_over=$(elapsed "$t0" "$(now)")
# The board stays blocked after the hand-over, until the turn is resolved 2 s later.
click_board "$bx" "$by"
click_board 963 18
board_shot after-clicks
clicked_after=$(elapsed "$t0" "$(now)")
keep handover "6-hand-over"
printf '%s\n' "${samples[@]}" >"$artifacts/cursor-samples.txt"
for c in arrow hand computer; do convert "$work/cursor-$c.pam" -scale 400% "$artifacts/cursor-$c.png"; done
[ "$no_entry" != "$arrow" ] || fail "the cursor during the computer's turn is the arrow"
echo "cursor over a card: $hand; during the computer's turn: $no_entry (${#samples[@]} samples)"

# The cards the computer turned: their whole areas changed from the face-down board.
convert "$work/before.ppm" "$work/handover.ppm" -compose difference -composite -colorspace gray -threshold 0 "$work/mask.pgm"
turned=()
for p in "${order[@]}"; do
  share=$(convert "$work/mask.pgm" -crop "${card_w}x${card_h}+$(left "$p")+$(top "$p")" +repage -format '%[fx:mean]' info:)
  awk -v s="$share" 'BEGIN { exit !(s >= 0.9) }' && turned+=("$p")
done
[ ${#turned[@]} -eq 2 ] || fail "the computer's turn changed ${#turned[@]} whole card areas (${turned[*]}), not 2"
[ "$(changed_outside before handover "${turned[@]}")" = "0" ] \
  || fail "more changed than cards ${turned[*]}: the click on card $blocked_card or on the menu picture answered"
for p in "${turned[@]}"; do to_front "$p"; done
top_card=$(for p in "${turned[@]}"; do card_crop handover "$p" face; \
  echo "$(compare -metric AE "$work/face.ppm" "$pictures/Back.bmp" null: 2>&1 || true) $p"; done | sort -n | tail -1)
((${top_card% *} > 10000)) || fail "the computer's cards show no face"
if awk -v t="$clicked_after" 'BEGIN { exit !(t < 3.3) }'; then
  [ "$(changed_pixels handover after-clicks)" = "0" ] || fail "a click after the hand-over answered"
  echo "clicks on card $blocked_card and the menu picture after the hand-over ($clicked_after s) changed nothing"
else
  echo "NOTE: the clicks after the hand-over came too late ($clicked_after s) to be checked before the resolution"
fi
echo "the computer turned cards ${turned[*]}; the board first changed after ${first_seen:-?} s, the hand-over came after $handed_over s"
case " ${turned[*]} " in
  *" $blocked_card "*) echo "card $blocked_card, clicked during the turn, was also the computer's pick: only the menu click shows the blocked board" ;;
  *) echo "card $blocked_card, clicked during the turn, stayed face down" ;;
esac

# --- Back to the person, then to the title and out -------------------------------------------
person_again() { board_shot label && convert "$work/label.ppm" -crop 88x20+457+14 +repage "$work/label-now.ppm" &&
  [ "$(changed_pixels label-now player-one)" = "0" ]; }
wait_for "the person's turn again" 120 person_again
keep label "7-person-again"
click_board 963 18
wait_for "the title screen again" 30 shows "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18))
click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"
echo "1 passed, 0 failed"
