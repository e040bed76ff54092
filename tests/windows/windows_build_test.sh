#!/usr/bin/env bash
# The Windows tests run what `make windows` built: without it they fail, and say so.
# Usage: windows_build_test.sh FILE...
set -euo pipefail
for file in "$@"; do
  [ -f "$file" ] || { echo "FAIL: $file is missing: run 'make windows' before the Windows tests"; exit 1; }
done
echo "the Windows build is there"
