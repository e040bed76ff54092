# Desktops for the real-window tests: Xorg with the dummy driver and the monitors a test asks
# for, a window manager with a task bar, and what the game's main window looks like on them.
# Source after lib.sh.
for tool in Xorg xrandr icewm wmctrl xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done

# start_xorg: an X server whose monitors xrandr can change, with one output DUMMY0 at 1920 x 1080.
# Xorg takes a configuration from a test's own folder only when run by root.
start_xorg() {
  mkdir -p "$artifacts"
  [ "$(id -u)" -eq 0 ] || fail "Xorg with the dummy driver takes our configuration only from root"
  cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080" "1280x1024"
  EndSubSection
EndSection
CONF
  # -noreset, as for Xvfb: a server that resets when its last client leaves refuses the next.
  Xorg -config "$work/xorg.conf" -noreset -nolisten tcp -logfile "$work/xorg.log" -displayfd 3 \
    3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_for "Xorg" 60 test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  wait_for "Xorg to answer" 30 xdpyinfo
}

# start_icewm: the window manager with its task bar along the bottom of the primary monitor.
start_icewm() {
  mkdir -p "$work/home"
  HOME=$work/home icewm >"$work/icewm.log" 2>&1 &
  helper_pids+=($!)
  wait_for "icewm's task bar" 30 xdotool search --onlyvisible --name '^TaskBar$'
}

main_window() { xdotool search --onlyvisible --name '^Zandrevo$' | head -1; }
# "X Y W H" of the main window on the screen, its frame left out.
main_geometry() {
  local w
  w=$(main_window) && [ -n "$w" ] || return 1
  xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
main_at() { [ "$(main_geometry)" = "$*" ]; }
# The task bar's place on the screen: "X Y W H".
task_bar() {
  xwininfo -id "$(xdotool search --onlyvisible --name '^TaskBar$' | head -1)" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width/ {w=$NF} /^ *Height/ {h=$NF}
    END {print x, y, w, h}'
}
