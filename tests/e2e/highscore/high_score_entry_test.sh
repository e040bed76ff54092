#!/usr/bin/env bash
# The real game in its own Xvfb: a One Player game of 7 cards per set played to its end by a
# player who reads only the screen (each card turned is cropped, and cards are grouped by
# comparing the crops), a name typed and pasted, Enter, the result in "zandrevo.qwe" and at
# rank 1 of the list on the screen; then the game started again shows the same list.
# Usage: high_score_entry_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR CARD_TABLE CLIPBOARD_OWNER
game=$1 pictures=$2 library=$3 artifacts=$4 card_table=$5 clipboard_owner=$6
source "$(dirname "$0")/../lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"
clip_pid=""
trap '[ -n "$clip_pid" ] && kill "$clip_pid" 2>/dev/null; cleanup' EXIT

source "$(dirname "$0")/../one_player_game.sh"

# --- The list on the high-score panel: nine rows of 16 pixels, cropped one by one. ---
list_x=$((high_x + 104 + 16)) list_y=$((high_y + 56 + 2))
crop_rows() {  # crop_rows NAME: rows 1..9 into $work/NAME-k.png
  local k
  for k in {1..9}; do crop "$work/$1-$k.png" "$list_x" $((list_y + (k - 1) * 16)) 289 16; done
}
rows_match() {  # rows_match A B: every row of A equals the same row of B
  local k
  for k in {1..9}; do same "$work/$1-$k.png" "$work/$2-$k.png" || return 1; done
}
rows_steady() {  # rows_steady NAME: the rows, cropped into NAME, show the same a moment later
  crop_rows "$1" && sleep 0.2 && crop_rows "$1-again" && rows_match "$1" "$1-again"
}
# The name field inside its bevels. field_changed FROM TO: it no longer shows the crop FROM and
# shows the same a moment later, cropped into TO.
field_x=$((high_x + 171 + 2)) field_y=$((high_y + 250 + 2))
crop_field() { crop "$work/$1.png" "$field_x" "$field_y" 189 17; }
field_changed() {
  crop_field field-now && ! same "$work/field-now.png" "$work/$1.png" &&
    sleep 0.2 && crop_field "$2" && same "$work/field-now.png" "$work/$2.png"
}

# ================================ the first run ================================
start_xvfb
mkdir "$work/game"
cp "$library" "$work/game/snd.sdl"
start_game "$game" "$work/game"
wait_for "the title screen" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))

start_seven_card_game
shot "1-board"

play_seven_card_game

# The end: the panel opens with the name field, as the result qualifies against the defaults.
wait_for "the name field" 30 name_field_ready
wait_for "the list drawn" 30 rows_steady before
crop_field field-empty
shot "3-name-entry"

"$clipboard_owner" " Zo$(printf '\xc3\xab') $(printf '\xe2\x9c\x93')" >"$work/clip.out" 2>&1 &
clip_pid=$!
wait_for "the clipboard" 30 grep -q ready "$work/clip.out"
xdotool type --delay 80 "Ann"
wait_for "the typed name" 30 field_changed field-empty field-typed
xdotool key ctrl+v
wait_for "the pasted name" 30 field_changed field-typed field-pasted
shot "4-name-typed"
xdotool key Return
wait_for "the high-score file" 30 test -s "$work/game/zandrevo.qwe"
wait_for "the title screen behind the panel" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
list_rewritten() { rows_steady after && ! same "$work/before-1.png" "$work/after-1.png"; }
wait_for "the new result at rank 1 on the screen" 30 list_rewritten
shot "5-after-enter"
kill "$clip_pid" 2>/dev/null || true
clip_pid=""

# The file: 27 lines; the result at rank 1 with the typed and the pasted part of the name,
# "Zoë ✓" stored in Windows-1252 as "Zoë ?"; the placeholder lines below it.
file="$work/game/zandrevo.qwe"
cp "$file" "$artifacts/zandrevo.qwe"
(( $(grep -c $'\r$' "$file") == 27 )) || fail "the file does not have 27 CR LF lines"
[ "$(sed -n 1p "$file")" = $'7\r' ] && [ "$(sed -n 2p "$file")" = "$errors"$'\r' ] || fail "rank 1 numbers: $(head -2 "$file" | tr '\r\n' '  ')"
want=$(printf '7 cards %3d errors  Ann Zo\xeb ?\r' "$errors")
[ "$(sed -n 19p "$file")" = "$want" ] || fail "rank 1 text: $(sed -n 19p "$file" | od -c | head -3)"
[ "$(sed -n 20p "$file")" = ".                            ."$'\r' ] || fail "rank 2 is not the first placeholder"
[ ! -e "$work/game/zandrevo.\$\$\$" ] || fail "the temporary file was left behind"

# The screen: rank 1 shows a new line (waited for above), and every other rank shows the line
# above it before.
for k in {2..9}; do
  same "$work/before-$((k - 1)).png" "$work/after-$k.png" || fail "rank $k on the screen is not the old rank $((k - 1))"
done
cp "$work/before-1.png" "$artifacts/rank1-before.png"
cp "$work/after-1.png" "$artifacts/rank1-after.png"

# OK closes the panel; quit.
panel_closed() { crop "$work/now.png" "$list_x" "$list_y" 289 16; ! same "$work/now.png" "$work/after-1.png"; }
ok_x=$((high_x + 126 + 99 + 33)) ok_y=$((high_y + 235 + 6 + 14))
xdotool mousemove "$ok_x" "$ok_y" click 1
wait_for "the panel closed" 30 panel_closed
click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"

# ================================ the second run ================================
start_game "$game" "$work/game"
wait_for "the title screen again" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
click_menu 881 34  # the high-score picture
crop_rows_match_after() { crop_rows again; rows_match again after; }
wait_for "the same list after the restart" 30 crop_rows_match_after
shot "6-list-after-restart"
xdotool mousemove "$ok_x" "$ok_y" click 1
wait_for "the panel closed" 30 panel_closed
click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"
echo "1 passed, 0 failed"
