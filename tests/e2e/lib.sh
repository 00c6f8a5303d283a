# Shared by the end-to-end scripts: sourced as `source lib.sh APP XCLOSE`.
# Each script gets its own temporary folder, data folder and Xvfb, so the
# scripts never see each other's files or windows.
set -u
APP=$1
XCLOSE=$2
TMP=$(mktemp -d)
passed=0
failed=0
ok() { echo "PASS: $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() { if eval "$2"; then ok "$1"; else bad "$1"; fi; }

CUPS_SCRIPT=$(dirname "${BASH_SOURCE[0]}")/../support/private-cups.sh

cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
    [ -d "$TMP/cups" ] && bash "$CUPS_SCRIPT" stop "$TMP/cups"
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${E2E_KEEP:-}" ] && echo "kept $TMP" || rm -rf "$TMP"
}
trap cleanup EXIT

export XDG_DATA_HOME=$TMP/share XDG_CONFIG_HOME=$TMP/config XDG_RUNTIME_DIR=$TMP/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMP/out"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

Xvfb -displayfd 3 -screen 0 1280x1000x24 -nolisten tcp -noreset 3>"$TMP/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$TMP/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$TMP/display")

# A scheduler of the test's own with the given queues, the first the
# default; the program never prints on the machine's.
start_cups() { # queue...
    mkdir -p "$TMP/cups"
    unset PRINTER LPDEST
    export CUPS_SERVER=$TMP/cups/cups.sock
    bash "$CUPS_SCRIPT" start "$TMP/cups" $$ || return 1
    local q default=default
    for q in "$@"; do
        bash "$CUPS_SCRIPT" queue "$TMP/cups" "$q" $default || return 1
        default=
    done
}

# The map's frame lies right of the palette and below the band.
shot() {
    import -window root "$TMP/$1.png"
    [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$TMP/$1.png" "$E2E_SHOTS/"
    true
}
# Geometry of the pure red cell cursor inside the map frame, e.g. 32x32+355+323.
cursor_box() {
    convert "$TMP/$1.png" -crop 1047x919+225+73 +repage -fill black +opaque '#ff0000' -trim -format '%wx%h%X%Y' info: 2>/dev/null
}
pixel() { convert "$TMP/$1.png" -format "%[hex:p{$2,$3}]" info: 2>/dev/null; }
windows() { xdotool search --name "$1" 2>/dev/null; }
# The window repaints after the command that changed it has answered: take
# screenshots until the pixel shows the expected colour, for a few seconds.
settled_pixel() { # shot name, x, y, expected colour
    local got
    for _ in $(seq 20); do
        shot "$1"
        got=$(pixel "$1" "$2" "$3")
        [ "$got" = "$4" ] && break
        sleep 0.15
    done
    echo "$got"
}
wait_for() { # pattern, count
    for _ in $(seq 100); do
        [ "$(windows "$1" | wc -l)" -ge "$2" ] && return 0
        sleep 0.2
    done
    return 1
}

start_app() { # args...
    "$APP" "$@" >>"$TMP/app.log" 2>&1 &
    APP_PID=$!
    wait_for '^Rimbo８$' 1 && MAIN=$(windows '^Rimbo８$' | head -1) && sleep 1
}
close_app() {
    "$XCLOSE" "$MAIN"
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
    APP_PID=
}
# Saves the map through the toolbar's dialog as the given file.
save_as() {
    xdotool mousemove 144 40 click 1
    if wait_for 'Save|保存' 1; then
        DLG=$(windows 'Save|保存' | head -1)
        xdotool windowfocus "$DLG" 2>/dev/null
        sleep 0.5
        xdotool key ctrl+a
        xdotool type --delay 10 "$1"
        xdotool key Return
        for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.2; done
    fi
}
# The screen row where the user icon area starts, once its tab scrolled the
# palette as far as it goes: the first empty-slot magenta in a palette column
# (by default the first slot's), the window's client at x0 y0.
user_area_y() { # shot [x0 y0 [column]]
    local x0=${2:-0} y0=${3:-0}
    convert "$TMP/$1.png" -crop 1x800+$((x0 + ${4:-24}))+$((y0 + 128)) +repage txt:- 2>/dev/null |
        awk -F'[,:]' -v top=$((y0 + 128)) '/#FF00FE/ { print top + $2; exit }'
}
# Waits, five seconds at most, for that many visible windows of the program.
program_windows() { # count
    for _ in $(seq 50); do [ "$(xdotool search --onlyvisible --class kelvexa 2>/dev/null | wc -l)" -ge "$1" ] && return 0; sleep 0.1; done
    return 1
}
# A pop-up menu of the program is up: it is a second visible window.
wait_for_menu() { program_windows 2; }
# Opens the icon maker from the user icon menu of a slot in the user icon
# area (its tab already chosen, UY its top row): IM is its window, IX IY its
# place on the screen, and `cell C R` a cell of its enlarged view.
open_icon_maker() { # slot
    xdotool mousemove $((8 + 32 * $1 + 16)) $((${UY:-128} + 16)) click 3
    wait_for_menu
    xdotool key Up Return   # the menu's last entry, アイコン作成
    wait_for 'アイコン作成' 1 || return 1
    IM=$(xdotool search --onlyvisible --name 'アイコン作成' 2>/dev/null | head -1)
    eval "$(xdotool getwindowgeometry --shell "$IM" 2>/dev/null)"
    IX=${X:-0}; IY=${Y:-0}
    sleep 0.5
}
cell() { echo $((IX + 128 + 1 + 8 * $1 + 4)) $((IY + 176 + 1 + 8 * $2 + 4)); }
# The closing line CTest's log shows, and the script's status.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" = 0 ]
}
