#!/usr/bin/env bash
# End-to-end: files dragged from another program and let go over the main
# window, a fast pen stroke in the icon maker, and where the icon maker opens.
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE_PID=

# A window at the bottom right of the screen that offers what it is given to
# drag, as a file manager does (see drag_source.py); it logs what the window
# under the pointer answers and how the drag ended.
start_source() { # name, then "files PATH..." or "text TEXT"
    SOURCE_LOG=$TMP/$1.log
    shift
    /usr/bin/python3 "$HERE/drag_source.py" 1140 860 "$@" >"$SOURCE_LOG" 2>>"$TMP/source.err" &
    SOURCE_PID=$!
    for _ in $(seq 100); do grep -q ready "$SOURCE_LOG" 2>/dev/null && break; sleep 0.1; done
    sleep 0.5
}
stop_source() {
    [ -n "$SOURCE_PID" ] && kill "$SOURCE_PID" 2>/dev/null && wait "$SOURCE_PID" 2>/dev/null
    SOURCE_PID=
}
# Presses on the source, moves through each point given (pausing so both
# sides can answer) and lets go at the last one; waits until the source
# knows how the drag ended.
drag_through() { # x y [x y ...]
    xdotool mousemove 1200 920 mousedown 1
    sleep 0.2
    xdotool mousemove 1190 910
    sleep 0.2
    xdotool mousemove 1170 890
    sleep 0.3
    while [ $# -ge 2 ]; do
        xdotool mousemove "$1" "$2"
        sleep 0.4
        xdotool mousemove $(($1 + 1)) "$2"
        sleep 0.4
        shift 2
    done
    xdotool mouseup 1
    for _ in $(seq 50); do grep -qE '^(dropped|refused)$' "$SOURCE_LOG" && break; sleep 0.1; done
    sleep 0.5
}
ended() { grep -E '^(dropped|refused)$' "$SOURCE_LOG" | tail -1; }
# What the windows under the pointer answered, in order, once it had left
# the source window: the last answer at each place (the one before may be
# the answer for the place before, not yet renewed).
answers() {
    awk '$1 == "status" && ($3 < 1140 || $4 < 860) {
             at = $3 "," $4; if (!(at in last)) order[n++] = at; last[at] = $2 }
         END { for (i = 0; i < n; i++) print last[order[i]] }' "$SOURCE_LOG" | uniq | tr '\n' ' ' | sed 's/ $//'
}

start_app || { bad "the main window opens"; finish; exit 1; }

# The map's top-left on the screen, from the cell cursor at cell (0, 0).
map_origin() {
    local box
    box=$(cursor_box "$1")
    MX=${box#*+}; MX=$((225 + ${MX%+*})); MY=$((73 + ${box##*+}))
}

# ---------------------------------------------------------------- the map
convert -size 200x150 xc:'#3366CC' "$TMP/out/map.png"
printf 'just text\n' >"$TMP/out/notes.txt"
shot before-drops
map_origin before-drops
before=$(pixel before-drops $((MX + 40)) $((MY + 40)))

for kind in text two-files text-file; do
    case $kind in
    text) start_source refused-$kind text "$TMP/out/map.png" ;;
    two-files) start_source refused-$kind files "$TMP/out/map.png" "$TMP/out/map.png" ;;
    text-file) start_source refused-$kind files "$TMP/out/notes.txt" ;;
    esac
    drag_through 700 600 650 550
    stop_source
    got=$(settled_pixel refused-$kind $((MX + 40)) $((MY + 40)) "$before")
    check "dragged $kind over the map is refused ($(answers), $(ended)) and the map stays ($got)" \
        "[ '$(answers)' = none ] && [ '$(ended)' = refused ] && [ '$got' = '$before' ]"
done
check "no box came up for the refused drops" "[ \$(windows '^Rimbo８\$' | wc -l) = 1 ]"

start_source map files "$TMP/out/map.png"
drag_through 700 600 650 550
stop_source
sleep 1
shot dropped-map
map_origin dropped-map
opened=$(pixel dropped-map $((MX + 40)) $((MY + 40)))
margin=$(pixel dropped-map $((MX + 210)) $((MY + 40)))
outside=$(pixel dropped-map $((MX + 230)) $((MY + 40)))
check "a PNG let go over the map frame is taken ($(answers), $(ended))" "[ '$(answers)' = copy ] && [ '$(ended)' = dropped ]"
check "it opens as the map, 224 pixels wide with a white margin ($opened, $margin, then $outside)" \
    "[ '$opened' = 3366CC ] && [ '$margin' = FFFFFF ] && [ '$outside' != FFFFFF ] && [ '$outside' != 3366CC ]"

