#!/bin/bash
# Pictures small on disk and huge once read, through the real program: ninety
# user icon files at start-up, "登録（読込）" and the icon maker's "開く" with
# the real file dialog. Each opens or is refused with the editor answering,
# and the program's peak resident memory stays low.
source "$(dirname "$0")/lib.sh"

DATA=$XDG_DATA_HOME/kelvexa6
mkdir -p "$DATA"
peak_mb() { awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$APP_PID/status" 2>/dev/null; }
alive() { kill -0 "$APP_PID" 2>/dev/null; }
le32() { local v=$1; printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8 & 255)))\\x$(printf %02x $((v >> 16 & 255)))\\x$(printf %02x $((v >> 24 & 255)))"; }

# A 32 x 32 BMP, red with a blue bottom-right pixel, followed by 64 GB of
# nothing (a sparse file); a 5790 x 5790 red PNG of 140 KB; an icon file
# holding that PNG.
convert -size 32x32 xc:red -fill blue -draw 'point 31,31' -type TrueColor BMP3:"$TMP/out/small.bmp"
cp "$TMP/out/small.bmp" "$TMP/out/huge.bmp"
truncate -s +64G "$TMP/out/huge.bmp"
convert -size 5790x5790 xc:red PNG32:"$TMP/out/large.png"
size=$(stat -c %s "$TMP/out/large.png")
{ printf '\0\0\1\0\1\0\0\0\0\0\1\0\040\0'; le32 "$size"; le32 22; cat "$TMP/out/large.png"; } >"$TMP/out/large.ico"
check "the hostile files are made ($(stat -c %s "$TMP/out/huge.bmp") and $size bytes)" \
    "[ -s '$TMP/out/large.ico' ] && [ $(stat -c %s "$TMP/out/huge.bmp") -gt 68000000000 ]"

# Slot 00 holds the BMP followed by a gigabyte of nothing, every other slot the icon file.
cp "$TMP/out/small.bmp" "$DATA/vexaUserIcon00"
truncate -s +1G "$DATA/vexaUserIcon00"
for s in $(seq 1 89); do cp "$TMP/out/large.ico" "$DATA/vexaUserIcon$(printf %02d "$s")"; done

start=$(date +%s%N)
"$APP" >>"$TMP/app.log" 2>&1 &
APP_PID=$!
for _ in $(seq 200); do [ -n "$(windows '^Rimbo８$')" ] && break; sleep 0.05; done
shown=$((($(date +%s%N) - start) / 1000000))
"$APP" --send-keys 39_0 >/dev/null 2>&1
status=$?
answered=$((($(date +%s%N) - start) / 1000000))
check "with ninety hostile user icons the window is there after $shown ms (under 3 s)" "[ $shown -lt 3000 ]"
check "and the editor runs key text after $answered ms (status $status)" "[ $status = 0 ] && [ $answered -lt 4000 ]"
MAIN=$(windows '^Rimbo８$' | head -1)
sleep 1

# The user icon area: slot 00 shows its 32 x 32 picture, slot 01 stays empty
# (slot 01's column finds the area: the first empty-slot magenta).
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1
sleep 0.5
shot slots
UY=$(user_area_y slots 0 0 56)
UY=${UY:-128}
s0=$(pixel slots $((8 + 16)) $((UY + 16)))
s0corner=$(pixel slots $((8 + 31)) $((UY + 31)))
s1=$(pixel slots $((8 + 32 + 16)) $((UY + 16)))
check "slot 00 shows its picture ($s0 $s0corner), slot 01 is left empty ($s1)" \
    "[ '$s0' = FF0000 ] && [ '$s0corner' = 0000FF ] && [ '$s1' = FF00FE ]"


# "登録（読込）" into slot 02 with the BMP followed by 64 GB of nothing.
xdotool mousemove $((8 + 64 + 16)) $((UY + 16)) click 3
program_windows 2
xdotool key Down Return
program_windows 2
sleep 0.5
shot register-dialog
xdotool type --delay 10 "$TMP/out/huge.bmp"
xdotool key Return
for _ in $(seq 50); do [ "$(stat -c %s "$DATA/vexaUserIcon02" 2>/dev/null)" = 3126 ] && break; sleep 0.2; done
shot registered
check "登録（読込） of the BMP with 64 GB after it registers it as a 32 x 32 BMP" \
    "alive && file '$DATA/vexaUserIcon02' | grep -q 'PC bitmap.* 32 x 32 x 24'"

# The icon maker on slot 03: "開く" with each file through the real dialog.
xdotool mousemove $((8 + 96 + 16)) $((UY + 16)) click 3
program_windows 2
xdotool key Up Return
wait_for 'アイコン作成' 1
IM=$(xdotool search --onlyvisible --name 'アイコン作成' 2>/dev/null | head -1)
eval "$(xdotool getwindowgeometry --shell "$IM" 2>/dev/null)"
IX=${X:-0}; IY=${Y:-0}
sleep 0.5
open_picture() { # path
    xdotool mousemove $((IX + 88)) $((IY + 28)) click 1
    program_windows 3 && sleep 1
    xdotool type --delay 10 "$1"
    xdotool key Return
    sleep 1.5
}
open_picture "$TMP/out/large.png"
shot large-png
px=$(pixel large-png $((IX + 440 + 16)) $((IY + 192 + 16)))
check "the 5790 x 5790 PNG opens, shrunk onto the icon ($px)" "alive && [ '$px' = FF0000 ]"

open_picture "$TMP/out/large.ico"
refused=no
program_windows 3 && refused=yes
shot large-ico
check "the icon file holding the 5790 x 5790 PNG is refused with a message" "alive && [ $refused = yes ]"
xdotool key Return
sleep 0.5

open_picture "$TMP/out/huge.bmp"
shot huge-bmp
corner=$(pixel huge-bmp $((IX + 440 + 31)) $((IY + 192 + 31)))
rest=$(pixel huge-bmp $((IX + 440)) $((IY + 192)))
check "the BMP with 64 GB after it opens as its 32 x 32 picture ($rest $corner)" \
    "alive && [ '$rest' = FF0000 ] && [ '$corner' = 0000FF ]"

peak=$(peak_mb)
check "the program's peak resident memory stays below 300 MB (${peak:-?} MB)" "[ -n '$peak' ] && [ $peak -lt 300 ]"

"$XCLOSE" "$IM"
program_windows 2 && sleep 0.5 && xdotool key Escape
sleep 0.5
close_app
finish
