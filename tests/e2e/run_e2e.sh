#!/usr/bin/env bash
# End-to-end: the built program in a real X window, driven as a user and
# another program would drive it.
source "$(dirname "$0")/lib.sh"

# The program prints on a scheduler of this test's own, never the machine's.
if ! start_cups kelvexa-e2e; then
    echo "FAIL: the private print scheduler starts"
    exit 1
fi

"$APP" >"$TMP/app.log" 2>&1 &
APP_PID=$!
if wait_for '^Rimbo８$' 1; then ok "the window titled Rimbo８ opens"; else bad "the window titled Rimbo８ opens"; exit 1; fi
MAIN=$(windows '^Rimbo８$' | head -1)
sleep 1

shot start
before=$(cursor_box start)
"$APP" --send-keys 39_0
check "--send-keys 39_0 returns 0" "[ $? = 0 ]"
shot right
after=$(cursor_box right)
bx=${before#*+}; bx=${bx%+*}; ax=${after#*+}; ax=${ax%+*}
check "Right moves the cursor one cell ($before -> $after)" "[ -n '$bx' ] && [ $((ax - bx)) = 32 ]"

# Nothing to undo: the editor answers with a message box, and the sender
# returns only once the box is closed.
"$APP" --send-keys 90_2 &
SENDER=$!
if wait_for '^Rimbo８$' 2; then
    ok "Ctrl+Z with nothing to undo shows a message"
    shot undo-message
    BOX=$(windows '^Rimbo８$' | grep -v "^$MAIN$" | head -1)
    sleep 0.5
    xdotool windowfocus "$BOX" 2>/dev/null
    xdotool key --window "$BOX" Return 2>/dev/null || true
    xdotool key Return
else
    bad "Ctrl+Z with nothing to undo shows a message"
fi
wait "$SENDER"
check "the sender returns once the box is closed" "[ $? = 0 ]"

# Enter places the selected icon (the first road piece) into the cursor cell.
"$APP" --send-keys 13_0
sleep 0.3
shot placed
box=$(cursor_box placed)
cx=${box#*+}; cx=${cx%+*}; cy=${box##*+}
road=$(convert "$(dirname "$APP")/MA0.bmp" -format '%[hex:p{16,16}]' info: 2>/dev/null)
colour=$(settled_pixel placed $((225 + cx + 16)) $((73 + cy + 16)) "$road")
check "Enter places the first road piece (cell centre $colour, road $road)" "[ -n '$colour' ] && [ '$colour' = '$road' ]"

# Copy the cell through the system clipboard and paste it one cell down.
"$APP" --send-keys 67_2 && "$APP" --send-keys 40_0 && "$APP" --send-keys 86_2
pasted=$(settled_pixel pasted $((225 + cx + 16)) $((73 + cy + 32 + 16)) "$road")
check "Ctrl+C, Down, Ctrl+V copies the cell through the clipboard ($pasted)" "[ '$pasted' = '$road' ]"
"$APP" --send-keys 90_2
undone=$(settled_pixel undone $((225 + cx + 16)) $((73 + cy + 32 + 16)) FFFFFF)
check "Ctrl+Z takes the paste back ($undone)" "[ '$undone' = FFFFFF ]"

# Drag a range with the real mouse; the range menu opens at the pointer and
# its first entry tiles the selected icon over the range.
mx=$((225 + cx - 32)); my=$((73 + cy))   # the map's top-left on the screen
xdotool mousemove $((mx + 3 * 32 + 5)) $((my + 3 * 32 + 5)) mousedown 1
xdotool mousemove $((mx + 4 * 32 + 5)) $((my + 3 * 32 + 20))
xdotool mousemove $((mx + 5 * 32 + 5)) $((my + 4 * 32 + 5)) mouseup 1
# The menu is a second visible window of the program.
wait_for_menu
xdotool key Down Return
sleep 0.5
shot tiled
t1=$(pixel tiled $((mx + 3 * 32 + 16)) $((my + 3 * 32 + 16)))
t2=$(pixel tiled $((mx + 5 * 32 + 16)) $((my + 4 * 32 + 16)))
t3=$(pixel tiled $((mx + 6 * 32 + 16)) $((my + 4 * 32 + 16)))
check "a mouse drag and the range menu tile the range ($t1 $t2, outside $t3)" "[ '$t1' = '$road' ] && [ '$t2' = '$road' ] && [ '$t3' = FFFFFF ]"

# Save through the toolbar's dialog.
xdotool mousemove 144 40 click 1
if wait_for 'Save|保存' 1; then
    DLG=$(windows 'Save|保存' | head -1)
    xdotool windowfocus "$DLG" 2>/dev/null
    sleep 0.5
    xdotool type --delay 10 "$TMP/out/map.png"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$TMP/out/map.png" ] && break; sleep 0.2; done
fi
check "the save dialog writes a PNG that pngcheck accepts" "pngcheck -q '$TMP/out/map.png' >/dev/null 2>&1"
check "the saved map is 320 x 256" "[ \"\$(identify -format %wx%h '$TMP/out/map.png' 2>/dev/null)\" = 320x256 ]"

# Saving again under the same name asks first; Esc answers No. The save
# dialog and the question are kept as pictures for a look at their wording.
before=$(md5sum <"$TMP/out/map.png")
xdotool mousemove 144 40 click 1
if wait_for '保存' 1; then
    DLG=$(windows '保存' | head -1)
    xdotool windowfocus "$DLG" 2>/dev/null
    sleep 0.5
    shot save-dialog
    xdotool type --delay 10 "$TMP/out/map.png"
    xdotool key Return
fi
asked=no
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name '^名前を付けて保存$' 2>/dev/null | wc -l)" -ge 1 ] && { asked=yes; break; }
    sleep 0.1
done
sleep 0.5
shot overwrite-question
xdotool key Escape
sleep 0.5
check "saving over map.png asks first" "[ $asked = yes ]"
check "answering No leaves the file as it was" "[ \"\$(md5sum <'$TMP/out/map.png')\" = '$before' ]"
check "the question is gone after No" "[ \"\$(xdotool search --onlyvisible --name '^名前を付けて保存$' 2>/dev/null | wc -l)\" = 0 ]"

# Print through the toolbar: two copies, landscape, on the private queue.
xdotool mousemove 256 40 click 1
if wait_for '^印刷$' 1; then
    PRT=$(windows '^印刷$' | head -1)
    xdotool windowfocus "$PRT" 2>/dev/null
    sleep 0.5
    # From "印刷開始" back to the copies, then the paper; Enter prints.
    xdotool key shift+Tab ctrl+a 2 shift+Tab Down Return
    for _ in $(seq 100); do ls "$TMP/cups/out/kelvexa-e2e/"job-*.pdf >/dev/null 2>&1 && break; sleep 0.2; done
fi
JOB=$(ls "$TMP/cups/out/kelvexa-e2e/"job-*.pdf 2>/dev/null | head -1)
info=$(pdfinfo "$JOB" 2>/dev/null)
pages=$(echo "$info" | sed -n 's/^Pages: *//p')
size=$(echo "$info" | sed -n 's/^Page size: *//p')
check "the print button sends one job of two pages ($pages)" "[ '$pages' = 2 ]"
check "on A4 landscape ($size)" "echo '$size' | grep -q '^842 x 595 pts (A4)'"

# Drags a range on the map from one cell to another (column row column row)
# and waits for the range menu.
drag_range() {
    xdotool mousemove $((mx + 32 * $1 + 5)) $((my + 32 * $2 + 5)) mousedown 1
    xdotool mousemove $((mx + 32 * $1 + 20)) $((my + 32 * $2 + 20))
    xdotool mousemove $((mx + 32 * $3 + 5)) $((my + 32 * $4 + 5)) mouseup 1
    wait_for_menu
}
saved() { convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null; }

# A circle of width 3 over a range of 5 x 3 cells: through the centres of the
# outer cells, radii 64 and 32 round the range's middle (112, 80).
drag_range 1 1 5 3
xdotool key Down Down Down Down Down Down Down Down Down Down Down Return   # 円を描く
if wait_for '（円を描く）' 1; then
    ok "the circle entry opens the line dialog"
    # Keys go to the dialog only once it has the focus; under load that
    # can come later than the window.
    xdotool windowfocus "$(windows '（円を描く）' | head -1)" 2>/dev/null
    sleep 0.5
    shot line-dialog
    xdotool key Down Return   # the next width: 3 pixels
else
    bad "the circle entry opens the line dialog"
fi
sleep 0.5
save_as "$TMP/out/circle.png"
c=""
for p in "48 80" "176 80" "112 47" "112 49" "47 80"; do c="$c $(saved "$TMP/out/circle.png" $p)"; done
inside=$(saved "$TMP/out/circle.png" 112 80); beyond=$(saved "$TMP/out/circle.png" 46 80)
check "the saved map shows the silver circle 3 pixels wide ($c; $inside $beyond)" \
    "[ '$c' = ' C0C0C0 C0C0C0 C0C0C0 C0C0C0 C0C0C0' ] && [ '$inside' = FFFFFF ] && [ '$beyond' = FFFFFF ]"

# Paint a range of 3 x 2 cells with all four sides: a 2-pixel grey frame
# round the whole range, red inside, no band between the cells.
drag_range 6 5 8 6
xdotool key Down Down Down Down Down Down Down Down Return   # 塗り潰す
if wait_for '（塗る）' 1; then
    ok "the fill entry opens the paint dialog"
    xdotool windowfocus "$(windows '（塗る）' | head -1)" 2>/dev/null
    sleep 0.5
    xdotool key shift+Tab space shift+Tab space shift+Tab space shift+Tab space
    shot paint-dialog
    xdotool key Return
else
    bad "the fill entry opens the paint dialog"
fi
sleep 0.5
save_as "$TMP/out/painted.png"
f=""
for p in "192 160" "193 161" "240 160" "287 200" "240 223" "192 200"; do f="$f $(saved "$TMP/out/painted.png" $p)"; done
r=""
for p in "194 162" "285 221" "224 170" "240 192"; do r="$r $(saved "$TMP/out/painted.png" $p)"; done
check "the painted range has its frame ($f) and red inside ($r)" \
    "[ '$f' = ' 808080 808080 808080 808080 808080 808080' ] && [ '$r' = ' FF0000 FF0000 FF0000 FF0000' ]"

"$XCLOSE" "$MAIN"
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
check "closing the window ends the program" "! kill -0 $APP_PID 2>/dev/null"
APP_PID=
printf 'Ver. 8.01   \r\n\r\n\r\n\r\n' >"$TMP/expected.ini"
check "the settings file holds the version and three empty lines, CR LF" "cmp -s '$TMP/expected.ini' '$XDG_DATA_HOME/kelvexa6/vexaL.ini'"

# Under a file-size limit of nothing the settings cannot be written: the
# program still ends normally and the old settings file stays as it was.
( ulimit -f 0; exec "$APP" ) >>"$TMP/app.log" 2>&1 &
APP_PID=$!
if wait_for '^Rimbo８$' 1; then
    "$XCLOSE" "$(windows '^Rimbo８$' | head -1)"
    wait "$APP_PID"
    status=$?
    APP_PID=
    check "a file-size limit does not end the program with a signal (status $status)" "[ $status = 0 ]"
    check "the settings file it could not write stays whole" "cmp -s '$TMP/expected.ini' '$XDG_DATA_HOME/kelvexa6/vexaL.ini'"
else
    bad "the window opens under a file-size limit"
fi

# User icons: a picture registered into the first user slot through the
# palette's menu and the real file dialog is there after a restart, on every page.
convert -size 64x48 xc:'#1E50B4' "$TMP/out/usericon.bmp"
start_app
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1   # the third tab: the user icon area
sleep 0.5
shot usericon-tab
UY=$(user_area_y usericon-tab)
xdotool mousemove $((8 + 16)) $((${UY:-128} + 16)) click 3  # slot 0
wait_for_menu
xdotool key Down Return
wait_for_menu
sleep 0.5
xdotool type --delay 10 "$TMP/out/usericon.bmp"
xdotool key Return
for _ in $(seq 50); do [ -s "$XDG_DATA_HOME/kelvexa6/vexaUserIcon00" ] && break; sleep 0.2; done
check "registering a picture writes the slot's file as a 32 x 32 BMP" \
    "file '$XDG_DATA_HOME/kelvexa6/vexaUserIcon00' | grep -q 'PC bitmap.* 32 x 32 x 24'"
close_app
start_app
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1
sleep 0.5
shot usericon-page0
xdotool mousemove $((200 + 8)) $((128 + 24)) click 1  # the page button
sleep 0.5
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1
sleep 0.5
shot usericon-page1
u0=$(pixel usericon-page0 $((8 + 16)) $((${UY:-128} + 16)))
u1=$(pixel usericon-page1 $((8 + 16)) $((${UY:-128} + 16)))
check "after a restart the user icon shows on two pages ($u0 $u1)" "[ '$u0' = 1E50B4 ] && [ '$u1' = 1E50B4 ]"
close_app

# Labels, in a second run of the program: the cell menu's text entry opens
# the label dialog over the cell, typing replaces the selected prompt and
# Enter stamps the label; a second label in vertical writing stands taller
# than wide in the saved map.
"$APP" >"$TMP/app2.log" 2>&1 &
APP_PID=$!
if wait_for '^Rimbo８$' 1; then
    MAIN=$(windows '^Rimbo８$' | head -1)
    sleep 1
    shot labels0
    box=$(cursor_box labels0)
    mx=${box#*+}; mx=$((225 + ${mx%+*})); my=$((73 + ${box##*+}))   # the map's top-left
    write_label() { # column, row, text, vertical
        xdotool mousemove $((mx + 32 * $1 + 10)) $((my + 32 * $2 + 10)) click 3
        wait_for_menu
        xdotool key Up Return   # the menu's last entry, 文字
        for _ in $(seq 50); do xdotool search --onlyvisible --name '文字入力' >/dev/null 2>&1 && break; sleep 0.1; done
        sleep 0.3
        if [ "$4" = 1 ]; then
            # From the text back to 縦書き and forth again.
            for _ in 1 2 3 4 5 6 7; do xdotool key shift+Tab; done
            xdotool key space
            for _ in 1 2 3 4 5 6 7; do xdotool key Tab; done
        fi
        xdotool type --delay 30 "$3"
        xdotool key Return
        for _ in $(seq 50); do xdotool search --onlyvisible --name '文字入力' >/dev/null 2>&1 || break; sleep 0.1; done
    }
    write_label 3 3 'ここです' 0
    write_label 7 1 '駅前通り' 1
    xdotool mousemove 144 40 click 1
    if wait_for 'Save|保存' 1; then
        DLG=$(windows 'Save|保存' | head -1)
        xdotool windowfocus "$DLG" 2>/dev/null
        sleep 0.5
        xdotool type --delay 10 "$TMP/out/labels.png"
        xdotool key Return
        for _ in $(seq 50); do [ -s "$TMP/out/labels.png" ] && break; sleep 0.2; done
    fi
    "$XCLOSE" "$MAIN"
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
fi
APP_PID=
edge=$(convert "$TMP/out/labels.png" -crop 32x32+96+96 +repage -fill white +opaque black -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
check "the text tool writes ここです into its cell of the saved map ($edge edge pixels)" "[ -n '$edge' ] && [ '$edge' -gt 20 ]"
tall=$(convert "$TMP/out/labels.png" -crop 96x192+192+0 +repage -trim -format '%w %h' info: 2>/dev/null)
check "a vertical label stands taller than wide ($tall)" "[ -n '$tall' ] && [ ${tall#* } -gt ${tall% *} ]"

# Icon maker: opened from the user icon menu on an empty slot, drawn on with
# real drags, saved as an icon file, read back and registered on closing.
start_app
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1
sleep 0.5
if open_icon_maker 1; then ok "アイコン作成 opens the icon maker"; else bad "アイコン作成 opens the icon maker"; fi
drag() { # from cell to cell through a middle cell, for the shapes
    xdotool mousemove $(cell $1 $2) mousedown 1; sleep 0.1
    xdotool mousemove $(cell $3 $4); sleep 0.1
    xdotool mousemove $(cell $5 $6); sleep 0.1
    xdotool mouseup 1; sleep 0.1
}
# The pen, black, along row 1 one cell at a time.
xdotool mousemove $(cell 2 1) mousedown 1; sleep 0.1
for c in 3 4 5 6; do xdotool mousemove $(cell $c 1); sleep 0.1; done
xdotool mouseup 1; sleep 0.1
xdotool mousemove $((IX + 304 + 1 + 37)) $((IY + 64 + 1 + 30)) click 1   # red on the left
xdotool mousemove $((IX + 304 + 1 + 162)) $((IY + 64 + 1 + 30)) click 3  # blue on the right
xdotool mousemove $((IX + 144)) $((IY + 120)) click 1                    # filled ellipse
drag 4 6 15 12 25 28
sleep 0.5
shot iconmaker
# The real-size icon: the stroke, the ellipse's outline and inside, white corners.
probes="2,1,000000 4,1,000000 5,1,000000 6,1,000000 7,1,FFFFFF 0,0,FFFFFF 4,6,FFFFFF 25,28,FFFFFF
        4,17,FF0000 25,17,FF0000 14,6,FF0000 15,28,FF0000 5,17,0000FF 14,17,0000FF"
wrong=""
for p in $probes; do
    IFS=, read -r x y want <<<"$p"
    got=$(pixel iconmaker $((IX + 440 + x)) $((IY + 192 + y)))
    [ "$got" = "$want" ] || wrong="$wrong $x,$y=$got"
done
check "real drags draw the pen stroke and a filled ellipse into the real-size icon${wrong:+ (wrong:$wrong)}" "[ -z '$wrong' ]"
convert "$TMP/iconmaker.png" -crop 32x32+$((IX + 440))+$((IY + 192)) +repage "$TMP/drawn.png"
# New offers to save first: Yes, then the save dialog.
xdotool mousemove $((IX + 32)) $((IY + 28)) click 1
program_windows 3 && sleep 0.5 && xdotool key Return
sleep 1
xdotool type --delay 10 "$TMP/out/drawn.ico"
xdotool key Return
for _ in $(seq 50); do [ -s "$TMP/out/drawn.ico" ] && break; sleep 0.2; done
check "the icon is saved through the dialog as a 32 x 32 icon file" \
    "icotool -l '$TMP/out/drawn.ico' 2>/dev/null | grep -q -- '--width=32 --height=32'"
# The new icon is blank; open the saved one back.
sleep 0.5
xdotool mousemove $((IX + 88)) $((IY + 28)) click 1
program_windows 3 && sleep 1
xdotool type --delay 10 "$TMP/out/drawn.ico"
xdotool key Return
sleep 1
shot iconmaker-reopened
convert "$TMP/iconmaker-reopened.png" -crop 32x32+$((IX + 440))+$((IY + 192)) +repage "$TMP/reopened.png"
check "the saved icon opens back as drawn" "compare -metric AE '$TMP/drawn.png' '$TMP/reopened.png' null: 2>/dev/null"
# The close box asks to register: Yes.
"$XCLOSE" "$IM"
program_windows 2 && sleep 0.5 && xdotool key Return
for _ in $(seq 50); do [ -s "$XDG_DATA_HOME/kelvexa6/vexaUserIcon01" ] && break; sleep 0.2; done
sleep 0.5
shot registered
check "closing and Yes closes the icon maker" "[ -z \"\$(xdotool search --onlyvisible --name 'アイコン作成' 2>/dev/null)\" ]"
check "the icon is written to vexaUserIcon01 as drawn" \
    "compare -metric AE '$TMP/drawn.png' 'bmp:$XDG_DATA_HOME/kelvexa6/vexaUserIcon01' null: 2>/dev/null"
# The slot is shown selected (tinted) now; after a restart it shows as drawn.
close_app
start_app
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1
sleep 0.5
shot registered-restart
convert "$TMP/registered-restart.png" -crop 32x32+$((8 + 32))+${UY:-128} +repage "$TMP/slot.png"
check "the icon shows in slot 1 of the palette" "compare -metric AE '$TMP/drawn.png' '$TMP/slot.png' null: 2>/dev/null"
close_app

finish
