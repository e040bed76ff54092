#!/usr/bin/env bash
# The title screen's sound of the Windows game under Wine beside the Linux build's: each game
# starts in its own folder and stays some seconds on the title screen; the Linux game plays into
# SDL's disk driver, the Windows game through Wine's sound system into an ALSA device that
# writes a file. The two recordings must hold the same sound (recording_comparison).
# Usage: title_music_test.sh PREFIX ZIP LINUX_GAME PICTURES_DIR SOUND_LIBRARY RECORDING_COMPARISON ARTIFACTS_DIR
prefix=$1 zip=$2 linux_game=$3 pictures=$4 library=$5 comparison=$6 artifacts=$7
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"

# Each game: the title screen, 7 s of its sound, Quit.
title_then_quit() {
  wait_for "the title screen" 60 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
  sleep 7
  shot "$1"
  click_menu 948 34
  wait_for_exit 60 || fail "the game ended with status $?"
}

start_xvfb
mkdir "$work/linux"
cp "$library" "$work/linux/snd.sdl"
SDL_AUDIODRIVER=disk start_game "$linux_game" "$work/linux" SDL_DISKAUDIOFILE="$work/linux.raw"
title_then_quit "linux-title"

# Wine plays to ALSA's default device, here a file.
mkdir -p "$work/home"
cat >"$work/home/.asoundrc" <<ALSA
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/windows.wav"
  format "wav"
}
ALSA
unpack_zip "$zip" "$work/unpacked"
HOME=$work/home SDL_AUDIODRIVER=wasapi start_wine_game "$work/unpacked/zandrevo" zandrevo.exe
title_then_quit "windows-title"
wait_for_wine_to_end

cp "$work/linux.raw" "$work/windows.wav" "$artifacts/" 2>/dev/null || true
"$comparison" "$work/linux.raw" "$work/windows.wav" || fail "the Windows game's sound is not the Linux game's"
echo "1 passed, 0 failed"
