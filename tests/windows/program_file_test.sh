#!/usr/bin/env bash
# The zip's zandrevo.exe as Windows sees it: it imports only DLLs that come with Windows, and
# carries the game's icon with every picture of its icon file, its version information and a
# manifest that makes it per-monitor DPI aware.
# Usage: program_file_test.sh ZIP VERSION ICON_FILE
set -euo pipefail
zip=$1 version=$2 icon_file=$3
fail() { echo "FAIL: $*"; exit 1; }
for tool in unzip x86_64-w64-mingw32-objdump x86_64-w64-mingw32-windres strings; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -p "$zip" zandrevo/zandrevo.exe >"$work/zandrevo.exe" || fail "no zandrevo/zandrevo.exe in $zip"
exe=$work/zandrevo.exe

# DLLs of Windows itself (msvcrt.dll is the system's C library).
system_dlls=(advapi32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 setupapi shell32 user32 version winmm)
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no imports read"
for dll in $imports; do
  [[ " ${system_dlls[*]} " == *" ${dll%.dll} "* ]] || fail "zandrevo.exe imports $dll, which Windows does not bring"
done
echo "imports: $(echo $imports)"

x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$work/resources.rc" || fail "cannot read the resources"
icons=$(grep -c 'RT_ICON \*/$' "$work/resources.rc" || true)
pictures=$(od -An -tu2 -j4 -N2 "$icon_file" | tr -d ' ')
(( icons == pictures )) || fail "$icons icon pictures, not the $pictures of $icon_file"
grep -q 'RT_GROUP_ICON' "$work/resources.rc" || fail "no icon group"
strings -el "$exe" | grep -qx "$version" || fail "no version $version in the version information"
strings -el "$exe" | grep -qx "Zandrevo" || fail "no product name in the version information"
strings "$exe" | grep -q '<dpiAwareness[^>]*>PerMonitorV2' || fail "the manifest does not ask for per-monitor DPI awareness"
echo "icon: $icons pictures; version $version; manifest per-monitor DPI aware"
echo "1 passed, 0 failed"
