#!/usr/bin/env bash
# Whole-process figures of the real game, each screen size under its own Xvfb, printed as one table:
# time from exec to the splash window's first pixels; CPU on the title screen in % of one core, of
# the game and the X server together, then of the game's user-interface thread, its audio thread
# and the X server alone; the game's loop wake-ups, picture updates and pixels sent to the X server
# per second there (the game's own count) and its threads' context switches per second (the
# kernel's count); the drawing time of the largest (whole-window) update, the first whole frame;
# peak resident memory on the title screen; the time from a click to its picture update for a
# click on Start, on a first card, on the card that completes the pair, on the board's Menu
# picture and on the high-score picture; CPU and context switches on the board with nothing
# moving; peak resident memory after two games (each started, a pair turned and resolved, and
# left through the menu); last, the floors: CPU of a program that only wakes and sends as often
# and as much as the game did on the title screen, and then on the board
# (bench/process/WakeUpFloor.cpp), with the X server, under a fresh Xvfb of the same size, with a
# sound thread where the game had a device.
# Every figure is the median of RUNS runs.
# Usage: measure_process.sh GAME SOUND_LIBRARY [RUNS]
#   SCREENS="1024x768 ..." picks the sizes; AUDIO=dummy (default) gives the game SDL's dummy sound
#   device, which plays like a real one; AUDIO=none gives it none. FLOOR names the floor program
#   (default: zandrevo_wakeup_floor in the game's build tree). DESKTOP=wayland runs the game as a
#   Wayland program on weston's X11 back end inside the Xvfb, whose CPU counts with the X server's;
#   the floors are X11 programs, left out there.
set -euo pipefail
game=$(realpath "$1") library=$(realpath "$2") runs=${3:-3}
floor=$(realpath "${FLOOR:-$(dirname "$game")/../bench/process/zandrevo_wakeup_floor}")
[ -x "$floor" ] || { echo "measure_process.sh: no floor program at $floor (build it: ninja zandrevo_wakeup_floor)" >&2; exit 1; }
screens=${SCREENS:-"1024x768 1920x1080 3840x2160"}
sample_s=${SAMPLE_SECONDS:-10}
audio_driver=${AUDIO:-dummy}
[ "$audio_driver" = none ] && audio_driver=no-such-device
desktop=${DESKTOP:-x11}
[ "$desktop" != wayland ] || command -v weston >/dev/null || { echo "measure_process.sh: weston is not installed" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid="" game_pid="" compositor_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  game_pid="" xvfb_pid="" compositor_pid=""
}
trap 'cleanup; rm -rf "$work"' EXIT
cp "$library" "$work/snd.sdl"

