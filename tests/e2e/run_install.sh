#!/usr/bin/env bash
# Installed as a user installs it: into a fresh prefix, started through the
# link in bin/, with a picture named on the command line.
BUILD=$1
source "$(dirname "$0")/lib.sh" "" "$2"
P=$TMP/prefix
APP=$P/bin/kelvexa

cmake --install "$BUILD" --prefix "$P" >"$TMP/install.log" 2>&1
check "cmake --install into a fresh prefix" "[ $? = 0 ]"
L=$P/lib/kelvexa6
check "the installation folder holds the program" "[ -x '$L/kelvexa' ] && [ ! -L '$L/kelvexa' ]"
sheets=0
for s in MA0 MA1 MA2 MA3 MB0 MB1 MB2 MB3; do
    cmp -s "$L/$s.bmp" "$BUILD/kelvexa6/$s.bmp" && sheets=$((sheets + 1))
done
check "the installation folder holds the eight sheets ($sheets)" "[ $sheets = 8 ]"
check "the installation folder holds the help file" "cmp -s '$L/kelvexa.htm' '$BUILD/kelvexa6/kelvexa.htm'"
pictures=$(grep -o 'src="help/[^"]*"' "$L/kelvexa.htm" | sed 's/^src="//; s/"$//')
shown=0
for f in $pictures; do
    [ "$(identify -format %m "$L/$f" 2>/dev/null)" = PNG ] && shown=$((shown + 1))
done
check "every picture the help page shows is installed beside it ($shown of $(echo $pictures | wc -w))" \
    "[ -n '$pictures' ] && [ $shown = $(echo $pictures | wc -w) ]"
check "bin/kelvexa is a relative link to it" \
    "[ -L '$P/bin/kelvexa' ] && [ \"\$(readlink '$P/bin/kelvexa')\" = ../lib/kelvexa6/kelvexa ]"

D=$(ls "$P"/share/applications/*.desktop 2>/dev/null | head -1)
M=$(ls "$P"/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
check "desktop-file-validate accepts the desktop entry" "[ -n '$D' ] && desktop-file-validate '$D'"
check "the entry is named Rimbo８, passes the file and opens PNG, BMP, JPEG and GIF" \
    "grep -qx 'Name=Rimbo８' '$D' && grep -qx 'Exec=kelvexa %f' '$D' && grep -qx 'MimeType=image/png;image/bmp;image/jpeg;image/gif;' '$D'"
check "the entry has an English and a Japanese comment" "grep -q '^Comment=' '$D' && grep -q '^Comment\[ja\]=' '$D'"
check "appstreamcli validate --no-net accepts the metadata" "[ -n '$M' ] && appstreamcli validate --no-net '$M' >'$TMP/as.log' 2>&1"
check "the metadata launches the desktop entry" "grep -q \">\$(basename '$D')</launchable>\" '$M'"
icons=0
for s in 16 22 24 32 48 64 128 256; do
    f=$P/share/icons/hicolor/${s}x$s/apps/kelvexa.png
    [ "$(identify -format %wx%h "$f" 2>/dev/null)" = "${s}x$s" ] && icons=$((icons + 1))
done
check "the icon theme has the window icon at 16 to 256 pixels ($icons of 8)" "[ $icons = 8 ]"
check "the icon the entry names is installed" "grep -qx 'Icon=kelvexa' '$D'"
check "the licence is installed" "cmp -s '$P/share/doc/kelvexa/LICENSE' '$(dirname "$0")/../../LICENSE'"

# The map: everything in the map frame (below its size label) that is not
# the frame's pale green, as WxH+X+Y on the screen.
map_box() {
    convert "$TMP/$1.png" -crop 1030x862+225+113 +repage -fill black +opaque '#c0ffc0' -trim \
        -format '%wx%h+%[fx:page.x+225]+%[fx:page.y+113]' info: 2>/dev/null
}
# Takes shots until the condition holds (the screen may lag on a busy machine).
poll() { # name, condition
    for _ in $(seq 25); do
        shot "$1"
        eval "$2" && return 0
        sleep 0.4
    done
    return 1
}
# Started through the link: the sheets are found beside the real program,
# so the palette's first icon shows the road colour.
if start_app; then
    ok "bin/kelvexa opens the window titled Rimbo８"
    road=$(convert "$L/MA0.bmp" -format '%[hex:p{16,16}]' info: 2>/dev/null)
    tinted=$(printf '%s%02X' "${road:0:4}" $((0x${road:4:2} & 0x80)))
    poll installed '[ "$(pixel installed 24 144)" = "$tinted" ]'
    # The first icon is the selected one, under the palette cursor's yellow
    # tint (the blue channel masked with 0x80); the rest of its row shows as is.
    first=$(pixel installed 24 144)
    check "the palette's first icon shows the road colour ($first, road $road)" "[ -n '$road' ] && [ '$first' = '$tinted' ]"
    convert "$TMP/installed.png" -crop 160x32+40+128 +repage "$TMP/row.png"
    convert "$L/MA0.bmp" -crop 160x32+32+0 +repage "$TMP/sheetrow.png"
    check "the rest of the first row is the installed sheet's" "[ \"\$(compare -metric AE '$TMP/row.png' '$TMP/sheetrow.png' null: 2>&1)\" = 0 ]"
    close_app
    check "the data folder takes the installation folder's name" "[ -f '$XDG_DATA_HOME/kelvexa6/vexaL.ini' ]"
else
    bad "bin/kelvexa opens the window titled Rimbo８"
fi

# A 100 x 50 picture on the command line becomes a map of 4 x 3 cells with
# the picture at its top-left.
convert -size 100x50 xc:'#0000ff' "$TMP/blue.png"
if start_app "$TMP/blue.png"; then
    poll opened '[ "$(map_box opened | cut -d+ -f1)" = 128x96 ]'
    box=$(map_box opened)
    check "a 100 x 50 PNG on the command line opens as a 128 x 96 map ($box)" "[ '${box%%+*}' = 128x96 ]"
    x=${box#*+}; x=${x%+*}; y=${box##*+}
    check "the picture lies at the map's top-left" "[ \"\$(pixel opened $((x + 50)) $((y + 20)))\" = 0000FF ] && [ \"\$(pixel opened $((x + 110)) $((y + 70)))\" = FFFFFF ]"
    close_app
else
    bad "the program starts with a picture on the command line"
fi

# An unreadable file: the message, then the white start map.
printf 'not a picture' >"$TMP/broken.png"
if start_app "$TMP/broken.png"; then
    if wait_for '^Rimbo８$' 2; then
        ok "an unreadable file on the command line is reported"
        BOX=$(windows '^Rimbo８$' | grep -v "^$MAIN$" | head -1)
        xdotool windowfocus "$BOX" 2>/dev/null
        sleep 0.5
        xdotool key Return
        sleep 0.5
    else
        bad "an unreadable file on the command line is reported"
    fi
    poll broken '[ "$(map_box broken | cut -d+ -f1)" = 320x256 ] && [ "$(windows "^Rimbo８$" | wc -l)" = 1 ]'
    box=$(map_box broken)
    x=${box#*+}; x=${x%+*}; y=${box##*+}
    check "the map stays the white 320 x 256 start map ($box)" "[ '${box%%+*}' = 320x256 ] && [ \"\$(pixel broken $((x + 200)) $((y + 150)))\" = FFFFFF ]"
    close_app
else
    bad "the program starts with an unreadable file on the command line"
fi

finish
