#!/usr/bin/env bash
# The options menu of the real game in its own Xvfb at 1024 x 768: clicks on the game types, the
# digits in set-size and level mode, and both music pictures. After each click the screen area of
# the new choice's mark must show that mark's picture, and the mark it replaced must be gone.
# Usage: menu_marks_test.sh GAME PICTURES_DIR SOUND_LIBRARY ARTIFACTS_DIR MENU_BAR_TABLE
game=$1 pictures=$2 library=$3 artifacts=$4 table=$5
source "$(dirname "$0")/../lib.sh"

# "left top width height" of a menu picture, read from the menu bar's table.
place() {
  local found
  found=$(sed -n "s/^ *{\"$1\", *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\),.*/\1 \2 \3 \4/p" "$table")
  [ -n "$found" ] || fail "no menu picture $1 in $table"
  echo "$found"
}

# The picture file a check compares with. LevelStrip is the heading of the level picture, which
# no mark covers: it tells level mode from set-size mode.
picture_of() { if [ "$1" = LevelStrip ]; then echo "$work/LevelStrip.png"; else echo "$pictures/$1.bmp"; fi; }
screen_place() {
  local name=$1
  [ "$name" = LevelStrip ] && name=ImageLevelmeny
  read -r left top _ _ < <(place "$name")
  echo "$((menu_x + left)) $((menu_y + top))"
}

# A mark counts as gone once its area differs from it in at least half the pixels in which it
# differs from the plain menu picture beneath it.
declare -A gone_limit
limit_for() {
  if [ -z "${gone_limit[$1]:-}" ]; then
    local file left top size menu_left menu_top
    file=$(picture_of "$1")
    read -r left top < <(screen_place "$1")
    read -r menu_left menu_top _ _ < <(place Imagemeny)
    size=$(identify -format '%wx%h' "$file")
    convert "$pictures/Imagemeny.bmp" -crop "${size}+$((left - menu_x - menu_left))+$((top - menu_y - menu_top))" \
      +repage "$work/plain.png"
    gone_limit[$1]=$(( $(compare -metric AE "$file" "$work/plain.png" null: 2>&1 || true) / 2 ))
    (( gone_limit[$1] > 50 )) || fail "$1 hardly differs from the menu beneath it"
  fi
  echo "${gone_limit[$1]}"
}

shows_mark() { local x y; read -r x y < <(screen_place "$1"); shows "$(picture_of "$1")" "$x" "$y"; }
mark_gone() {
  local x y; read -r x y < <(screen_place "$1")
  (( $(differing "$(picture_of "$1")" "$x" "$y") >= $(limit_for "$1") ))
}

# Checks words: NAME must show, -NAME must be gone. The first check may take a while to appear.
expect() {
  local step=$1 first=1 word; shift
  for word in "$@"; do
    if [[ $word == -* ]]; then
      mark_gone "${word#-}" || fail "$step: ${word#-} still shows"
    elif (( first )); then
      wait_for "$step: $word" 30 shows_mark "$word"
    else
      shows_mark "$word" || fail "$step: $word does not show"
    fi
    first=0
  done
}

# A click in the middle of a menu picture's place.
click_picture() {
  local left top width height
  read -r left top width height < <(place "$1")
  click_menu $((left + width / 2)) $((top + height / 2))
}

start_xvfb
cp "$library" "$work/snd.sdl"
convert "$pictures/ImageLevelmeny.bmp" -crop 280x22+0+0 +repage "$work/LevelStrip.png"
start_game "$game" "$work"
wait_for "the main window" 30 xdotool search --onlyvisible --name '^Zandrevo$'
wait_for "the title screen" 30 shows "$pictures/Imagestart.bmp" $((menu_x + 786)) $((menu_y + 16))
expect "start" ImageOnePlayer Imagec2 ImageOnMusic -LevelStrip -Imageplayercomputer -Imageplayerplayer -Imagec3 \
  -ImageOffMusic
shot "00-start"

# Each step: the picture clicked, then what must show and (with -) what must be gone.
steps=(
  "Imagec3tom Imagec3 -Imagec2"
  "Imagec4tom Imagec4 -Imagec3"
  "Imagec5tom Imagec5 -Imagec4"
  "Imagec6tom Imagec6 -Imagec5"
  "Imagec7tom Imagec7 -Imagec6"
  "imagec2tom Imagec2 -Imagec7"
  "Imageplayerplayertom Imageplayerplayer Imagec2 -ImageOnePlayer -LevelStrip"
  "Imageplayercomputertom Imageplayercomputer LevelStrip Imagec1 -Imageplayerplayer -Imagec2"
  "imagec2tom Imagec2 LevelStrip -Imagec1"
  "Imagec3tom Imagec3 -Imagec2"
  "Imagec4tom Imagec4 -Imagec3"
  "Imagec5tom Imagec5 -Imagec4"
  "Imagec1tom Imagec1 -Imagec5"
  "Imagec4tom Imagec4 -Imagec1"
  "ImageOnePlayerTom ImageOnePlayer Imagec2 -Imageplayercomputer -LevelStrip -Imagec4 -Imagec1"
  "ImageOffMusicTom ImageOffMusic -ImageOnMusic"
  "ImageOffMusic ImageOnMusic -ImageOffMusic"
  "ImageOnMusic ImageOffMusic -ImageOnMusic"
  "ImageOnMusictom ImageOnMusic -ImageOffMusic"
)
n=0
for step in "${steps[@]}"; do
  n=$((n + 1))
  read -r -a words <<<"$step"
  click_picture "${words[0]}"
  expect "step $n, ${words[0]}" "${words[@]:1}"
  shot "$(printf '%02d' "$n")-${words[0]}"
done

click_menu 948 34
wait_for_exit 30 || fail "the game ended with status $?"
echo "1 passed, 0 failed"
