#!/usr/bin/env bash
# Without any display the game says so in one line on standard error and ends with status 1.
# Usage: no_display_test.sh GAME
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$1" >"$work/out" 2>"$work/err")
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; cat "$work/err"; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: expected one line on standard error:"; cat "$work/err"; exit 1; }
grep -q '^zandrevo: no display' "$work/err" || { echo "FAIL: unexpected message:"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: wrote to standard output"; exit 1; }
echo "1 passed, 0 failed"
