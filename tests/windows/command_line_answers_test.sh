#!/usr/bin/env bash
# What the Windows game answers on its command line, under Wine, beside the Linux game's answers:
# --version, --help and an unknown option (status 2 and the usage line). Each is seen on the
# console of the program that started the game, as a console's command line starts a program of
# the desktop (no output of its own: the game reaches its parent's console); each lands in the
# files cmd redirects the game's output to; and started with no console and no output at all, as
# from the Start menu, the game shows it in a message box that OK closes, with the same status.
# Usage: command_line_answers_test.sh PREFIX ZIP CONSOLE_STARTER LINUX_GAME ARTIFACTS_DIR
prefix=$1 zip=$2 starter=$3 linux_game=$4 artifacts=$5
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
rm -rf "$artifacts" && mkdir -p "$artifacts"

# A path of this machine as Windows programs under Wine name it.
windows_path() { local path=$1; echo "Z:${path//\//\\}"; }
# A text file's content without its CRs.
content() { tr -d '\r' <"$1"; }
box() { xdotool search --onlyvisible --name '^Zandrevo$' | head -1; }
box_height() { xwininfo -id "$(box)" | awk '/^ *Height/ {print $NF}'; }

start_xvfb
unpack_zip "$zip" "$work/unpacked"
game=$work/unpacked/zandrevo/zandrevo.exe
cp "$starter" "$work/console_starter.exe"

declare -A box_heights
for arguments in --version --help --no-such-option; do
  name=${arguments#--}
  want=0
  "$linux_game" $arguments >"$work/want.out" 2>"$work/want.err" || want=$?
  expected=0
  [ "$name" = no-such-option ] && expected=2
  (( want == expected )) || fail "the Linux game answers $arguments with status $want"
  [ -s "$work/want.out" ] || [ -s "$work/want.err" ] || fail "the Linux game says nothing to $arguments"

  # From a console: what the console shows once the game has ended.
  status=0
  wine "$work/console_starter.exe" "$(windows_path "$work/console.txt")" "$(windows_path "$game")" $arguments \
    </dev/null >"$work/starter.log" 2>&1 || status=$?
  cp "$work/console.txt" "$artifacts/console-$name.txt" 2>/dev/null || true
  (( status == want )) || fail "from a console, $arguments ended with status $status, not $want: $(cat "$work/starter.log")"
  [ "$(content "$work/console.txt")" = "$(cat "$work/want.out" "$work/want.err")" ] ||
    fail "the console shows for $arguments: $(cat "$work/console.txt")"

  # Through cmd, its output and errors redirected to files: the same bytes but for CR LF.
  status=0
  wine cmd /c "$(windows_path "$game")" $arguments </dev/null >"$work/cmd.out" 2>"$work/cmd.err" || status=$?
  (( status == want )) || fail "through cmd, $arguments ended with status $status, not $want"
  for stream in out err; do
    cmp -s <(content "$work/cmd.$stream") "$work/want.$stream" || fail "through cmd, $arguments wrote on std$stream:
$(cat "$work/cmd.$stream")"
  done

  # No console and no output: a message box, closed by OK (Enter).
  (exec wine start /wait /unix "$game" $arguments </dev/null >"$work/box.log" 2>&1) &
  game_pid=$!
  wait_for "the message box for $arguments" 60 box
  box_heights[$name]=$(box_height)
  shot "box-$name"
  xdotool key Return
  status=0
  wait_for_exit 30 || status=$?
  (( status == want )) || fail "with a message box, $arguments ended with status $status, not $want"
  [ ! -s "$work/box.log" ] || fail "without a console, $arguments wrote: $(cat "$work/box.log")"
done
# The box holds the text: the help's many lines make a taller box than the version's one.
(( box_heights[help] > box_heights[version] + 50 )) ||
  fail "the help's box is ${box_heights[help]} high, the version's ${box_heights[version]}"
echo "1 passed, 0 failed"
