#!/usr/bin/env bash
# End-to-end printing as a user prints: printers that describe their own page
# (resolution and printable area), a switch of printer between two jobs, the
# print dialog as it looks, and a scheduler that stops answering.
source "$(dirname "$0")/lib.sh"

# Two A4 printers with PPDs of their own: 600 dpi with margins of 40, 30, 10
# and 20 pt (left, top, right, bottom), and 300 dpi with 12 pt all round.
if ! start_cups \
    || ! bash "$CUPS_SCRIPT" queue "$TMP/cups" kelvexa-600 default 600 40 30 10 20 \
    || ! bash "$CUPS_SCRIPT" queue "$TMP/cups" kelvexa-12 - 300 12 12 12 12; then
    echo "FAIL: the private print scheduler starts with its printers"
    exit 1
fi
CUPSD=$(cat "$TMP/cups/cupsd.pid")

jobs_on() { ls "$TMP/cups/out/$1/"job-*.pdf 2>/dev/null | wc -l; }
# The newest job on the queue once there are more than `count`.
wait_job() { # queue, count before
    for _ in $(seq 100); do
        [ "$(jobs_on "$1")" -gt "$2" ] && { ls -t "$TMP/cups/out/$1/"job-*.pdf | head -1; return 0; }
        sleep 0.2
    done
    return 1
}
# Left, top, width and height of the framed map on the first page, in points.
printed_box() {
    pdftoppm -r 144 -png -f 1 -l 1 -singlefile "$1" "$TMP/page" &&
        convert "$TMP/page.png" -fuzz 5% -trim -format '%w %h %X %Y' info: |
        tr -d '+' | awk '{ printf "%.1f %.1f %.1f %.1f", $3 / 2, $4 / 2, $1 / 2, $2 / 2 }'
}
near() { # got, expected: each four numbers, within 1.5 pt
    echo "$1 $2" | awk '{ for (i = 1; i <= 4; i++) if ((d = $i - $(i + 4)) > 1.5 || d < -1.5) exit 1 }'
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
wait_visible() { # pattern, seconds
    for _ in $(seq $(($2 * 5))); do [ "$(visible "$1")" -ge 1 ] && return 0; sleep 0.2; done
    return 1
}
# A message box titled as the dialog is, but not the dialog: another size.
wait_message() { # seconds
    local w size
    for _ in $(seq $(($1 * 5))); do
        for w in $(xdotool search --onlyvisible --name '^印刷$' 2>/dev/null); do
            size=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: *//p')
            [ "$size" != "$DIALOG_SIZE" ] && return 0
        done
        sleep 0.2
    done
    return 1
}
open_print_dialog() {
    xdotool mousemove 256 40 click 1
    wait_visible '^印刷$' 10 && PRT=$(xdotool search --onlyvisible --name '^印刷$' | head -1) &&
        xdotool windowfocus "$PRT" 2>/dev/null && sleep 0.5
}
# Key text while the editor waits on the print system: answered in time.
answers_key_text() {
    local t0=$(date +%s%N)
    timeout 10 "$APP" --send-keys 39_0 || return 1
    [ $((($(date +%s%N) - t0) / 1000000)) -lt 3000 ]
}

start_app || { echo "FAIL: the editor starts"; exit 1; }

# The first job, on the 600 dpi printer picked at first: ten of its pixels a
# map pixel, so the 320 x 256 map is 384 x 307.2 pt, centred on its own area.
if open_print_dialog; then
    shot print-dialog
    geo=$(xdotool getwindowgeometry --shell "$PRT")
    eval "$geo"
    DIALOG_SIZE=${WIDTH}x${HEIGHT}
    convert "$TMP/print-dialog.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$TMP/print-dialog-only.png"
    [ -n "${E2E_SHOTS:-}" ] && cp "$TMP/print-dialog-only.png" "$E2E_SHOTS/"
    xdotool key Return
fi
JOB=$(wait_job kelvexa-600 0)
box=$(printed_box "$JOB")
check "on the 600 dpi printer the map is 384 x 307.2 pt inside its own margins ($box)" \
    "near '$box' '120.6 272.3 384 307.2'"

# The second job: the 12 pt printer picked in the dialog, landscape. Laid out
# on that printer's page, not the one before.
if open_print_dialog; then
    # From "印刷開始" back past the copies, the paper and the properties to
    # the printer list; then forward to the paper.
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab Up Tab Tab Down Return
fi
JOB=$(wait_job kelvexa-12 0)
box=$(printed_box "$JOB")
check "after a switch of printer the job lies on the 12 pt printer's landscape page ($box)" \
    "near '$box' '74.8 20.7 692.4 553.9'"
pages=$(pdfinfo "$JOB" 2>/dev/null | sed -n 's/^Page size: *//p')
check "on A4 landscape ($pages)" "echo '$pages' | grep -q '^842 x 595 pts (A4)'"

# The scheduler stops answering while the dialog is open: 印刷開始 ends in
# the message, and the editor answers key text meanwhile.
before600=$(jobs_on kelvexa-600)
before12=$(jobs_on kelvexa-12)
if open_print_dialog; then
    kill -STOP "$CUPSD"
    xdotool key Return
    sleep 0.5
    check "while the job waits on a silent scheduler, key text is answered at once" answers_key_text
    if wait_message 12; then
        ok "a silent scheduler ends the job in a message"
        shot print-silent-message
        xdotool key Return
    else
        bad "a silent scheduler ends the job in a message"
    fi
    kill -CONT "$CUPSD"
fi
close_app

# A fresh editor on a silent scheduler: the first press of 印刷 cannot list
# the printers; it tells so instead of hanging.
kill -STOP "$CUPSD"
start_app || { kill -CONT "$CUPSD"; echo "FAIL: the editor starts again"; exit 1; }
xdotool mousemove 256 40 click 1
sleep 0.5
check "while the list of printers is asked of a silent scheduler, key text is answered at once" answers_key_text
if wait_message 10; then
    ok "a silent scheduler ends the first press of 印刷 in a message"
    shot print-silent-list
    xdotool key Return
else
    bad "a silent scheduler ends the first press of 印刷 in a message"
fi
kill -CONT "$CUPSD"
sleep 4
check "nothing asked while it was silent prints once it wakes up" \
    "[ $(jobs_on kelvexa-600) = $before600 ] && [ $(jobs_on kelvexa-12) = $before12 ]"
close_app
finish
