#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, once: a new prefix takes Wine some seconds and
# hundreds of megabytes. No display is needed; the browser and .NET installers stay away.
# Usage: make_prefix.sh PREFIX
set -euo pipefail
prefix=$1
command -v wine >/dev/null || { echo "FAIL: wine is not installed (scripts/install-deps installs it)"; exit 1; }
# What the prefix is made with; a prefix made otherwise is made anew.
made_with="unmanaged windows"
if [ -f "$prefix/system.reg" ] && [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$made_with" ]; then
  echo "the prefix is there"
  exit 0
fi
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
wine wineboot --init || { echo "FAIL: wineboot could not make $prefix"; exit 1; }
# Wine waits up to a second for a window manager each time a window it leaves to one is hidden;
# the tests' X servers have none, so Wine manages the windows itself, as Windows does.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null ||
  { echo "FAIL: cannot set Wine's window handling"; exit 1; }
timeout 120 wineserver -w || { echo "FAIL: Wine's server did not end after making the prefix"; exit 1; }
[ -f "$prefix/system.reg" ] || { echo "FAIL: $prefix has no registry"; exit 1; }
echo "$made_with" >"$prefix/.complete"
echo "the prefix is made"
