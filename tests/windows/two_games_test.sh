#!/usr/bin/env bash
# The two-games test of the high-score file with two Windows processes under Wine: the Windows
# build's highscore_game, started by Wine, in place of the Linux one.
# Usage: two_games_test.sh PREFIX HIGHSCORE_GAME_EXE
set -euo pipefail
prefix=$1 game=$2
for tool in wine wineserver; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
[ -f "$prefix/system.reg" ] || { echo "FAIL: no Wine prefix at $prefix"; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY  # the games draw nothing
# A Windows program under Wine does not end on SIGTERM: Wine's server ends it, and itself.
trap 'wineserver -k 2>/dev/null || true' EXIT
"$(dirname "$0")/../highscore/two_games_test.sh" wine "$game"
