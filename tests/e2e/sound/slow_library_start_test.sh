#!/usr/bin/env bash
# The game started once with the shipped sound library and once with a library of the same
# size whose sounds are 100 Hz 8-bit mono: both reach the title screen in about the same time,
# and the second run's peak resident memory stays within 20 MB of the first's. (Voices widened
# to 44100 Hz stereo would make the second library 1,764 times larger in memory.)
# Usage: slow_library_start_test.sh GAME PICTURES_DIR SHIPPED_LIBRARY SLOW_LIBRARY ARTIFACTS_DIR
game=$1 pictures=$2 shipped=$3 slow=$4 artifacts=$5
source "$(dirname "$0")/../lib.sh"

# Starts the game in a fresh folder with LIBRARY as its "snd.sdl", waits for the title screen
# and quits; sets `title_ms` (from start to the title screen seen) and `peak_kb` (VmHWM).
run_to_title() {
  local library=$1 name=$2 start
  mkdir -p "$work/$name"
  cp "$library" "$work/$name/snd.sdl"
  start=$(date +%s%N)
  # SDL's disk driver plays like a device and shows, in its file, how much the game has played.
  SDL_AUDIODRIVER=disk start_game "$game" "$work/$name" SDL_DISKAUDIOFILE="$work/$name/audio.raw"
  wait_for "the title screen with the $name library" 120 \
    shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
  title_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  shot "title-$name"
  grep -q "^Zandrevo: " "$work/game.log" && fail "the game showed an error with the $name library"
  wait_for_audio "a second of title music with the $name library" "$work/$name/audio.raw" 1000
  peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
  click_menu 948 34
  wait_for_exit 30 || fail "the game ended with status $? ($name library)"
  echo "$name library: title screen after $title_ms ms, peak resident memory $peak_kb kB"
}

start_xvfb
run_to_title "$shipped" shipped
shipped_ms=$title_ms shipped_kb=$peak_kb
run_to_title "$slow" slow

# A second is far above what the two runs differ by and far below what widening costs (41 s).
(( title_ms <= shipped_ms + 1000 )) || fail "the slow library reached the title screen in $title_ms ms, the shipped one in $shipped_ms ms"
(( peak_kb <= shipped_kb + 20 * 1024 )) || fail "peak memory $peak_kb kB with the slow library, $shipped_kb kB with the shipped one"
echo "1 passed, 0 failed"
