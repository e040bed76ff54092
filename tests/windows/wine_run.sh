#!/usr/bin/env bash
# Runs a real-window test of the Linux game with the Windows game in its place: the zip is
# unpacked, and the test's GAME argument, written @GAME@, becomes a command that starts the
# unpacked zandrevo.exe with Wine in the folder it is run in. With --without-sound-library the
# program's folder holds no "snd.sdl". Wine's server in the prefix ends with the test.
# Usage: wine_run.sh PREFIX ZIP [--without-sound-library] SCRIPT ARGUMENT...
set -euo pipefail
prefix=$1 zip=$2
shift 2
without_library=0
if [ "${1:-}" = --without-sound-library ]; then
  without_library=1
  shift
fi
script=$1
shift
for tool in wine wineserver unzip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
[ -f "$prefix/system.reg" ] || { echo "FAIL: no Wine prefix at $prefix"; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

unpacked=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked" || { echo "FAIL: cannot unpack $zip"; exit 1; }
(( without_library )) && rm "$unpacked/zandrevo/snd.sdl"
cat >"$unpacked/zandrevo.sh" <<GAME
#!/bin/sh
exec wine "$unpacked/zandrevo/zandrevo.exe" "\$@"
GAME
chmod +x "$unpacked/zandrevo.sh"

arguments=()
for argument in "$@"; do arguments+=("${argument//@GAME@/$unpacked/zandrevo.sh}"); done
"$script" "${arguments[@]}"
