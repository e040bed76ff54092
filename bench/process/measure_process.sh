#!/usr/bin/env bash
# Whole-process figures of the real game under its own Xvfb: time from exec to the splash
# window and to the title screen, idle CPU on the title screen and on the board, peak resident memory.
# Usage: measure_process.sh GAME SOUND_LIBRARY [WIDTHxHEIGHT]
set -euo pipefail
game=$(realpath "$1") library=$(realpath "$2") screen=${3:-1024x768}
work=$(mktemp -d)
xvfb_pid="" game_pid=""
trap '[ -n "$game_pid" ] && kill $game_pid 2>/dev/null; [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
cp "$library" "$work/snd.sdl"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "$1"; }
percent() { echo "scale=2; 100 * ($2 - $1) / ($ticks * 10)" | bc; }
idle_percent() {  # CPU over 10 s as a percentage of one core: the whole process, and its UI thread
  local before after ui_before ui_after
  before=$(cpu_ticks "/proc/$game_pid/stat"); ui_before=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
  sleep 10
  after=$(cpu_ticks "/proc/$game_pid/stat"); ui_after=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
  echo "$(percent "$before" "$after")% of one core (UI thread $(percent "$ui_before" "$ui_after")%, the rest is audio)"
}

# The game's scale factor f = min(W / 1024, H / 768) as a fraction, 1 where it lies in [1, 1.25),
# and its design size; `device` puts a design place (>= 0) on the screen.
read -r W H <<<"${screen/x/ }"
if (( W * 768 <= H * 1024 )); then num=$W den=1024; else num=$H den=768; fi
(( num >= den && num * 4 < den * 5 )) && num=1 den=1
device() { echo $(( ($1 * num + den - 1) / den )); }
board_x=$(( W * den / num / 2 - 500 )) board_y=$(( H * den / num / 2 - 276 + 20 ))

start=$(date +%s%N)
(cd "$work" && ZANDREVO_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy exec "$game" 2>"$work/stderr") &
game_pid=$!
until grep -q 'first frame at' "$work/stderr" 2>/dev/null; do sleep 0.01; done
shown=$(sed -n 's/first frame at \([0-9]*\) ns/\1/p' "$work/stderr")
echo "exec to the splash window's first frame: $(( (shown - start) / 1000000 )) ms"

# The main window's activation hides the splash window, it shows once more, and the title screen
# opens as it hides for good.
splash_shown() { xdotool search --onlyvisible --name '^Loading\.\.\.$' >/dev/null 2>&1; }
while splash_shown; do sleep 0.005; done
until splash_shown; do sleep 0.005; done
while splash_shown; do sleep 0.005; done
echo "exec to the title screen: $(( ($(date +%s%N) - start) / 1000000 )) ms"
echo "peak resident memory at the title screen: $(awk '/VmHWM/ {print $2, $3}' "/proc/$game_pid/status")"
sleep 1.5
echo "idle CPU on the title screen: $(idle_percent)"

xdotool mousemove "$(device $((board_x + 810)))" "$(device $((board_y - 43 + 33)))" click 1
sleep 3
echo "idle CPU on the board: $(idle_percent)"
echo "peak resident memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$game_pid/status")"
