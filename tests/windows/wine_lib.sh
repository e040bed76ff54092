# Shared steps of the tests that run the Windows game under Wine, on top of ../e2e/lib.sh (its
# own Xvfb, waiting, screenshots, screen comparisons). The Wine prefix is made once for the
# suite (make_prefix.sh) and used by one test at a time; each test ends Wine's server in it.
# A test sets `prefix` and `artifacts`, sources ../e2e/lib.sh and then this file.
for tool in wine wineserver unzip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
[ -f "$prefix/system.reg" ] || { echo "FAIL: no Wine prefix at $prefix"; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The player's folders in the prefix: the drive C: and the user's %APPDATA% (Wine names the
# user's folder after the account it runs in).
drive_c=$prefix/drive_c
appdata=$drive_c/users/$(id -un)/AppData/Roaming

# A Windows program under Wine does not end on SIGTERM: the games are killed, and Wine's server
# in the prefix ends with them, so the next test starts its own on its own display.
extra_pids=()
wine_cleanup() {
  local pid
  for pid in "$game_pid" "${extra_pids[@]}"; do [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; done
  game_pid=""
  wineserver -k 2>/dev/null || true
  cleanup
}
trap wine_cleanup EXIT

# unpack_zip ZIP FOLDER: the zip's folder zandrevo/ inside FOLDER.
unpack_zip() { unzip -q "$1" -d "$2" || fail "cannot unpack $1"; }

# start_wine_game FOLDER PROGRAM [ARGUMENT...]: runs the Windows program in FOLDER, as a player
# would start it there, with Wine; returns once its splash window shows. SDL_AUDIODRIVER and
# the caller's environment pass on.
start_wine_game() {
  local folder=$1 program=$2
  shift 2
  (cd "$folder" && exec env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" wine "$program" "$@" >>"$work/game.log" 2>&1) &
  game_pid=$!
  wait_for_splash 60
}

# Waits until Wine's server in the prefix has ended (the game quit, its services went).
wait_for_wine_to_end() { timeout 60 wineserver -w || fail "Wine's server did not end"; }