now_ns() { date +%s%N; }
# CPU time (ns) of every thread of a process, or of one thread, from /proc; context switches.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
thread_ns() { awk '{printf "%.0f", $1}' /proc/"$1"/task/"$2"/schedstat 2>/dev/null || echo 0; }
audio_thread() { grep -l '^SDLAudio' /proc/"$1"/task/*/comm 2>/dev/null | head -1 | awk -F/ '{print $5}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {printf "%.0f", s}'
}
# The game's own counts per second (wake-ups, updates, pixels) from its summaries between two
# wall-clock times (ns).
counted_between() {
  awk -v a="$1" -v b="$2" '$1 == "wakeups" { t = $3; sub(":", "", t);
         if (t > a && t <= b && last) { d += t - last; w += $4; u += $6; p += $8 } last = t }
       END { if (d == 0) d = 1; printf "%.1f %.1f %.0f", w * 1e9 / d, u * 1e9 / d, p * 1e9 / d }' "$work/stderr"
}

# The display's server: the X server, and on Wayland the compositor with it.
server_ns() { echo $(($(cpu_ns "$xvfb_pid") + ${compositor_pid:+$(cpu_ns "$compositor_pid")}+0)); }

# One sample of $sample_s seconds: CPU % of the game with the X server, of the UI thread, the
# audio thread and the X server; wake-ups, updates and pixels per second; switches per second.
sample() {
  local g0 x0 u0 a0 s0 t0 g1 x1 u1 a1 s1 t1 audio
  audio=$(audio_thread "$game_pid")
  g0=$(cpu_ns "$game_pid") x0=$(server_ns) u0=$(thread_ns "$game_pid" "$game_pid")
  a0=$([ -n "$audio" ] && thread_ns "$game_pid" "$audio" || echo 0) s0=$(switches "$game_pid") t0=$(now_ns)
  sleep "$sample_s"
  g1=$(cpu_ns "$game_pid") x1=$(server_ns) u1=$(thread_ns "$game_pid" "$game_pid")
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

# Weston's output of WxH at the top-left corner of an X screen a little larger: the pointer comes
# in from outside it, as weston needs before it takes the pointer's moves.
start_weston() {
  local W H
  read -r W H <<<"${1/x/ }"
  start_xvfb "$((W + 32))x$((H + 32))"
  export XDG_RUNTIME_DIR=$work/runtime
  rm -rf "$XDG_RUNTIME_DIR" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
  HOME=$work weston --backend=x11-backend.so --use-pixman --width="$W" --height="$H" --socket=zandrevo-measure \
    --idle-time=0 >/dev/null 2>&1 &
  compositor_pid=$!
  until [ -S "$XDG_RUNTIME_DIR/zandrevo-measure" ]; do sleep 0.05; done
  xdotool mousemove "$((W + 16))" "$((H + 16))"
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

peak_rss_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status"; }

# click DESIGN_X DESIGN_Y SECONDS: a click at the device pixel of a window point, then a wait.
click() {
  xdotool mousemove "$(device "$1")" "$(device "$2")" click 1
  sleep "$3"
}
# click_to_screen DESIGN_X DESIGN_Y SECONDS: a click, and the ms from the game taking it to the
# end of its first picture update after it; "-" when the click did not reach the game.
click_to_screen() {
  local before clicked sent
  before=$(grep -c '^clicked at' "$work/stderr" || true)
  click "$@"
  if (($(grep -c '^clicked at' "$work/stderr" || true) <= before)); then
    echo "measure_process.sh: the click at $1,$2 did not reach the game" >&2
    echo "-"
    return
  fi
  clicked=$(sed -n 's/^clicked at \([0-9]*\)$/\1/p' "$work/stderr" | tail -1)
  sent=$(awk -v c="$clicked" '$1 == "sent" { t = $3; sub(":", "", t); if (t >= c) { print t; exit } }' \
    "$work/stderr")
  awk -v s="${sent:-0}" -v c="$clicked" 'BEGIN { if (s < c) print "-"; else printf "%.2f", (s - c) / 1e6 }'
}

one_run() {  # prints the columns of the table but the first
  local screen=$1 W H start shown title board frame_ns rss_title rss
  local start_ms first_ms pair_ms menu_ms high_ms
  read -r W H <<<"${screen/x/ }"
  if ((W * 768 <= H * 1024)); then num=$W den=1024; else num=$H den=768; fi
  ((num >= den && num * 4 < den * 5)) && num=1 den=1
  local LW=$((W * den / num)) LH=$((H * den / num))
  local board_x=$((LW / 2 - 500)) board_y=$((LH / 2 - 276 + 20))
  local menu_y=$((board_y - 43))
  # Slot 28 lies on top of the cards as a game starts, and slot 27 lies apart from it: a click
  # at the middle of each turns it, the second completing a pair.
  local card28_x=$((board_x + 876)) card28_y=$((board_y + 308)) card27_x=$((board_x + 278)) card27_y=$((board_y + 439))
  local start_x=$((board_x + 810)) start_y=$((menu_y + 33)) high_x=$((board_x + 881)) high_y=$((menu_y + 34))
  local menu_x=$((board_x + 968)) board_menu_y=$((board_y + 17))
  # The high-score panel is centred, 50 above the middle; its OK picture lies in its lower half.
  local ok_x=$((LW / 2 - 265 + 126 + 99 + 33)) ok_y=$((LH / 2 - 141 - 50 + 235 + 6 + 14))
  local video=()
  if [ "$desktop" = wayland ]; then
    start_weston "$screen"
    video=(SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=zandrevo-measure)
  else
    start_xvfb "$screen"
  fi
  start=$(now_ns)
  (cd "$work" && exec env ZANDREVO_DIAGNOSTICS=1 SDL_AUDIODRIVER="$audio_driver" \
    "${video[@]}" "$game" 2>"$work/stderr") &
  game_pid=$!
  until grep -q 'first frame at' "$work/stderr" 2>/dev/null; do sleep 0.01; done
  shown=$(sed -n 's/first frame at \([0-9]*\) ns/\1/p' "$work/stderr")
  # The main window's activation hides the splash window, it shows once more 100 ms later for
  # 500 ms, and the title screen opens as it hides for good: the splash hidden for a whole second
  # is the title screen, however slowly a loaded machine answers each look. On Wayland no X
  # window tells: the title opens 1.6 s after the start.
  splash_shown() { xdotool search --onlyvisible --name '^Loading\.\.\.$' >/dev/null 2>&1; }
  if [ "$desktop" = wayland ]; then
    sleep 2
  else
    local hidden_since
    hidden_since=$(now_ns)
    while (($(now_ns) - hidden_since < 1000000000)); do
      if splash_shown; then hidden_since=$(now_ns); fi
      sleep 0.005
    done
  fi
  sleep 1.5
  frame_ns=$(awk '$1 == "sent" && $4 > most { most = $4; ns = $10 } END { print ns + 0 }' "$work/stderr")
  title=$(sample)
  rss_title=$(peak_rss_mb)
  start_ms=$(click_to_screen "$start_x" "$start_y" 3)
  board=$(sample)
  first_ms=$(click_to_screen "$card28_x" "$card28_y" 0.5)
  pair_ms=$(click_to_screen "$card27_x" "$card27_y" 3)  # the turn is resolved 2 s after the pair
  menu_ms=$(click_to_screen "$menu_x" "$board_menu_y" 1.5)
  high_ms=$(click_to_screen "$high_x" "$high_y" 1)
  click "$ok_x" "$ok_y" 1
  # The second game.
  click "$start_x" "$start_y" 1.5
  click "$card28_x" "$card28_y" 0.5
  click "$card27_x" "$card27_y" 3
  click "$menu_x" "$board_menu_y" 1.5
  rss=$(peak_rss_mb)
  cleanup
  read -r b_cpu _ _ _ b_wake _ _ b_switch <<<"$board"
  local least=- board_least=-
  if [ "$desktop" != wayland ]; then
    least=$(floor_sample "$screen" "$title")
    board_least=$(floor_sample "$screen" "$board")
  fi
  awk -v f=$(((shown - start) / 1000)) -v t="$title" -v fr="$frame_ns" -v rt="$rss_title" \
    -v clicks="$start_ms $first_ms $pair_ms $menu_ms $high_ms" \
    -v bc="$b_cpu" -v bw="$b_wake" -v bs="$b_switch" -v r="$rss" -v fl="$least" -v bf="$board_least" \
    'BEGIN { printf "%.1f %s %.2f %s %s %s %s %s %s %s %s\n", f / 1000, t, fr / 1e6, rt, clicks, bc, bw, bs, r, fl, bf }'
}

# The median of the numbers in a column; "-" marks a figure a run could not take.
median() {
  grep -v '^-$' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

header="screen first_pixels_ms title_cpu_% ui_% audio_% X_% wakeups/s updates/s pixels/s switches/s"
header+=" full_frame_ms title_rss_MB start_ms first_card_ms pair_ms menu_ms high_score_ms board_cpu_%"
header+=" board_wakeups/s board_switches/s two_games_rss_MB floor_% board_floor_%"
rows=()
for screen in $screens; do
  : >"$work/runs"
  for ((i = 0; i < runs; i++)); do one_run "$screen" >>"$work/runs"; done
  row=$screen
  for col in $(seq 1 22); do row+=" $(awk -v c="$col" '{print $c}' "$work/runs" | median)"; done
  rows+=("$row")
done
echo "medians of $runs runs, $sample_s s samples, audio: ${AUDIO:-dummy}, desktop: $desktop"
{
  echo "$header"
  printf '%s\n' "${rows[@]}"
} | column -t
