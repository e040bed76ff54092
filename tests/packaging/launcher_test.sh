#!/usr/bin/env bash
# The installed command: where it starts the game, the data folder it makes, the sound library
# it links there, what it leaves alone, and how it fails. The game is a stand-in that records the
# folder it was started in, laid out as the install rules lay out the real one.
# Usage: launcher_test.sh LAUNCHER GAME_DIR_FROM_LAUNCHER DATA_DIR_FROM_LAUNCHER
set -euo pipefail
launcher=$1 to_game=$2 to_data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root=$work/unpacked/anywhere
mkdir -p "$root/games" "$root/games/$to_game" "$root/games/$to_data"
cp "$launcher" "$root/games/zandrevo"
game_dir=$(readlink -f "$root/games/$to_game") data_dir=$(readlink -f "$root/games/$to_data")
cat >"$game_dir/zandrevo" <<'GAME'
#!/bin/sh
pwd >"$ZANDREVO_TEST_RECORD"
printf '%s\n' "$@" >"$ZANDREVO_TEST_RECORD.arguments"
GAME
chmod +x "$game_dir/zandrevo"
printf 'sounds' >"$data_dir/snd.sdl"
library=$data_dir/snd.sdl

# run NAME [VAR=VALUE...] [-- ARGUMENT...]: the command with only the environment given, from an
# unrelated folder.
run() {
  local name=$1 vars=() ; shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  mkdir -p "$work/$name/start"
  record=$work/$name/started-in
  (cd "$work/$name/start" && env -i PATH="$PATH" ZANDREVO_TEST_RECORD="$record" "${vars[@]}" "$root/games/zandrevo" "$@" \
    >"$work/$name/out" 2>"$work/$name/err")
}
started_in() { [ -f "$record" ] && cat "$record"; }
mode() { stat -c %a "$1"; }

# The data folder from HOME, made private, with the library linked; the start folder untouched.
run home HOME="$work/home/h" || fail "home: exit status $?"
folder=$work/home/h/.local/share/zandrevo
[ "$(started_in)" = "$folder" ] || fail "home: started in '$(started_in)'"
[ "$(mode "$folder")" = 700 ] || fail "home: the data folder has mode $(mode "$folder")"
[ "$(readlink "$folder/snd.sdl")" = "$library" ] || fail "home: snd.sdl is not a link to the installed library"
[ -z "$(ls -A "$work/home/start")" ] || fail "home: the start folder was changed"

# Options reach the game as they were given, spaces and all.
run options HOME="$work/options/h" -- --window=800x600 "two words" || fail "options: exit status $?"
[ "$(cat "$record.arguments")" = $'--window=800x600\ntwo words' ] || fail "options: the game got '$(cat "$record.arguments")'"

# XDG_DATA_HOME wins over HOME when absolute; a relative one does not count.
run xdg HOME="$work/xdg/h" XDG_DATA_HOME="$work/xdg/data" || fail "xdg: exit status $?"
[ "$(started_in)" = "$work/xdg/data/zandrevo" ] || fail "xdg: started in '$(started_in)'"
run relative HOME="$work/relative/h" XDG_DATA_HOME="data" || fail "relative: exit status $?"
[ "$(started_in)" = "$work/relative/h/.local/share/zandrevo" ] || fail "relative: started in '$(started_in)'"
[ ! -e "$work/relative/start/data" ] || fail "relative: made a folder under the start folder"

# Neither usable: a reason on standard error, a non-zero status, and no game.
for case in "none" "relatives HOME=h XDG_DATA_HOME=d"; do
  read -r name vars <<<"$case"
  status=0
  # shellcheck disable=SC2086
  run "$name" $vars || status=$?
  (( status != 0 )) || fail "$name: exit status 0"
  [ ! -f "$record" ] || fail "$name: the game was started"
  grep -q 'HOME' "$work/$name/err" || fail "$name: no reason on standard error: $(cat "$work/$name/err")"
done

