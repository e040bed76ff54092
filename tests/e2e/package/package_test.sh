#!/usr/bin/env bash
# The Debian package as a player gets it: built by CPack, its files and metadata checked by the
# validators, unpacked with dpkg -x, and its command started from an unrelated folder with a
# fresh home in its own Xvfb: the title screen, the data folder with its link to "snd.sdl", a
# One Player game to a saved name landing in the data folder, the start folder untouched.
# Usage: package_test.sh BUILD_DIR PICTURES_DIR ARTIFACTS_DIR CARD_TABLE APP_ID
build=$1 pictures=$2 artifacts=$3 card_table=$4 app_id=$5
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../one_player_game.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"

# --- The package and its files. ---
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/package/zandrevo_*_*.deb)
(( ${#debs[@]} == 1 )) && [ -f "${debs[0]}" ] || fail "no single package built: ${debs[*]}"
deb=${debs[0]}
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's#^\./#/#' | sort >"$work/files"
sort >"$work/expected" <<FILES
/usr/games/zandrevo
/usr/libexec/zandrevo/zandrevo
/usr/share/applications/$app_id.desktop
/usr/share/doc/zandrevo/changelog.gz
/usr/share/doc/zandrevo/copyright
/usr/share/games/zandrevo/snd.sdl
/usr/share/icons/hicolor/128x128/apps/$app_id.png
/usr/share/icons/hicolor/16x16/apps/$app_id.png
/usr/share/icons/hicolor/256x256/apps/$app_id.png
/usr/share/icons/hicolor/32x32/apps/$app_id.png
/usr/share/icons/hicolor/48x48/apps/$app_id.png
/usr/share/icons/hicolor/64x64/apps/$app_id.png
/usr/share/man/man6/zandrevo.6.gz
/usr/share/metainfo/$app_id.metainfo.xml
FILES
diff -u "$work/expected" "$work/files" || fail "the package's files are not the expected ones"
for field in Package Version Architecture Depends Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libsdl2-2.0-0' <<<"$depends" || fail "Depends lacks the libraries: $(dpkg-deb -f "$deb" Depends)"
grep -q 'fonts-liberation2' <<<"$depends" || fail "Depends lacks the fonts"

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
for size in 16 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")" = "${size}x${size}" ] ||
    fail "the $size px icon has another size"
done
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$artifacts/lintian.txt" || true
! grep -q '^E:' "$artifacts/lintian.txt" || fail "lintian reports errors"

# --- The unpacked command, started as from a menu: another folder, a fresh home. ---
start_xvfb
mkdir -p "$work/elsewhere" "$work/home"
unset XDG_DATA_HOME
start_game "$usr/games/zandrevo" "$work/elsewhere" HOME="$work/home"
wait_for "the title screen" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "1-title"
data=$work/home/.local/share/zandrevo
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder has mode $(stat -c %a "$data")"
[ "$(readlink "$data/snd.sdl")" = "$(readlink -f "$usr/share/games/zandrevo/snd.sdl")" ] ||
  fail "snd.sdl in the data folder is not a link to the installed library"

click_menu 465 37  # 7 cards per set
wait_for "the 7 marked" 30 shows "$pictures/Imagec7.bmp" $((menu_x + 460)) $((menu_y + 29))
click_menu 810 33
wait_for "the cards face down" 30 shows "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248))
play_seven_card_game
wait_for "the name field" 30 name_field_ready
xdotool type --delay 80 "Pat"
xdotool key Return
wait_for "the high-score file in the data folder" 30 test -s "$data/zandrevo.qwe"
sed -n 19p "$data/zandrevo.qwe" | grep -q 'Pat' || fail "rank 1 does not hold the name: $(sed -n 19p "$data/zandrevo.qwe")"
wait_for "the title screen behind the panel" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
shot "2-saved"
click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the start folder was changed: $(ls -A "$work/elsewhere")"
echo "1 passed, 0 failed"
