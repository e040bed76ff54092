#!/usr/bin/env bash
# Two builds' whole-process figures side by side, taken in turns so that a machine's changing load
# falls on both alike: RUNS rounds, each one run of measure_process.sh per screen size for the
# first game and then for the second; the medians of each column for each game.
# Usage: compare_builds.sh OLD_GAME NEW_GAME SOUND_LIBRARY [RUNS]
#   SCREENS, AUDIO, DESKTOP and SAMPLE_SECONDS as for measure_process.sh; FLOOR defaults to the
#   new build's floor program, used for both.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2") library=$(realpath "$3") runs=${4:-5}
here=$(dirname "$(realpath "$0")")
export FLOOR=${FLOOR:-$(dirname "$new")/../bench/process/zandrevo_wakeup_floor}
screens=${SCREENS:-"1024x768 1920x1080 3840x2160"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

header=""
for ((i = 0; i < runs; i++)); do
  for screen in $screens; do
    for which in old new; do
      game=$old
      [ "$which" = new ] && game=$new
      out=$(SCREENS=$screen "$here/measure_process.sh" "$game" "$library" 1)
      header=$(sed -n 2p <<<"$out")
      sed -n 3p <<<"$out" >>"$work/$which"
    done
  done
done

median() {
  grep -v '^-$' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
columns=$(awk '{ print NF; exit }' "$work/new")
echo "medians of $runs interleaved runs, audio: ${AUDIO:-dummy}, desktop: ${DESKTOP:-x11}"
{
  echo "build $header"
  for screen in $screens; do
    for which in old new; do
      row="$which $screen"
      for ((c = 2; c <= columns; c++)); do
        row+=" $(awk -v s="$screen" -v c="$c" '$1 == s { print $c }' "$work/$which" | median)"
      done
      echo "$row"
    done
  done
} | column -t
