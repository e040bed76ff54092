#!/usr/bin/env bash
# Start to title screen, the Linux build beside the Windows build under Wine, in one run on one
# Xvfb at 1024 x 768: each game is started RUNS times, in turn, in a folder with "snd.sdl", and
# timed from its start until the title screen's start picture is on the screen; then it quits.
# The Windows game runs in an existing Wine prefix, as a player's second start would.
# Usage: bench/windows/start_to_title.sh LINUX_GAME WINDOWS_ZIP PICTURES_DIR SOUND_LIBRARY PREFIX [RUNS]
#   e.g. bench/windows/start_to_title.sh build/app/zandrevo build-windows/zandrevo-1.0.0-windows-x64.zip \
#          build/assets/pictures build/data/snd.sdl build/wine/prefix 5
linux_game=$(readlink -f "$1") zip=$2 pictures=$3 library=$4 prefix=$(readlink -f "$5") runs=${6:-5}
artifacts=$(mktemp -d)
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/../../tests/windows/wine_lib.sh"

now_ms() { date +%s%3N; }
title_up() { shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16)); }
# time_start KIND: milliseconds from the start to the title screen, then the game quits.
time_start() {
  local kind=$1 start until
  start=$(now_ms)
  if [ "$kind" = linux ]; then
    start_game "$linux_game" "$work/linux"
  else
    start_wine_game "$work/unpacked/zandrevo" zandrevo.exe
  fi
  until title_up; do
    (( $(now_ms) - start < 60000 )) || fail "no title screen within a minute"
    sleep 0.02
  done
  until=$(now_ms)
  click_menu 948 34
  wait_for_exit 60 || fail "the $kind game ended with status $?"
  [ "$kind" = linux ] || wait_for_wine_to_end
  echo $((until - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

start_xvfb
mkdir "$work/linux"
cp "$library" "$work/linux/snd.sdl"
unpack_zip "$zip" "$work/unpacked"
linux=() windows=()
for ((run = 1; run <= runs; run++)); do
  linux+=("$(time_start linux)")
  windows+=("$(time_start windows)")
done
printf '%-28s %8s %8s %8s   %s\n' "start to title (ms)" median min max runs
for kind in linux windows; do
  declare -n times=$kind
  printf '%-28s %8s %8s %8s   %s\n' "$([ $kind = linux ] && echo Linux || echo "Windows under Wine")" \
    "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${times[@]}" | sort -n | head -1)" \
    "$(printf '%s\n' "${times[@]}" | sort -n | tail -1)" "${times[*]}"
done
rm -rf "$artifacts"
