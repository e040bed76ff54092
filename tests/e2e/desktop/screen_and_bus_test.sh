#!/usr/bin/env bash
# Outside a desktop session, on an X display of two screens: the game opens on the screen that
# DISPLAY names (":N.1", where the game has its X11 parts; ":N.0" on the plain SDL path), and
# after it has ended no message bus that it started runs on (libdbus starts a dbus-launch and a
# dbus-daemon when asked for a session bus where there is none).
# Usage: screen_and_bus_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR 0|1
game=$1 pictures=$2 library=$3 artifacts=$4 screen=$5
source "$(dirname "$0")/../lib.sh"
command -v dbus-launch >/dev/null || fail "dbus-launch is not installed (scripts/install-deps installs it)"
mkdir -p "$artifacts"

Xvfb -displayfd 3 -screen 0 1024x768x24 -screen 1 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
wait_for "Xvfb" 30 test -s "$work/display"
display=":$(cat "$work/display")"
export DISPLAY=$display.$screen
sizes=(1024x768 1280x1024)
read -r screen_w screen_h <<<"${sizes[$screen]/x/ }"
wait_for "Xvfb to answer" 30 xdpyinfo

# The message bus programs whose environment names this X server, but those that ran before the
# game started: display numbers come again, and a bus another program left may name one.
buses() {
  local pid
  for pid in $(pgrep -x 'dbus-launch|dbus-daemon'); do
    grep -qx "$pid" "$work/buses-before" && continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "DISPLAY=$display\(\.[0-9]*\)\?" && echo "$pid"
  done
  return 0
}
pgrep -x 'dbus-launch|dbus-daemon' >"$work/buses-before" || true

cp "$library" "$work/snd.sdl"
# No session bus, and no login whose bus libdbus would find.
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
start_game "$game" "$work"
wait_for "the main window" 60 xdotool search --onlyvisible --name '^Zandrevo$'
geometry=$(xwininfo -id "$(xdotool search --onlyvisible --name '^Zandrevo$' | head -1)")
grep -q "Width: $screen_w" <<<"$geometry" && grep -q "Height: $screen_h" <<<"$geometry" ||
  fail "the main window is not on screen $screen: $geometry"
screen_scale "$screen_w" "$screen_h"
pointer_screen=$screen
wait_for "the title screen on screen $screen" 60 shows_title
import -display "$DISPLAY" -window root "$artifacts/title-on-screen-$screen.png"
click_quit
status=0
wait_for_exit 30 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
left=$(buses)
[ -z "$left" ] || fail "message bus programs left running: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
echo "1 passed, 0 failed"
