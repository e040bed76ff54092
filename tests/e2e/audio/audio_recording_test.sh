#!/usr/bin/env bash
# Records the real game's audio through SDL's disk driver while it starts, shows the title screen
# and starts a game, then checks the recording sample for sample.
# Usage: audio_recording_test.sh GAME CHECKER PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR
game=$1 checker=$2 pictures=$3 library=$4 artifacts=$5
source "$(dirname "$0")/../lib.sh"

start_xvfb
cp "$library" "$work/snd.sdl"
SDL_AUDIODRIVER=disk start_game "$game" "$work" SDL_DISKAUDIOFILE="$work/recording.raw"
wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
wait_for_audio "3 s of title music" "$work/recording.raw" 3000
click_menu 810 33
wait_for "the cards face down" 30 shows "$pictures/Back.bmp" $((board_x + 776)) $((board_y + 248))
wait_for_audio "1.5 s of the game's sounds" "$work/recording.raw" 1500
click_board 963 18  # back to the title, and quit
wait_for "the title screen again" 30 shows "$pictures/Imagequit.bmp" $((menu_x + 929)) $((menu_y + 18))
click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"
cp "$work/recording.raw" "$artifacts/recording.raw"
"$checker" "$work/recording.raw" "$library" || fail "the recording does not hold the game's sounds"
echo "1 passed, 0 failed"
