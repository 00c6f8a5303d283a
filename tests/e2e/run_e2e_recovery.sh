#!/usr/bin/env bash
# End-to-end: the map survives what a user and a desktop do to the program:
# a `kill -9` (offered back at the next start), and the signals that end a
# session (the map kept as last-map.png, the settings written).
source "$(dirname "$0")/lib.sh"

DATA=$XDG_DATA_HOME/kelvexa6
mkdir -p "$TMP/out"

# Real keys on the map: the selected road piece into a few cells.
edit_map() {
    xdotool windowfocus "$MAIN" 2>/dev/null
    sleep 0.3
    xdotool key Return Right Right Return Down Return "$@"
    sleep 0.3
}
same() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
leftovers() { ls "$DATA" 2>/dev/null | grep -c '^recovery-' ; }

# 1. Edit, kill -9, start again, answer Yes: the map is back, pixel for pixel.
start_app || { bad "the window opens"; finish; exit 1; }
edit_map Down Down Return
save_as "$TMP/out/before-kill.png"
sleep 2.5   # the recovery file follows each change within two seconds
check "a running editor keeps a recovery file and its marker" \
    "[ -s '$DATA/recovery-$APP_PID.raw' ] && [ -e '$DATA/recovery-$APP_PID.lock' ]"
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null
APP_PID=
check "no last-map.png after a kill" "[ ! -e '$DATA/last-map.png' ]"

"$APP" >>"$TMP/app.log" 2>&1 &
APP_PID=$!
if wait_for '^Rimbo８$' 2; then
    ok "the next start asks whether to restore the map"
    shot restore-question
    # The main window fills the screen; the box is the small one.
    for w in $(windows '^Rimbo８$'); do
        width=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
        if [ "${width:-0}" -ge 800 ]; then MAIN=$w; else BOX=$w; fi
    done
    xdotool windowfocus "$BOX" 2>/dev/null
    sleep 0.5
    xdotool key Return   # Yes, the default
    for _ in $(seq 30); do [ "$(windows '^Rimbo８$' | wc -l)" = 1 ] && break; sleep 0.2; done
    sleep 0.5
    save_as "$TMP/out/restored.png"
    check "Yes restores the map exactly as it was before the kill" \
        "same '$TMP/out/before-kill.png' '$TMP/out/restored.png'"
    check "the old recovery file is gone, this editor's own is there" "[ \$(leftovers) = 2 ] && [ -e '$DATA/recovery-$APP_PID.raw' ]"
else
    bad "the next start asks whether to restore the map"
    MAIN=$(windows '^Rimbo８$' | head -1)
fi

# 2. The signals a desktop sends at logout end the program as its close box
# does: the map kept as last-map.png, the settings written, nothing left over.
printf 'Ver. 8.01   \r\n\r\n\r\n\r\n' >"$TMP/expected.ini"
for sig in TERM HUP; do
    if [ -z "${APP_PID:-}" ]; then
        start_app || { bad "the window opens for SIG$sig"; continue; }
    fi
    edit_map Down Down Down Return Right Return
    save_as "$TMP/out/before-$sig.png"
    rm -f "$DATA/vexaL.ini"
    if [ $sig = HUP ]; then
        # The session may end while a question is open: 新規's box here.
        xdotool mousemove 32 40 click 1
        wait_for '新規作成' 1 && ok "新規 asks before SIGHUP" || bad "新規 asks before SIGHUP"
    fi
    kill -$sig "$APP_PID"
    status=0
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
    wait "$APP_PID" 2>/dev/null
    status=$?
    APP_PID=
    check "SIG$sig ends the program normally (status $status)" "[ $status = 0 ]"
    check "after SIG$sig the settings file is written" "cmp -s '$TMP/expected.ini' '$DATA/vexaL.ini'"
    check "after SIG$sig last-map.png holds the map" "same '$TMP/out/before-$sig.png' '$DATA/last-map.png'"
    check "after SIG$sig no recovery file or marker is left" "[ \$(leftovers) = 0 ]"
done

# 3. After a normal end the next start asks nothing; the close box keeps the
# map as the signals do.
start_app
sleep 2
check "a start after a normal end asks nothing" "[ \$(windows '^Rimbo８$' | wc -l) = 1 ]"
edit_map Up Return
save_as "$TMP/out/before-close.png"
close_app
check "the close box keeps the map as last-map.png" "same '$TMP/out/before-close.png' '$DATA/last-map.png'"
check "the close box leaves no recovery file or marker" "[ \$(leftovers) = 0 ]"

finish
