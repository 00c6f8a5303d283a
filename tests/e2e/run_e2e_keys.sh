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
shot start
box=$(cursor_box start)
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
    shot "box-$2-$round"
    xdotool key Return
    sleep 2
    second=$(boxes '^Rimbo８$')
    if [ "$second" != 0 ]; then
        shot "second-box-$2-$round"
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
finish