# ---------------------------------------------------------------- a user slot
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1   # the tab of the user icon area
sleep 0.5
shot user-tab
UY=$(user_area_y user-tab)
UY=${UY:-128}
convert -size 64x48 xc:'#1E8C50' "$TMP/out/slot.bmp"
start_source slot files "$TMP/out/slot.bmp"
# Over an icon of the sheet first (refused), then onto slot 3.
drag_through $((8 + 3 * 32 + 16)) $((UY - 16)) $((8 + 3 * 32 + 16)) $((UY + 16))
stop_source
slot=$(settled_pixel dropped-slot $((8 + 3 * 32 + 16)) $((UY + 16)) 1E8C50)
check "over a sheet icon the drag is refused, over a user slot taken ($(answers), $(ended))" \
    "[ '$(answers)' = 'none copy' ] && [ '$(ended)' = dropped ]"
check "the BMP is registered into slot 3 ($slot)" \
    "[ '$slot' = 1E8C50 ] && compare -metric AE -size 32x32 xc:'#1E8C50' 'bmp:$XDG_DATA_HOME/kelvexa6/vexaUserIcon03' null: 2>/dev/null"
check "nothing else was registered" "[ \"\$(ls '$XDG_DATA_HOME/kelvexa6' | grep -c vexaUserIcon)\" = 1 ]"

# ---------------------------------------------------------------- a fast pen stroke
if open_icon_maker 1; then ok "the icon maker opens"; else bad "the icon maker opens"; fi
# One move from column 2 to column 28, rising 9 rows: one event, far apart.
xdotool mousemove $(cell 2 20) mousedown 1
sleep 0.2
xdotool mousemove $(cell 28 11)
sleep 0.2
xdotool mouseup 1
sleep 0.5
shot stroke
# The real-size icon: one black pixel in every column of the stroke.
columns=$(convert "$TMP/stroke.png" -crop 32x32+$((IX + 440))+$((IY + 192)) +repage txt:- 2>/dev/null |
    awk -F'[,: ]+' '/#000000/ { n[$1]++ } END { for (c = 2; c <= 28; c++) printf "%d", (c in n) ? n[c] : 0 }')
black=$(convert "$TMP/stroke.png" -crop 32x32+$((IX + 440))+$((IY + 192)) +repage -fill white +opaque black \
    -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
check "one fast move of the pen draws a stroke without gaps ($black pixels; per column $columns)" \
    "[ '$columns' = '$(printf '1%.0s' $(seq 27))' ] && [ '$black' = 27 ]"
# A logout while the icon maker is open still ends the program.
kill "$APP_PID" 2>/dev/null
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
check "SIGTERM with the icon maker open ends the program" "! kill -0 $APP_PID 2>/dev/null"
kill -9 "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=

# ---------------------------------------------------------------- the icon maker's place
# With a window manager that frames windows, the icon maker's frame stands
# centred on the 1280 x 1000 screen.
# A window's client area on the screen (xdotool's geometry counts the frame's
# offset twice once a window manager has reparented the window).
client_origin() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
openbox >/dev/null 2>&1 &
sleep 1
start_app || bad "the main window opens under a window manager"
read -r WX WY < <(client_origin "$MAIN")
xdotool mousemove $((WX + 8 + 2 * 48 + 24)) $((WY + 96)) click 1
sleep 0.5
shot wm-user-tab
UY=$(user_area_y wm-user-tab "$WX" "$WY")
xdotool mousemove $((WX + 8 + 16)) $((${UY:-128} + 16)) click 3
wait_for_menu
xdotool key Up Return
wait_for 'アイコン作成' 1
sleep 1
IM=$(xdotool search --onlyvisible --name 'アイコン作成' 2>/dev/null | head -1)
read -r X Y < <(client_origin "$IM")
eval "$(xdotool getwindowgeometry --shell "$IM" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
read -r fl fr ft fb < <(xprop -id "$IM" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
fl=${fl:-0}; fr=${fr:-0}; ft=${ft:-0}; fb=${fb:-0}
cx=$(((X - fl) + (WIDTH + fl + fr) / 2)); cy=$(((Y - ft) + (HEIGHT + ft + fb) / 2))
shot iconmaker-placed
check "the icon maker's frame is centred on the screen (centre $cx,$cy; client at $X,$Y; frame $fl $fr $ft $fb)" \
    "[ \$((cx - 640)) -ge -3 ] && [ \$((cx - 640)) -le 3 ] && [ \$((cy - 500)) -ge -3 ] && [ \$((cy - 500)) -le 3 ] && [ $ft -gt 0 ]"
# The user then drags it away by its title bar: it stays where it is put.
xdotool mousemove $((X + 60)) $((Y - ft / 2)) mousedown 1
for step in 20 40 60 80 100; do xdotool mousemove $((X + 60 + step)) $((Y - ft / 2 + step)); sleep 0.1; done
xdotool mouseup 1
sleep 1
read -r DX DY < <(client_origin "$IM")
check "a drag of its title bar moves the icon maker for good (client from $X,$Y to $DX,$DY)" \
    "[ \$((DX - X)) -ge 90 ] && [ \$((DY - Y)) -ge 90 ]"

finish
