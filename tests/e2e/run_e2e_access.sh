#!/usr/bin/env bash
# The editor as a screen reader meets it: on a desktop accessibility bus of
# the test's own, every control has a name, and pressing one through the bus
# runs its command as a click does.
source "$(dirname "$0")/lib.sh"
TREE=$(dirname "$0")/atspi_tree.py
# Debian's own Python, which holds the bus bindings.
PY=/usr/bin/python3

# A session bus of its own; the accessibility bus starts on it when asked.
dbus-daemon --session --fork --print-address=1 --print-pid=4 >"$TMP/bus" 4>"$TMP/bus.pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$TMP/bus")
BUS_PID=$(cat "$TMP/bus.pid")
trap 'kill "$BUS_PID" 2>/dev/null; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

start_app
check "the editor starts" "[ -n '${MAIN:-}' ]"
timeout 60 $PY "$TREE" list >"$TMP/tree.txt" 2>"$TMP/tree.err"
cp "$TMP/tree.txt" "${E2E_SHOTS:-$TMP}/access-tree.txt" 2>/dev/null
check "the editor publishes its window on the accessibility bus" "grep -q '^frame	Rimbo８' '$TMP/tree.txt'"
for name in 新規 開く 保存 プレビュー 印刷 コピー 貼り付け 元に戻す サイズ変更 説明書 道路 記号 登録 スタンプ; do
    check "a screen reader finds the button $name" "grep -q '^push button	$name	' '$TMP/tree.txt'"
done
check "the map is a picture named 地図" "grep -q '^image	地図	focusable' '$TMP/tree.txt'"
check "no control that takes the focus is nameless" "[ -s '$TMP/tree.txt' ] && ! grep -q '^[^	]*		focusable' '$TMP/tree.txt'"
check "the map's scroll bars are named" "grep -q '^scroll bar	地図の縦スクロール	' '$TMP/tree.txt' && grep -q '^scroll bar	地図の横スクロール	' '$TMP/tree.txt'"
# Only the three frames that hold the palette and the map are left without
# a name: containers, nothing to press.
check "no painted control is left a nameless filler" "[ \"\$(grep -c '^filler		' '$TMP/tree.txt')\" = 3 ]"

# The stamp tab, pressed through the bus, scrolls the palette to sheet B.
shot before
timeout 30 $PY "$TREE" press スタンプ
palette() { convert "$TMP/$1.png" -crop 192x300+8+128 +repage -format '%#' info:; }
moved=
for _ in $(seq 20); do
    shot tab
    [ "$(palette before)" != "$(palette tab)" ] && moved=1 && break
    sleep 0.15
done
check "pressing the tab through the bus scrolls the palette" "[ -n '$moved' ]"

# Undo with nothing to undo answers with its message box.
timeout 30 $PY "$TREE" press 元に戻す
check "pressing 元に戻す through the bus runs undo, which has nothing to undo" "wait_for '^Rimbo８$' 2"
shot message
xdotool key Return
sleep 0.5
check "the message box closes with Enter" "[ \"\$(windows '^Rimbo８$' | wc -l)\" = 1 ]"

# The icon maker, opened from the user icon menu: its tools and swatches are
# controls too, each swatch a child of the painted palette.
xdotool mousemove $((8 + 2 * 48 + 24)) 96 click 1   # the 登録 tab
sleep 0.5
# The user icon area starts with the first row of the empty-slot colour.
shot tabbed
UY=$(convert "$TMP/tabbed.png" -crop 1x800+20+128 +repage txt:- 2>/dev/null | grep -m1 -i '#FF00F[EF]' | sed 's/^0,\([0-9]*\):.*/\1/')
UY=$((128 + ${UY:-0}))
open_icon_maker 1
check "the icon maker opens" "[ -n '${IM:-}' ]"
timeout 60 $PY "$TREE" list >"$TMP/icons.txt" 2>>"$TMP/tree.err"
cp "$TMP/icons.txt" "${E2E_SHOTS:-$TMP}/access-iconmaker.txt" 2>/dev/null
for name in ペン 範囲選択 直線 塗りつぶし 四角形 塗りつぶした四角形 円 塗りつぶした円; do
    check "a screen reader finds the tool $name" "grep -q '^radio button	$name	' '$TMP/icons.txt'"
done
check "a screen reader finds 48 colour swatches" "[ \"\$(grep -c '^push button	色 ' '$TMP/icons.txt')\" = 48 ]"
timeout 30 $PY "$TREE" press '色 赤 (255, 0, 0)'
check "pressing the red swatch through the bus makes red the left colour" \
    "[ \"\$(settled_pixel swatch $((IX + 272)) $((IY + 92)) FF0000)\" = FF0000 ]"
timeout 30 $PY "$TREE" list >"$TMP/icons-after.txt" 2>>"$TMP/tree.err"
check "the left colour box says it holds red" "grep -q '^label	左の色 赤 (255, 0, 0)	' '$TMP/icons-after.txt'"

finish
