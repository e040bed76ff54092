#!/usr/bin/env bash
# Lays the drawn pictures out as the game shows them, for looking at: the 50 faces (in colour,
# in grey and as seen with deuteranopia, protanopia and tritanopia, each alone and all in
# faces-review.png), the menu bar in several states, the title screen, the board with cards, and
# the rest. Given the build folder too, it also keeps the real title and board screens the game's
# render tests draw (screen-title.png, screen-board.png). Needs ImageMagick.
#   assets/art/make-contact-sheets.sh PICTURE_FOLDER OUTPUT_FOLDER [BUILD_FOLDER]
set -euo pipefail
P=${1:?picture folder}
OUT=${2:?output folder}
BUILD=${3:-}
mkdir -p "$OUT"
IM=/usr/bin/convert
MONTAGE=/usr/bin/montage
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Faces, numbered as their slots Rb1 .. Rb50, on the board's green.
faces=()
for n in $(seq 1 50); do faces+=(-label "Rb$n" "$P/Rb$n.bmp"); done
$MONTAGE -font DejaVu-Sans -pointsize 13 -fill '#e8e0c8' "${faces[@]}" -tile 10x5 -geometry 200x120+4+4 \
  -background '#123424' "$OUT/faces.png"
$IM "$OUT/faces.png" -colorspace Gray "$OUT/faces-grey.png"
# Colour-vision deficiencies at full severity (Machado, Oliveira and Fernandes 2009), applied in
# linear light: the same matrices the face distinctness test uses.
declare -A deficiency=(
  [deuteranopia]="0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881"
  [protanopia]="0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998"
  [tritanopia]="1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900"
)
review=()
for kind in colour grey deuteranopia protanopia tritanopia; do
  case $kind in
    colour) sheet="$OUT/faces.png" ;;
    grey) sheet="$OUT/faces-grey.png" ;;
    *) sheet="$OUT/faces-$kind.png"
       $IM "$OUT/faces.png" -colorspace RGB -color-matrix "${deficiency[$kind]}" -colorspace sRGB "$sheet" ;;
  esac
  $IM "$sheet" -background '#222' -fill white -font DejaVu-Sans-Bold -pointsize 22 label:"$kind" +swap \
    -gravity west -append "$TMP/review-$kind.png"
  review+=("$TMP/review-$kind.png")
done
$IM "${review[@]}" -background '#222' -splice 0x10 -append "$OUT/faces-review.png"

# The menu-bar panel (1000 x 52, black) with the bar one pixel down and pictures at their places.
panel() {  # OUTPUT [SLOT X Y]...
  local out=$1; shift
  local args=(-size 1000x52 xc:black "$P/Imagemeny.bmp" -geometry +0+1 -composite)
  while [ $# -gt 0 ]; do args+=("$P/$1.bmp" -geometry "+$2+$3" -composite); shift 3; done
  $IM "${args[@]}" "$out"
}
commands="Imagestart 786 16 Imagehigh 836 19 Imagequit 929 18"
panel "$TMP/m0.png"
panel "$TMP/m1.png" ImageOnePlayer 24 30 Imagec2 394 30 ImageOnMusic 679 29 $commands
panel "$TMP/m2.png" ImageLevelmeny 355 4 Imageplayercomputer 98 29 Imagec3 407 30 ImageOffMusic 707 30 $commands
panel "$TMP/m3.png" Imageplayerplayer 223 29 Imagec7 460 29 ImageOnMusic 679 29 $commands
panel "$TMP/m4.png" ImageLevelmeny 355 4 Imageplayercomputer 98 29 Imagec1 381 30 ImageOnMusic 679 29 $commands
panel "$TMP/m5.png" ImageOnePlayer 24 30 Imagec5 433 30 ImageOffMusic 707 30 $commands
$IM "$TMP"/m[0-5].png -background '#444' -splice 0x6 -append "$OUT/menu-states.png"
$IM "$OUT/menu-states.png" -crop 500x+0+0 +repage -scale 200% "$OUT/menu-states-left-2x.png"
$IM "$OUT/menu-states.png" -crop 500x+500+0 +repage -scale 200% "$OUT/menu-states-right-2x.png"

# The title screen in a 1200 x 800 window: decoration beneath the panels, the title screen, its
# white frame at 698,120 holding a face, and the menu bar 43 above it, lying over it.
$IM -size 1200x800 xc:black \
  \( "$P/imageanim.gif[0]" \) -geometry +50+75 -composite \
  -fill black -draw "rectangle 100,200 1099,752" \
  "$P/StorBild1.bmp" -geometry +100+200 -composite \
  -fill white -draw "rectangle 798,320 997,439" \
  "$P/Rb7.bmp" -geometry +798+320 -composite \
  "$TMP/m1.png" -geometry +100+157 -composite \
  "$OUT/title-screen.png"

# The board during a game: backs on every card place, three cards turned (drawn 2 px in), the
# menu button with its see-through colour left out, and the end-of-game arrow.
$IM "$P/Imagemenu.bmp" -transparent '#FF00FF' "$TMP/menu.png"
places="640,310 240,20 676,192 143,32 790,64 13,197 56,296 400,96 488,48 112,272 640,104 26,137 160,116 572,384
280,280 488,304 304,128 208,216 384,232 733,392 410,376 710,24 795,184 785,328 6,392 472,192 178,379 776,248"
stack=(2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28)
args=(-size 1000x537 xc:black "$P/Bakgrund2.bmp" -geometry +0+0 -composite "$TMP/menu.png" -geometry +928+1 -composite)
read -ra xy <<< "$(echo $places)"
for order in "${stack[@]}"; do
  pos=${xy[$((order - 1))]}
  x=${pos%,*}; y=${pos#*,}
  case $order in
    8)  args+=(\( "$P/Rb12.bmp" -resize 196x116! -bordercolor '#d0d0d0' -border 2 \) -geometry "+$x+$y" -composite) ;;
    19) args+=(\( "$P/Rb12.bmp" -resize 196x116! -bordercolor '#d0d0d0' -border 2 \) -geometry "+$x+$y" -composite) ;;
    *)  args+=("$P/Back.bmp" -geometry "+$x+$y" -composite) ;;
  esac