# A second start: the high-score file and other files stay as they were; a link that points
# elsewhere (an older install) is made anew; a folder kept private by its owner stays so.
folder=$work/again/h/.local/share/zandrevo
mkdir -p "$folder"
chmod 0750 "$folder"
printf '7\r\n3\r\n' >"$folder/zandrevo.qwe"
touch -d '2020-01-01' "$folder/zandrevo.qwe"
ln -s /nowhere/snd.sdl "$folder/snd.sdl"
before=$(stat -c '%s %Y %a' "$folder/zandrevo.qwe")
run again HOME="$work/again/h" || fail "again: exit status $?"
[ "$(stat -c '%s %Y %a' "$folder/zandrevo.qwe")" = "$before" ] || fail "again: zandrevo.qwe was touched"
[ "$(readlink "$folder/snd.sdl")" = "$library" ] || fail "again: the stale link was not made anew"
[ "$(mode "$folder")" = 750 ] || fail "again: the existing folder's mode was changed"
[ -z "$(find "$folder" -name '.snd.sdl.*')" ] || fail "again: a temporary file was left behind"

# Where links cannot be made, a copy of the library; an up-to-date copy is left as it is.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/ln"
chmod +x "$work/bin/ln"
PATH="$work/bin:$PATH" run nolinks HOME="$work/nolinks/h" || fail "nolinks: exit status $?"
copy=$work/nolinks/h/.local/share/zandrevo/snd.sdl
[ -f "$copy" ] && [ ! -L "$copy" ] && cmp -s "$copy" "$library" || fail "nolinks: snd.sdl is not a copy of the library"
touch -d '2020-01-01' "$copy"
PATH="$work/bin:$PATH" run nolinks HOME="$work/nolinks/h" || fail "nolinks again: exit status $?"
[ "$(stat -c %Y "$copy")" = "$(date -d 2020-01-01 +%s)" ] || fail "nolinks: an up-to-date copy was made anew"

# A data folder that cannot be made: the reason and a non-zero status.
mkdir -p "$work/locked/h"
touch "$work/locked/h/.local"
status=0
run locked HOME="$work/locked/h" || status=$?
(( status != 0 )) && grep -q 'cannot create' "$work/locked/err" || fail "locked: status $status, $(cat "$work/locked/err")"

# A data folder that is not the player's own, or that others may write in: refused with the
# reason and status 1, the game not started. A link to a folder of the player's own on another
# file system is that folder.
refused() {
  local name=$1 reason=$2 status=0
  run "$name" HOME="$work/$name/h" || status=$?
  (( status == 1 )) || fail "$name: exit status $status"
  [ ! -f "$record" ] || fail "$name: the game was started"
  grep -q "$reason" "$work/$name/err" || fail "$name: not the reason '$reason': $(cat "$work/$name/err")"
}
for bits in 0770 0702 0777; do
  folder=$work/writable$bits/h/.local/share/zandrevo
  mkdir -p "$folder"
  chmod "$bits" "$folder"
  refused "writable$bits" "others may write in the folder $folder"
done
folder=$work/foreign/h/.local/share/zandrevo
mkdir -p "$(dirname "$folder")"
if (( $(id -u) == 0 )); then
  mkdir -m 0700 "$folder"
  chown 65534 "$folder"
else
  ln -s / "$folder"  # root's
fi
refused foreign "the folder $folder belongs to another user"

elsewhere=$(mktemp -d /dev/shm/zandrevo-launcher-XXXXXX)
trap 'rm -rf "$work" "$elsewhere"' EXIT
folder=$work/linked/h/.local/share/zandrevo
mkdir -p "$(dirname "$folder")"
ln -s "$elsewhere" "$folder"
run linked HOME="$work/linked/h" || fail "linked: exit status $?"
[ "$(started_in)" = "$folder" ] || fail "linked: started in '$(started_in)'"
[ "$(readlink "$elsewhere/snd.sdl")" = "$library" ] || fail "linked: snd.sdl is not in the linked folder"

(( failures == 0 )) || exit 1
echo "launcher: all cases passed"
