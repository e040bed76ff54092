#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts the game into Program Files with a
# Start-menu entry and an uninstaller entry; the menu entry's game starts in the player's own
# folder %APPDATA%\Zandrevo, made when missing, finds "snd.sdl" in its program folder, and
# saves a name there after a One Player game; the silent uninstall removes the program, its
# menu entry and its uninstaller entry and leaves the player's scores.
# Usage: installer_test.sh PREFIX INSTALLER PICTURES_DIR CARD_TABLE ARTIFACTS_DIR
prefix=$1 installer=$2 pictures=$3 card_table=$4 artifacts=$5
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"
source "$(dirname "$0")/../e2e/one_player_game.sh"

program_dir="$drive_c/Program Files/Zandrevo"
menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zandrevo.lnk"
player_dir="$appdata/Zandrevo"
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Zandrevo'
registered() { grep -qi "^\[$uninstall_key\]" "$prefix/system.reg"; }
rm -rf "$program_dir" "$player_dir"

# The installer ends once it has installed; the registry reaches its file when Wine's server ends.
start_xvfb
wine "$installer" /S >>"$work/game.log" 2>&1 || fail "the installer ended with status $?"
wait_for_wine_to_end
for file in zandrevo.exe snd.sdl README.txt uninstall.exe fonts/LiberationSans-Regular.ttf licences/SDL2.txt; do
  [ -f "$program_dir/$file" ] || fail "the installer did not install $file"
done
[ -f "$menu_entry" ] || fail "no Start-menu entry"
registered || fail "no uninstaller entry in the registry"

# The menu entry, as the desktop starts it; the game is not our child, so Wine's server tells
# when it has ended.
(wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Zandrevo.lnk' >>"$work/game.log" 2>&1) &
wait_for "the splash window" 60 xdotool search --onlyvisible --name '^Loading\.\.\.$'
wait_for "the title screen" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "1-title"
[ -d "$player_dir" ] || fail "the player's folder was not made"
[ ! -e "$player_dir/snd.sdl" ] || fail "snd.sdl was put into the player's folder"
(( $(xdotool search --onlyvisible --name '^Zandrevo$' | wc -l) == 1 )) || fail "an error box is up"

start_seven_card_game
play_seven_card_game
wait_for "the name field" 30 name_field_ready
xdotool type --delay 80 "Ann"
xdotool key Return
wait_for "the list saved" 30 test -s "$player_dir/zandrevo.qwe"
wait_for "the title screen behind the panel" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "2-saved"
grep -q "^7 cards .* errors  Ann"$'\r$' "$player_dir/zandrevo.qwe" || fail "the name is not in the player's list"
cp "$player_dir/zandrevo.qwe" "$artifacts/"
xdotool mousemove $((high_x + 126 + 99 + 33)) $((high_y + 235 + 6 + 14)) click 1
sleep 1
click_menu 948 34
wait_for_wine_to_end

# The uninstaller runs from a copy of itself and ends before it has removed everything: Wine's
# server ends with the last of them.
wine "$program_dir/uninstall.exe" /S >>"$work/game.log" 2>&1 || fail "the uninstaller ended with status $?"
wait_for_wine_to_end
[ ! -e "$program_dir" ] || fail "the uninstaller left $(cd "$program_dir" && find . -mindepth 1 | head -5 | tr '\n' ' ')"
[ ! -e "$menu_entry" ] || fail "the uninstaller left the Start-menu entry"
! registered || fail "the uninstaller left its registry entry"
grep -q "^7 cards .* errors  Ann"$'\r$' "$player_dir/zandrevo.qwe" || fail "the uninstaller did not leave the scores"
echo "1 passed, 0 failed"
