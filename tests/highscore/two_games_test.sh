#!/usr/bin/env bash
# Two games in one folder, both at the title screen with the list read, saving names in turn:
# each save keeps the names the other game saved, and each game then shows them.
# Usage: two_games_test.sh GAME_COMMAND...   (the highscore_game program, with any runner before
# it, such as wine for a Windows build). The games run in a fresh folder and get "." as theirs.
set -euo pipefail
(( $# >= 1 )) || { echo "usage: $0 GAME_COMMAND..." >&2; exit 2; }
game=()
for word in "$@"; do
  [ -e "$word" ] && word=$(readlink -f "$word")  # the games run in a folder of their own
  game+=("$word")
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
mkfifo a.in b.in

fail() {
  echo "FAIL: $*"
  for g in a b; do echo "--- game $g said:"; cat "$g.out" "$g.err" 2>/dev/null || true; done
  exit 1
}

# Each game reads its commands from its FIFO, kept open for writing on a descriptor here.
"${game[@]}" 1 <a.in >a.out 2>a.err &
pids+=($!)
exec 3>a.in
"${game[@]}" 2 <b.in >b.out 2>b.err &
pids+=($!)
exec 4>b.in

# What game GAME said, its lines without the CR a Windows program's text output ends them with.
said() { tr -d '\r' <"$1.out"; }
# wait_for GAME WORD N: until the game has said WORD N times; a dead game or a minute fails.
wait_for() {
  local game=$1 word=$2 times=$3 pid
  pid=${pids[$([ "$game" = a ] && echo 0 || echo 1)]}
  for _ in $(seq 600); do
    (( $(said "$game" | grep -cx "$word" || true) >= times )) && return 0
    said "$game" | grep -q '^failed:' && fail "game $game failed"
    kill -0 "$pid" 2>/dev/null || fail "game $game ended before it said '$word'"
    sleep 0.1
  done
  fail "game $game did not say '$word' within a minute"
}
# The ranks game GAME showed after its last save.
last_list() {
  awk '/^list: / { if (done) { n = 0; done = 0 } line[n++] = substr($0, 7) }
       /^(saved|title)$/ { done = 1 }
       END { for (i = 0; i < n; i++) print line[i] }' <(said "$1")
}
holds() { grep -q "errors  $2\$" <<<"$1" || fail "$3 does not name $2: $1"; }

wait_for a title 1
wait_for b title 1
echo "play 7 2 Player A" >&3
wait_for a saved 1
echo "play 6 0 Player B" >&4
wait_for b saved 1
list=$(last_list b)
holds "$list" "Player A" "game B's list"
holds "$list" "Player B" "game B's list"

echo "play 5 0 Player A again" >&3
wait_for a saved 2
list=$(last_list a)
for name in "Player A" "Player B" "Player A again"; do holds "$list" "$name" "game A's list"; done
file=$(tr -d '\r' <zandrevo.qwe)
for name in "Player A" "Player B" "Player A again"; do holds "$file" "$name" "zandrevo.qwe"; done
! { said a; said b; } | grep -q '^error:' || fail "an error box was shown"

echo quit >&3
echo quit >&4
for pid in "${pids[@]}"; do wait "$pid" || fail "a game ended with status $?"; done
pids=()
echo "two games: both keep each other's names"