done
$IM "${args[@]}" "$OUT/board.png"
$IM -size 1000x537 xc:black \( "$TMP/menu.png" \) -geometry +928+1 -composite \
  \( "$P/Imagepil.gif" -coalesce -delete 0-9 \) -geometry +941+34 -composite \
  -crop 200x260+800+0 +repage "$TMP/end.png"

# The high-score panel with its black list and OK panels laid on.
$IM "$P/Imagehighscoreback.bmp" -fill black -draw "rectangle 104,56 416,206" -draw "rectangle 126,235 391,272" \
  "$P/Imageok.bmp" -geometry +225+241 -composite "$TMP/high.png"

# The rest, each at its own size.
$IM "$P/Splash.bmp" -crop 292x146+0+0 +repage "$TMP/splash.png"
$IM "$P/Icon.bmp" -scale 400% "$TMP/icon.png"
$IM "$P/Imagenoise.gif" -coalesce "$TMP/noise-%02d.png"
$IM "$P/Imagepil.gif" -coalesce -background black -alpha remove -alpha off "$TMP/pil-%02d.png"
$IM "$P/imageanim.gif" -coalesce -background black -alpha remove -alpha off "$TMP/anim-%03d.png"
$MONTAGE "$P/Back.bmp" "$TMP/splash.png" "$TMP/high.png" "$TMP/end.png" "$TMP/icon.png" \
  "$P/Imageok.bmp" "$TMP/menu.png" -tile 7x1 -geometry +6+6 -background '#555' "$TMP/stills.png"
$MONTAGE "$TMP"/noise-0[0-4].png "$TMP"/anim-000.png "$TMP"/anim-050.png "$TMP"/anim-100.png \
  -tile 8x1 -geometry +4+4 -background '#555' "$TMP/anims.png"
$MONTAGE "$TMP"/pil-*.png -tile 11x1 -geometry +3+3 -background '#555' "$TMP/pil.png"
$IM "$TMP/stills.png" "$TMP/anims.png" "$TMP/pil.png" -background '#555' -gravity west -append "$OUT/other-pictures.png"
# The real screens: the render tests draw the game's own window with these pictures.
if [ -n "$BUILD" ]; then
  (cd "$BUILD" && ZANDREVO_KEEP_SCREENS=1 ./tests/platform/platform_tests \
    --gtest_filter='Render.TheMenuBarMarks*:Render.ATurnedCardsPictureMeetsItsBevelsAllRound' > /dev/null)
  cp "$BUILD/test-artifacts/TheMenuBarMarksOnePlayerTwoCardsAndMusicOnAtTheirPlaces.png" "$OUT/screen-title.png"
  cp "$BUILD/test-artifacts/ATurnedCardsPictureMeetsItsBevelsAllRound.png" "$OUT/screen-board.png"
fi
echo "contact sheets in $OUT"
