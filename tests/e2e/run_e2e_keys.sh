#!/usr/bin/env bash
# End-to-end: real keys from the X server, and key text from another program
# while one of the editor's boxes or dialogs is open. A window manager runs,
# as on a desktop: the order in which a key's release and the box's focus
# arrive is the one users see.
source "$(dirname "$0")/lib.sh"

openbox --sm-disable >"$TMP/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; cleanup' EXIT
sleep 1

start_app || { bad "the editor opens"; finish; exit 1; }
# The window manager's frame moves the map: find it by the cell cursor.
shot keys-start
box=$(cursor_box keys-start)
# The map's top-left corner on the screen.
MAP_X=$((225 + $(echo "$box" | cut -d+ -f2))); MAP_Y=$((73 + $(echo "$box" | cut -d+ -f3)))
check "the map shows its cell cursor ($box)" "[ -n '$box' ]"
# Boxes and dialogs share the main window's caption: count the windows.
boxes() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$MAIN" | wc -l; }

# One real key press whose command answers with a box shows one box: after
# Enter nothing comes back, however long one waits.
one_box_per_key() { # label, xdotool key
    xdotool mousemove $((MAP_X + 16)) $((MAP_Y + 16)) click 1
    sleep 0.3
    xdotool key "$2"
    wait_for '^Rimbo８$' 2
    # A user reads the box before answering: by then the key's release has
    # come in while the box was open.
    sleep 1
    local first second
    first=$(boxes '^Rimbo８$')
    shot "keys-box-$2-$round"
    xdotool key Return
    sleep 2
    second=$(boxes '^Rimbo８$')
    if [ "$second" != 0 ]; then
        shot "keys-second-box-$2-$round"
        xdotool key Return
        sleep 0.5
    fi
    check "$1 shows one box ($first), and none after Enter ($second)" "[ '$first' = 1 ] && [ '$second' = 0 ]"
}
# Where the focus lands when the box closes depends on the window manager's
# timing, so each key is tried a few times. A paste records an undo state,
# so the undo rounds come first.
for round in 1 2 3; do
    one_box_per_key "Ctrl+Z with nothing to undo, round $round," ctrl+z
done
for round in 1 2 3; do
    one_box_per_key "Ctrl+V with nothing on the clipboard, round $round," ctrl+v
done
# Key text that arrives while a dialog is open. Ctrl+A opens the range menu,
# whose entries then reach the paint or line dialog once more; the dialog
# that is open must keep working and its OK must reach the map, and the
# sender must get its answer in the end.
visible() { xdotool search --onlyvisible --class kelvexa 2>/dev/null | wc -l; }
key_text_into_dialog() { # label, dialog caption, range menu Downs to the entry that asks for it again
    local shown sender status
    "$APP" --send-keys 65_2 &
    sender=$!
    sleep 1.5
    shown=$(visible)
    # Were the range menu opened over the dialog, its entry would ask for
    # the dialog again.
    if [ "$shown" -gt 2 ]; then
        xdotool key $(printf 'Down %.0s' $(seq "$3")) Return
        sleep 1
    fi
    shot "keys-$1-key-text"
    xdotool windowfocus "$(windows "$2" | head -1)" 2>/dev/null
    sleep 0.3
    xdotool key Return
    # Whatever the key text does now the dialog is closed is answered and
    # undone, so that only the dialog's own OK shows on the map.
    for _ in $(seq 30); do kill -0 $sender 2>/dev/null || break
        [ "$(visible)" -gt 1 ] && { sleep 0.3; xdotool key Escape; }
        sleep 0.2
    done
    if kill -0 $sender 2>/dev/null; then
        kill $sender
        bad "$1: the sender gets its answer"
    else
        ok "$1: the sender gets its answer"
    fi
    wait $sender; status=$?
    # A press on the frame round the map hides the range Ctrl+A showed.
    xdotool mousemove $((MAP_X - 100)) $((MAP_Y + 16)) click 1
    check "$1: the key text waits while the dialog is open ($shown windows)" "[ '$shown' = 2 ]"
    check "$1: the sender's status is 0 ($status)" "[ '$status' = 0 ]"
}

# The paint dialog from the cell menu's 塗る (the third entry from the end)
# on cell (3, 1); its OK fills the cell red.
xdotool mousemove $((MAP_X + 3 * 32 + 16)) $((MAP_Y + 32 + 16)) click 3
sleep 0.5
xdotool key Up Up Up Return
if wait_for '（塗る）' 1; then
    ok "塗る opens the paint dialog"
    key_text_into_dialog paint '（塗る）' 8
    red=$(settled_pixel keys-painted $((MAP_X + 3 * 32 + 16)) $((MAP_Y + 32 + 16)) FF0000)
    check "OK in the paint dialog fills the cell ($red)" "[ '$red' = FF0000 ]"
else
    bad "塗る opens the paint dialog"
fi

# The line dialog from the range menu's 線を引く over cells (1, 4) to (4, 4);
# its OK draws a silver line through the cells' centres.
xdotool mousemove $((MAP_X + 32 + 16)) $((MAP_Y + 4 * 32 + 16)) mousedown 1
xdotool mousemove $((MAP_X + 2 * 32 + 16)) $((MAP_Y + 4 * 32 + 16))
xdotool mousemove $((MAP_X + 4 * 32 + 16)) $((MAP_Y + 4 * 32 + 16)) mouseup 1
for _ in $(seq 50); do [ "$(visible)" -ge 2 ] && break; sleep 0.1; done
xdotool key $(printf 'Down %.0s' $(seq 9)) Return   # 線を引く
if wait_for '（線を引く）' 1; then
    ok "線を引く opens the line dialog"
    key_text_into_dialog line '（線を引く）' 9
    line=$(settled_pixel keys-drawn $((MAP_X + 2 * 32 + 16)) $((MAP_Y + 4 * 32 + 16)) C0C0C0)
    check "OK in the line dialog draws the line ($line)" "[ '$line' = C0C0C0 ]"
else
    bad "線を引く opens the line dialog"
fi
check "no dialog was asked for while it was open" "! grep -q 'Recursive call' '$TMP/app.log'"

finish
