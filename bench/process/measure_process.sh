#!/usr/bin/env bash
# Whole-process figures of the real game, each screen size under its own Xvfb, printed as one table:
# time from exec to the splash window's first pixels; CPU on the title screen in % of one core, of
# the game and the X server together, then of the game's user-interface thread, its audio thread
# and the X server alone; the game's loop wake-ups, picture updates and pixels sent to the X server
# per second there (the game's own count) and its threads' context switches per second (the
# kernel's count); the time from a click to its picture update; the drawing time of the largest
# (whole-window) update; CPU and context switches on the board with nothing moving; peak resident
# memory; last, the floors: CPU of a program that only wakes and sends as often and as much as the
# game did on the title screen, and then on the board (bench/process/WakeUpFloor.cpp), with the X
# server, under a fresh Xvfb of the same size, with a sound thread where the game had a device.
# Every figure is the median of RUNS runs.
# Usage: measure_process.sh GAME SOUND_LIBRARY [RUNS]
#   SCREENS="1024x768 ..." picks the sizes; AUDIO=dummy (default) gives the game SDL's dummy sound
#   device, which plays like a real one; AUDIO=none gives it none. FLOOR names the floor program
#   (default: zandrevo_wakeup_floor in the game's build tree).
set -euo pipefail
game=$(realpath "$1") library=$(realpath "$2") runs=${3:-3}
floor=$(realpath "${FLOOR:-$(dirname "$game")/../bench/process/zandrevo_wakeup_floor}")
[ -x "$floor" ] || { echo "measure_process.sh: no floor program at $floor (build it: ninja zandrevo_wakeup_floor)" >&2; exit 1; }
screens=${SCREENS:-"1024x768 1920x1080 3840x2160"}
sample_s=${SAMPLE_SECONDS:-10}
audio_driver=${AUDIO:-dummy}
[ "$audio_driver" = none ] && audio_driver=no-such-device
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
# CPU time (ns) of every thread of a process, or of one thread, from /proc; context switches.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
thread_ns() { awk '{printf "%d", $1}' /proc/"$1"/task/"$2"/schedstat 2>/dev/null || echo 0; }
audio_thread() { grep -l '^SDLAudio' /proc/"$1"/task/*/comm 2>/dev/null | head -1 | awk -F/ '{print $5}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {printf "%d", s}'
}
# The game's own counts per second (wake-ups, updates, pixels) from its summaries between two
# wall-clock times (ns).
counted_between() {
  awk -v a="$1" -v b="$2" '$1 == "wakeups" { t = $3; sub(":", "", t);
         if (t > a && t <= b && last) { d += t - last; w += $4; u += $6; p += $8 } last = t }
       END { if (d == 0) d = 1; printf "%.1f %.1f %.0f", w * 1e9 / d, u * 1e9 / d, p * 1e9 / d }' "$work/stderr"
}

# One sample of $sample_s seconds: CPU % of the game with the X server, of the UI thread, the
# audio thread and the X server; wake-ups, updates and pixels per second; switches per second.
sample() {
  local g0 x0 u0 a0 s0 t0 g1 x1 u1 a1 s1 t1 audio
  audio=$(audio_thread "$game_pid")
  g0=$(cpu_ns "$game_pid") x0=$(cpu_ns "$xvfb_pid") u0=$(thread_ns "$game_pid" "$game_pid")
  a0=$([ -n "$audio" ] && thread_ns "$game_pid" "$audio" || echo 0) s0=$(switches "$game_pid") t0=$(now_ns)
  sleep "$sample_s"
  g1=$(cpu_ns "$game_pid") x1=$(cpu_ns "$xvfb_pid") u1=$(thread_ns "$game_pid" "$game_pid")
  a1=$([ -n "$audio" ] && thread_ns "$game_pid" "$audio" || echo 0) s1=$(switches "$game_pid") t1=$(now_ns)
  read -r wakes updates pixels <<<"$(counted_between "$t0" "$t1")"
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v u=$((u1 - u0)) -v a=$((a1 - a0)) -v s=$((s1 - s0)) -v t=$((t1 - t0)) \
    -v w="$wakes" -v up="$updates" -v p="$pixels" \
    'BEGIN { printf "%.3f %.3f %.3f %.3f %s %s %s %.1f", 100 * (g + x) / t, 100 * u / t, 100 * a / t, 100 * x / t,
             w, up, p, s * 1e9 / t }'
}

# The game's scale factor f = min(W / 1024, H / 768) as a fraction, 1 where it lies in [1, 1.25);
# `device` puts a design place (>= 0) on the screen.
device() { echo $((($1 * num + den - 1) / den)); }

start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  until [ -s "$work/display" ]; do sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
}

# CPU % of the floor program with the X server, given a sample of the game.
floor_sample() {
  local screen=$1 wakes updates pixels per_update sound=1 cpu
  read -r _ _ _ _ wakes updates pixels _ <<<"$2"
  per_update=$(awk -v p="$pixels" -v u="$updates" 'BEGIN { printf "%d", (u > 0 ? p / u : 1) }')
  [ "$audio_driver" = no-such-device ] && sound=0
  start_xvfb "$screen"
  "$floor" "$wakes" "$updates" "$((per_update > 0 ? per_update : 1))" "$sound" 2>"$work/stderr" &
  game_pid=$!
  sleep 1.5
  read -r cpu _ <<<"$(sample)"
  if ! kill -0 "$game_pid" 2>/dev/null; then  # it ended: its figure would be a dead process's
    echo "measure_process.sh: the floor program stopped: $(cat "$work/stderr")" >&2
    cleanup
    exit 1
  fi
  cleanup
  echo "$cpu"
}

one_run() {  # prints the 17 columns of the table but the first
  local screen=$1 W H start shown title board clicked sent_after frame_ns rss
  read -r W H <<<"${screen/x/ }"
  if ((W * 768 <= H * 1024)); then num=$W den=1024; else num=$H den=768; fi
  ((num >= den && num * 4 < den * 5)) && num=1 den=1
  local board_x=$((W * den / num / 2 - 500)) board_y=$((H * den / num / 2 - 276 + 20))
  start_xvfb "$screen"
  start=$(now_ns)
  (cd "$work" && ZANDREVO_DIAGNOSTICS=1 SDL_AUDIODRIVER="$audio_driver" \
    exec "$game" 2>"$work/stderr") &
  game_pid=$!
  until grep -q 'first frame at' "$work/stderr" 2>/dev/null; do sleep 0.01; done
  shown=$(sed -n 's/first frame at \([0-9]*\) ns/\1/p' "$work/stderr")
  # The main window's activation hides the splash window, it shows once more 100 ms later for
  # 500 ms, and the title screen opens as it hides for good: the splash hidden for a whole second
  # is the title screen, however slowly a loaded machine answers each look.
  splash_shown() { xdotool search --onlyvisible --name '^Loading\.\.\.$' >/dev/null 2>&1; }
  local hidden_since
  hidden_since=$(now_ns)
  while (($(now_ns) - hidden_since < 1000000000)); do
    if splash_shown; then hidden_since=$(now_ns); fi
    sleep 0.005
  done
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
  read -r b_cpu _ _ _ b_wake _ _ b_switch <<<"$board"
  local least board_least
  least=$(floor_sample "$screen" "$title")
  board_least=$(floor_sample "$screen" "$board")
  awk -v f=$(((shown - start) / 1000)) -v t="$title" -v c=$((sent_after - clicked)) -v fr="$frame_ns" \
    -v bc="$b_cpu" -v bw="$b_wake" -v bs="$b_switch" -v r="$rss" -v fl="$least" -v bf="$board_least" \
    'BEGIN { printf "%.1f %s %.2f %.2f %s %s %s %.1f %s %s\n", f / 1000, t, c / 1e6, fr / 1e6, bc, bw, bs, r / 1024, fl, bf }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

header="screen first_pixels_ms title_cpu_% ui_% audio_% X_% wakeups/s updates/s pixels/s switches/s"
header+=" click_to_screen_ms full_frame_ms board_cpu_% board_wakeups/s board_switches/s peak_rss_MB floor_%"
header+=" board_floor_%"
rows=()
for screen in $screens; do
  : >"$work/runs"
  for ((i = 0; i < runs; i++)); do one_run "$screen" >>"$work/runs"; done
  row=$screen
  for col in $(seq 1 17); do row+=" $(awk -v c="$col" '{print $c}' "$work/runs" | median)"; done
  rows+=("$row")
done
echo "medians of $runs runs, $sample_s s samples, audio: ${AUDIO:-dummy}"
{
  echo "$header"
  printf '%s\n' "${rows[@]}"
} | column -t
