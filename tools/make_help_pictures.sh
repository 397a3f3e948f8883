#!/usr/bin/env bash
# Makes the pictures of the help pages, resources/help/images/*.png, from real screens of the program.
#
# The two desktop checks that draw a boundary and edit a layout already drive the program on a virtual
# display and can save the screen of every step; this runs them, cuts the parts the help pages show
# out of those screens and numbers the parts of the main window. Run it after a build, from anywhere:
#
#     tools/make_help_pictures.sh [BUILD_FOLDER]
#
# Needs xvfb-run and xdotool (for the checks) and ImageMagick's convert. The pictures are kept to a
# few colours so that each stays small; look them over before committing them, as the fill is random
# and a new run may lay different pavers.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="$here/../resources/help/images"
bin="$build/bin"

for tool in xvfb-run xdotool convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make_help_pictures: $tool is missing" >&2; exit 2; }
done
for program in tessaly tessaly_boundary_check tessaly_editing_check; do
    [ -x "$bin/$program" ] || { echo "make_help_pictures: build $bin/$program first" >&2; exit 2; }
done

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
for check in tessaly_boundary_check tessaly_editing_check; do
    TESSALY_CHECK_SHOTS="$shots" xvfb-run -a -s '-screen 0 1280x1024x24' "$bin/$check" "$bin/tessaly" \
        >"$shots/$check.log" 2>&1 || { cat "$shots/$check.log" >&2; echo "make_help_pictures: $check failed" >&2; exit 1; }
done
mkdir -p "$out"

# The main window stands at the top left of the screen: 808 x 578 pixels; its drawing below the top strip.
window=808x578+0+0
drawing=608x456+196+92

# cut SHOT AREA NAME [extra convert options]
cut() {
    local shot="$1" area="$2" name="$3"
    shift 3
    convert "$shots/$shot.png" -crop "$area" +repage "$@" -dither None -colors 48 -strip "PNG8:$out/$name.png"
    echo "$out/$name.png: $(stat -c %s "$out/$name.png") bytes"
}

# A red disc with a white number on each part of the main window, in the order the page lists them.
marks=()
mark() {
    local number="$1" x="$2" y="$3"
    marks+=(-fill '#d01010' -stroke white -strokewidth 2 -draw "circle $x,$y $((x + 11)),$y")
    marks+=(-stroke none -fill white -font DejaVu-Sans-Bold -pointsize 14
            -draw "text $((x - 4 - (${#number} - 1) * 4)),$((y + 5)) '$number'")
}
mark 1 188 32
mark 2 178 96
mark 3 178 184
mark 4 178 252
mark 5 368 30
mark 6 584 30
mark 7 700 44
mark 8 232 124
mark 9 404 566

cut BoundaryCheck-10-layout "$window" main-window "${marks[@]}"
cut EditingCheck-9-box-excluded 450x456+196+92 grid-cells
cut BoundaryCheck-3-freeform 690x122+515+326 perimeter-popup
cut BoundaryCheck-5-corners "$drawing" freeform-drawing
cut BoundaryCheck-8-outside-cleared "$drawing" freeform-cleared
cut EditingCheck-3-two-highlighted 450x456+196+92 highlighted-pavers
cut EditingCheck-4-popup 480x322+196+190 paver-popup
