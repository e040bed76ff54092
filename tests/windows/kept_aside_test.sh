#!/usr/bin/env bash
# The Windows build's high-score file under Wine where the folder holds what earlier games left:
# a damaged list is kept aside under the next free name, a stale read-only temporary file goes
# (Windows removes no read-only file), and a read-only list is replaced by a new one its owner
# may write, as on Linux. (Windows also refuses to replace a read-only file; Wine does not.)
# Usage: kept_aside_test.sh PREFIX HIGHSCORE_GAME_EXE
set -euo pipefail
prefix=$(readlink -f "$1") game=$(readlink -f "$2")
for tool in wine wineserver; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
[ -f "$prefix/system.reg" ] || { echo "FAIL: no Wine prefix at $prefix"; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY  # the game draws nothing
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"
fail() {
  echo "FAIL: $*"
  echo "--- the game said:"
  cat game.out 2>/dev/null || true
  ls -l
  exit 1
}

# play NAME: one game to a saved NAME, then quit; the game must have saved without an error box.
play() {
  printf 'play 7 2 %s\nquit\n' "$1" | timeout 120 wine "$game" 5 >game.out 2>game.err || fail "the game ended badly"
  tr -d '\r' <game.out | grep -qx saved || fail "the game saved nothing"
  ! tr -d '\r' <game.out | grep '^error:' || fail "an error box was shown"
}

printf 'seven\r\nthree\r\n' >zandrevo.qwe
printf 'earlier' >zandrevo.qwe.damaged
printf 'half a list' >'zandrevo.$$$'
chmod a-w 'zandrevo.$$$'  # read-only under Windows
play "Player A"
[ "$(cat zandrevo.qwe.damaged)" = earlier ] || fail "the earlier damaged file changed"
[ "$(cat zandrevo.qwe.damaged.1)" = "$(printf 'seven\r\nthree\r\n')" ] || fail "the damaged list was not kept whole"
[ ! -e 'zandrevo.$$$' ] || fail "the stale temporary file stayed"
grep -q "Player A" zandrevo.qwe || fail "the new list lacks Player A"

chmod a-w zandrevo.qwe
play "Player B"
grep -q "Player A" zandrevo.qwe && grep -q "Player B" zandrevo.qwe || fail "the list lost a name"
[[ $(stat -c %A zandrevo.qwe) == -rw* ]] || fail "the new list is not its owner's to write"
echo "the damaged list is kept aside, the stale temporary file goes, a read-only list is replaced"
