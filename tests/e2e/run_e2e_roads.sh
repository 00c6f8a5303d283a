#!/usr/bin/env bash
# A road in one stroke with the real mouse and the real range menu: the map
# saved afterwards holds exactly the sheet's pieces, and one Ctrl+Z takes
# the whole road back.
source "$(dirname "$0")/lib.sh"
SHEET=$(dirname "$APP")/MA0.bmp

start_app
check "the editor starts" "[ -n '${MAIN:-}' ]"
shot start
box=$(cursor_box start)
mx=${box#*+}; mx=${mx%+*}; my=${box##*+}
mx=$((225 + mx)); my=$((73 + my))   # the map's top-left on the screen: the cursor starts there
save_as "$TMP/out/before.png"
check "the empty map is saved" "[ -s '$TMP/out/before.png' ]"

# Drag from cell (1, 1) to cell (4, 3), then the range menu's last entry.
xdotool mousemove $((mx + 32 + 5)) $((my + 32 + 5)) mousedown 1
xdotool mousemove $((mx + 2 * 32 + 20)) $((my + 2 * 32 + 20))
xdotool mousemove $((mx + 4 * 32 + 5)) $((my + 3 * 32 + 5)) mouseup 1
wait_for_menu
xdotool key Up Return   # 道路を引く, the last entry
sleep 0.5
shot road
save_as "$TMP/out/road.png"

# The same road put together from the sheet: straights along row 1, the
# curve from west to south in (4, 1), straights down column 4.
args=()
piece() { args+=( \( "$SHEET" -crop 32x32+$1+$2 +repage \) -geometry +$3+$4 -composite ); }
piece 0 0 32 32; piece 0 0 64 32; piece 0 0 96 32; piece 96 0 128 32; piece 0 32 128 64; piece 0 32 128 96
convert "$TMP/out/before.png" "${args[@]}" "$TMP/expected.png"
check "the saved map holds the L of street pieces, pixel for pixel" \
    "compare -metric AE '$TMP/out/road.png' '$TMP/expected.png' null: 2>/dev/null"

# One undo: the map as before the stroke.
xdotool key ctrl+z
sleep 0.5
save_as "$TMP/out/undone.png"
check "one Ctrl+Z takes the whole road back" \
    "compare -metric AE '$TMP/out/undone.png' '$TMP/out/before.png' null: 2>/dev/null"
close_app
finish
