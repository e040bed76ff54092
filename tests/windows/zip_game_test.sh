#!/usr/bin/env bash
# The Windows game from its zip, under Wine: unpacked and started in its folder, it shows the
# title screen, a One Player game of 7 cards per set is played to its end by a player who reads
# only the screen, a name is typed and Enter pressed; the "zandrevo.qwe" it writes in its folder
# is byte for byte the file the Linux build writes for the same list. The folder starts with a
# list whose best name holds Windows-1252 letters, which must come back unchanged.
# Usage: zip_game_test.sh PREFIX ZIP PICTURES_DIR CARD_TABLE LINUX_HIGH_SCORE_FILE ARTIFACTS_DIR
prefix=$1 zip=$2 pictures=$3 card_table=$4 linux_file=$5 artifacts=$6
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"
source "$(dirname "$0")/../e2e/one_player_game.sh"

# 7 cards per set and no wrong move by "Zoë Élan" at rank 1, the default entries below.
seed() {
  local k dots
  printf '7\r\n0\r\n'
  for k in {2..9}; do printf '1\r\n99\r\n'; done
  printf '7 cards   0 errors  Zo\xeb \xc9lan\r\n'
  for k in {1..8}; do  # the placeholder lines: k full stops, spaces, k full stops
    dots=$(printf '%*s' "$k" "" | tr ' ' .)
    printf '%s%*s%s\r\n' "$dots" $((30 - 2 * k)) "" "$dots"
  done
}
seed >"$work/seed.qwe"
(( $(wc -l <"$work/seed.qwe") == 27 )) || fail "the seed list is not 27 lines"

start_xvfb
unpack_zip "$zip" "$work/unpacked"
folder=$work/unpacked/zandrevo
[ -f "$folder/zandrevo.exe" ] && [ -f "$folder/snd.sdl" ] && [ -f "$folder/README.txt" ] || fail "the zip lacks a file"
cp "$work/seed.qwe" "$folder/zandrevo.qwe"
start_wine_game "$folder" zandrevo.exe
wait_for "the title screen" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "1-title"

start_seven_card_game
shot "2-board"
play_seven_card_game

wait_for "the name field" 30 name_field_ready
xdotool type --delay 80 "Ann"
sleep 0.3
shot "3-name-typed"
xdotool key Return
saved() { ! cmp -s "$folder/zandrevo.qwe" "$work/seed.qwe"; }
wait_for "the list saved" 30 saved
wait_for "the title screen behind the panel" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "4-saved"
file=$folder/zandrevo.qwe
cp "$file" "$artifacts/windows.qwe"

# The file itself: 27 lines, each ended by CR LF and no other CR or LF; the seeded name's bytes.
(( $(tr -cd '\r' <"$file" | wc -c) == 27 && $(tr -cd '\n' <"$file" | wc -c) == 27 )) || fail "not 27 lines"
(( $(grep -c $'\r$' "$file") == 27 )) || fail "a line does not end in CR LF"
[ "$(sed -n 19p "$file")" = $'7 cards   0 errors  Zo\xeb \xc9lan\r' ] || fail "the seeded rank 1 changed"
[ ! -e "$folder/zandrevo.\$\$\$" ] || fail "the temporary file was left behind"

# The Linux build, given the same list and the same result and name, writes the same bytes.
"$linux_file" "$work/seed.qwe" 7 "$errors" "Ann" "$work/linux.qwe" || fail "the Linux build's file could not be made"
cp "$work/linux.qwe" "$artifacts/linux.qwe"
cmp "$file" "$work/linux.qwe" || fail "the Windows game wrote other bytes than the Linux build"
grep -q "^7 cards .* errors  Ann"$'\r$' "$file" || fail "the new result is not in the list"

panel_ok_x=$((high_x + 126 + 99 + 33)) panel_ok_y=$((high_y + 235 + 6 + 14))
xdotool mousemove "$panel_ok_x" "$panel_ok_y" click 1
sleep 1
click_menu 948 34
wait_for_exit 60 || fail "the game ended with status $?"
wait_for_wine_to_end
echo "1 passed, 0 failed"
