#!/usr/bin/env bash
# Whole-process figures of the real game, each screen size under its own Xvfb, printed as one table:
# time from exec to the splash window's first pixels, CPU on the title screen (the game plus the
# X server, in % of one core), the game's wake-ups (context switches of all its threads), the
# picture updates and pixels it sends to the X server per second there, the time from a click to
# its picture update, the drawing time of the largest (whole-window) update, CPU and wake-ups on
# the board with nothing moving, and peak resident memory. Every figure is the median of RUNS runs.
# Usage: measure_process.sh GAME SOUND_LIBRARY [RUNS]   (SCREENS="1024x768 ..." picks the sizes)
set -euo pipefail
game=$(realpath "$1") library=$(realpath "$2") runs=${3:-3}
screens=${SCREENS:-"1024x768 1920x1080 3840x2160"}
sample_s=${SAMPLE_SECONDS:-10}
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  game_pid="" xvfb_pid=""
}
trap 'cleanup; rm -rf "$work"' EXIT
cp "$library" "$work/snd.sdl"

now_ns() { date +%s%N; }
# CPU time (ns) and context switches of every thread of a process, from /proc.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {printf "%d", s}'
}
# The picture updates and pixels the game sent between two wall-clock times (ns).
sent_between() {
  awk -v a="$1" -v b="$2" '$1 == "sent" { t = $3; sub(":", "", t); if (t >= a && t < b) { n++; p += $4 } }
                           END { printf "%d %d", n, p }' "$work/stderr"
}

# One sample of $sample_s seconds: CPU % of the game and of the X server, wake-ups, updates
# and pixels per second.
sample() {
  local g0 x0 s0 t0 g1 x1 s1 t1 sent
  g0=$(cpu_ns "$game_pid") x0=$(cpu_ns "$xvfb_pid") s0=$(switches "$game_pid") t0=$(now_ns)
  sleep "$sample_s"
  g1=$(cpu_ns "$game_pid") x1=$(cpu_ns "$xvfb_pid") s1=$(switches "$game_pid") t1=$(now_ns)
  read -r updates pixels <<<"$(sent_between "$t0" "$t1")"
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v s=$((s1 - s0)) -v u="$updates" -v p="$pixels" -v t=$((t1 - t0)) \
    'BEGIN { printf "%.3f %.3f %.3f %.1f %.1f %.0f", 100 * (g + x) / t, 100 * g / t, 100 * x / t,
             s * 1e9 / t, u * 1e9 / t, p * 1e9 / t }'
}

# The game's scale factor f = min(W / 1024, H / 768) as a fraction, 1 where it lies in [1, 1.25);
# `device` puts a design place (>= 0) on the screen.
device() { echo $((($1 * num + den - 1) / den)); }

one_run() {  # prints: first_ms title_cpu game x wake upd px click_ms frame_ms board_cpu board_wake rss_mb
  local screen=$1 W H start shown title board clicked sent_after frame_ns rss
  read -r W H <<<"${screen/x/ }"
  if ((W * 768 <= H * 1024)); then num=$W den=1024; else num=$H den=768; fi
  ((num >= den && num * 4 < den * 5)) && num=1 den=1
  local board_x=$((W * den / num / 2 - 500)) board_y=$((H * den / num / 2 - 276 + 20))
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  until [ -s "$work/display" ]; do sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  start=$(now_ns)
  (cd "$work" && ZANDREVO_REPORT_FIRST_FRAME=1 ZANDREVO_REPORT_DRAWING=1 SDL_AUDIODRIVER=dummy \
    exec "$game" 2>"$work/stderr") &
  game_pid=$!
  until grep -q 'first frame at' "$work/stderr" 2>/dev/null; do sleep 0.01; done
  shown=$(sed -n 's/first frame at \([0-9]*\) ns/\1/p' "$work/stderr")
  # The main window's activation hides the splash window, it shows once more, and the title
  # screen opens as it hides for good.
  splash_shown() { xdotool search --onlyvisible --name '^Loading\.\.\.$' >/dev/null 2>&1; }
  while splash_shown; do sleep 0.005; done
  until splash_shown; do sleep 0.005; done
  while splash_shown; do sleep 0.005; done
  sleep 1.5
  frame_ns=$(awk '$1 == "sent" && $4 > most { most = $4; ns = $10 } END { print ns + 0 }' "$work/stderr")
  title=$(sample)
  xdotool mousemove "$(device $((board_x + 810)))" "$(device $((board_y - 43 + 33)))" click 1
  sleep 3
  clicked=$(sed -n 's/^clicked at \([0-9]*\)$/\1/p' "$work/stderr" | tail -1)
  sent_after=$(awk -v c="$clicked" '$1 == "sent" { t = $3; sub(":", "", t); if (t >= c) { print t; exit } }' \
    "$work/stderr")
  board=$(sample)
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
  cleanup
  read -r b_cpu _ _ b_wake _ _ <<<"$board"
  awk -v f=$(((shown - start) / 1000)) -v t="$title" -v c=$((sent_after - clicked)) -v fr="$frame_ns" \
    -v bc="$b_cpu" -v bw="$b_wake" -v r="$rss" \
    'BEGIN { printf "%.1f %s %.2f %.2f %s %s %.1f\n", f / 1000, t, c / 1e6, fr / 1e6, bc, bw, r / 1024 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

header="screen first_pixels_ms title_cpu_% game_% X_% wakeups/s updates/s pixels/s click_to_screen_ms"
header+=" full_frame_ms board_cpu_% board_wakeups/s peak_rss_MB"
rows=()
for screen in $screens; do
  : >"$work/runs"
  for ((i = 0; i < runs; i++)); do one_run "$screen" >>"$work/runs"; done
  row=$screen
  for col in $(seq 1 12); do row+=" $(awk -v c="$col" '{print $c}' "$work/runs" | median)"; done
  rows+=("$row")
done
echo "medians of $runs runs, $sample_s s samples, SDL_AUDIODRIVER=dummy"
{
  echo "$header"
  printf '%s\n' "${rows[@]}"
} | column -t
