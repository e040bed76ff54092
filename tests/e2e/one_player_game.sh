# A One Player game of 7 cards per set played to its end through the real window by a player
# who reads only the screen: each card turned is cropped, and cards are grouped by comparing
# the crops. Source after lib.sh; set `card_table` to the card table file the build writes first.
# The places here are those of a 1024 x 768 screen; a test on another one redefines the functions
# that use them.

# --- The board: where every slot lies (from the card table) and how the cards stack. ---
source "$card_table"
places=("${card_places[@]}") stack=("${card_make_order[@]}")
(( ${#places[@]} == 58 && ${#stack[@]} == 28 )) || fail "$card_table does not hold 28 card places and their order"
card_w=200 card_h=120
left() { echo "${places[$((2 * $1))]}"; }
top() { echo "${places[$((2 * $1 + 1))]}"; }
declare -A on_board=() group_of=()
for p in {1..28}; do on_board[$p]=1; done

bring_to_front() {
  local p=$1 kept=() q
  for q in "${stack[@]}"; do [ "$q" = "$p" ] || kept+=("$q"); done
  stack=("${kept[@]}" "$p")
}

# A board point where card $1 shows: inside it and outside every card above it. Empty if none.
visible_point() {
  local p=$1 L T above=() q seen=0 x y c covered
  L=$(left "$p") T=$(top "$p")
  for q in "${stack[@]}"; do
    (( seen )) && (( on_board[$q] )) && above+=("$q")
    [ "$q" = "$p" ] && seen=1
  done
  for ((y = T + 10; y < T + card_h - 6; y += 12)); do
    for ((x = L + 10; x < L + card_w - 6; x += 15)); do
      covered=0
      for c in "${above[@]}"; do
        local cl=${places[$((2 * c))]} ct=${places[$((2 * c + 1))]}
        if (( x >= cl && x < cl + card_w && y >= ct && y < ct + card_h )); then covered=1; break; fi
      done
      (( covered )) || { echo "$x $y"; return; }
    done
  done
}

crop() {  # crop FILE X Y W H (screen)
  import -display "$DISPLAY" -window root -crop "${4}x${5}+${2}+${3}" +repage "$1"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
# The face of a turned card: it lies in front, so all of it shows; a few pixels in from its frame.
face_file() { echo "$work/face$1.png"; }
crop_face() { crop "$2" $((board_x + $(left "$1") + 4)) $((board_y + $(top "$1") + 4)) $((card_w - 8)) $((card_h - 8)); }
turned_frame() { [ "$(pixel $((board_x + $(left "$1"))) $((board_y + $(top "$1"))))" = "#FFFFFF" ]; }
stable_face() {  # two crops a moment apart agree
  crop_face "$1" "$work/a.png"; sleep 0.2; crop_face "$1" "$work/b.png"; same "$work/a.png" "$work/b.png"
}

# Turns card $1 over: a click where it shows. A test that plays otherwise defines its own.
pick_card() {
  local at
  at=$(visible_point "$1")
  [ -n "$at" ] || fail "card $1 shows nowhere"
  click_board $at
}

groups=0
# Turns card $1 over, then names its group by the picture it shows.
turn_card() {
  local p=$1 g
  pick_card "$p"
  bring_to_front "$p"
  wait_for "card $p face up" 30 turned_frame "$p"
  wait_for "card $p drawn" 30 stable_face "$p"
  mv "$work/b.png" "$(face_file "$p")"
  [ -n "${group_of[$p]:-}" ] && return
  for ((g = 1; g <= groups; g++)); do
    if same "$(face_file "$p")" "$work/group$g.png"; then group_of[$p]=$g; return; fi
  done
  groups=$((groups + 1))
  (( groups <= 4 )) || fail "more than 4 different faces seen"
  cp "$(face_file "$p")" "$work/group$groups.png"
  group_of[$p]=$groups
}

members_of() {  # the cards of group $1 still on the board
  local p out=()
  for p in {1..28}; do (( on_board[$p] )) && [ "${group_of[$p]:-}" = "$1" ] && out+=("$p"); done
  echo "${out[@]}"
}

# Whether the cards given can all be turned one after the other, each showing when its turn
# comes (a turned card comes to the front and may cover the next); prints the order that works.
clickable_order() {
  local saved=("${stack[@]}") left_=("$@") order=() progress q rest
  while (( ${#left_[@]} )); do
    progress=0 rest=()
    for q in "${left_[@]}"; do
      if (( ! progress )) && [ -n "$(visible_point "$q")" ]; then
        order+=("$q"); bring_to_front "$q"; progress=1
      else
        rest+=("$q")
      fi
    done
    (( progress )) || { stack=("${saved[@]}"); return 1; }
    left_=("${rest[@]}")
  done
  stack=("${saved[@]}")
  echo "${order[@]}"
}

# The cards of the next turn: a whole group, in an order that can be clicked, once all its 7
# cards are known; otherwise the cards on the board, those not seen yet first.
whole_group() {
  local g members order
  for ((g = 1; g <= groups; g++)); do
    read -r -a members <<<"$(members_of "$g")"
    if (( ${#members[@]} == 7 )) && order=$(clickable_order "${members[@]}"); then echo "$order"; return; fi
  done
}
candidates() {
  local p unseen=() seen=()
  for p in "${stack[@]}"; do
    (( on_board[$p] )) || continue
    if [ -z "${group_of[$p]:-}" ]; then unseen+=("$p"); else seen+=("$p"); fi
  done
  echo "${unseen[@]}" "${seen[@]}"
}

# The turn is resolved when none of its cards shows the raised frame of a turned card (the last
# one lies in front, so its frame shows until then).
turn_resolved() {
  local p
  for p in "$@"; do turned_frame "$p" && return 1; done
  return 0
}

# From the title screen: 7 cards per set (One Player is chosen from the start), then the start
# picture, until the cards lie face down.
start_seven_card_game() {
  click_menu 465 37
  wait_for "the 7 marked" 30 shows "$pictures/Imagec7.bmp" $((menu_x + 460)) $((menu_y + 29))
  click_menu 810 33
  wait_for "the cards face down" 30 shows "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248))
}

# Plays the game on the board to its end; leaves the count of wrong moves in `errors`.
play_seven_card_game() {
  errors=0 sets_left=4 turns=0
  while (( sets_left > 0 )); do
    turns=$((turns + 1))
    (( turns <= 12 )) || fail "the game did not end after $turns turns"
    read -r -a picks <<<"$(whole_group)"
    if (( ${#picks[@]} == 7 )); then
      for p in "${picks[@]}"; do turn_card "$p"; done
    else
      # Learning: each pick is the first candidate that shows now.
      picks=()
      read -r -a pool <<<"$(candidates)"
      while (( ${#picks[@]} < 7 )); do
        chosen=""
        for p in "${pool[@]}"; do
          [[ " ${picks[*]} " == *" $p "* ]] && continue
          [ -n "$(visible_point "$p")" ] && { chosen=$p; break; }
        done
        [ -n "$chosen" ] || fail "turn $turns: no card left to pick that shows"
        turn_card "$chosen"
        picks+=("$chosen")
      done
    fi
    shot "2-turn-$turns"
    first=${group_of[${picks[0]}]} set=1
    for p in "${picks[@]}"; do [ "${group_of[$p]}" = "$first" ] || set=0; done
    wait_for "turn $turns resolved" 30 turn_resolved "${picks[@]}"
    if (( set )); then
      for p in "${picks[@]}"; do on_board[$p]=0; done
      sets_left=$((sets_left - 1))
    else
      errors=$((errors + 1))
    fi
  done
  echo "played: $turns turns, $errors wrong moves, faces of ${#group_of[@]} cards in $groups groups"
  (( ${#group_of[@]} == 28 && groups == 4 )) || fail "expected 28 cards in 4 groups"
}

# The high-score panel that opens at the end, centred on the 1024 x 768 screen; its name field
# turns white once it takes a name.
high_x=$(( (1024 - 530) / 2 )) high_y=$(( 768 / 2 - 283 / 2 - 50 ))
name_field_ready() { [ "$(pixel $((high_x + 171 + 100)) $((high_y + 250 + 10)))" = "#FFFFFF" ]; }
