#!/bin/bash
# A print scheduler of the tests' own, in one folder: its configuration,
# socket, spool, logs and the jobs it prints. Nothing of the machine's own
# printing setup is read or changed.
#
#   private-cups.sh start DIR [PID]    start the scheduler (socket DIR/cups.sock);
#                                      it stops by itself when process PID ends
#   private-cups.sh queue DIR NAME [default|-] [DPI LEFT TOP RIGHT BOTTOM]
#                                      add a queue whose jobs land, as sent, in
#                                      DIR/out/NAME/job-ID.pdf; with the numbers,
#                                      an A4 printer described by a PPD of its
#                                      own: that one resolution and those
#                                      unprintable margins in points
#   private-cups.sh stop DIR           stop the scheduler
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
cmd=${1:?command}
dir=$(cd "${2:?folder}" && pwd)
export CUPS_SERVER="$dir/cups.sock"

need() {
    command -v "$1" >/dev/null || { echo "$1 is not installed (make deps installs it)" >&2; exit 2; }
}

case "$cmd" in
start)
    need cupsd
    need lpadmin
    need lpstat
    mkdir -p "$dir/conf" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/bin/backend"
    # The system's filters and helpers, but only our own backend.
    for d in /usr/lib/cups/*; do
        [ "$(basename "$d")" = backend ] || ln -sfn "$d" "$dir/bin/$(basename "$d")"
    done
    cat >"$dir/bin/backend/jobfolder" <<'BACKEND'
#!/bin/sh
# Keeps each job exactly as it arrives.
if [ $# -eq 0 ]; then echo 'file jobfolder "Unknown" "Job folder"'; exit 0; fi
out=${DEVICE_URI#jobfolder:}
mkdir -p "$out"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$out/.job-$1" && mv "$out/.job-$1" "$out/job-$1.pdf"
BACKEND
    # Owner-only, so the scheduler runs it as itself.
    chmod 0700 "$dir/bin/backend/jobfolder"
    cat >"$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    {
        echo "ServerRoot $dir/conf"
        echo "ServerBin $dir/bin"
        echo "RequestRoot $dir/spool"
        echo "TempDir $dir/spool/tmp"
        echo "CacheDir $dir/cache"
        echo "StateDir $dir/state"
        echo "ErrorLog $dir/log/error_log"
        echo "AccessLog $dir/log/access_log"
        echo "PageLog $dir/log/page_log"
        echo "FileDevice No"
        if [ "$(id -u)" = 0 ]; then
            echo "SystemGroup root"
        else
            # An ordinary user's scheduler runs everything as that user.
            echo "User $(id -un)"
            echo "Group $(id -gn)"
            echo "SystemGroup $(id -gn)"
        fi
    } >"$dir/conf/cups-files.conf"
    cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    echo $cupsd_pid >"$dir/cupsd.pid"
    if [ -n "${3:-}" ]; then
        # A test that dies leaves no scheduler behind.
        owner=$3
        (
            while kill -0 "$owner" 2>/dev/null && kill -0 "$cupsd_pid" 2>/dev/null; do sleep 1; done
            kill "$cupsd_pid" 2>/dev/null || true
        ) </dev/null >/dev/null 2>&1 &
    fi
    for _ in $(seq 100); do
        if [ -S "$dir/cups.sock" ] && lpstat -r 2>/dev/null | grep -q "is running"; then exit 0; fi
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "the private scheduler did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    exit 1
    ;;
queue)
    name=${3:?queue name}
    if [ $# -ge 9 ]; then
        # The printer says what it can do through its PPD, and takes PDF as
        # it is: the "-" filter hands the job to the backend untouched.
        ppd="$dir/conf/$name-description.ppd"
        awk -v dpi="$5" -v l="$6" -v t="$7" -v r="$8" -v b="$9" -v name="$name" 'BEGIN {
            print "*PPD-Adobe: \"4.3\""
            print "*FormatVersion: \"4.3\""
            print "*FileVersion: \"1.0\""
            print "*LanguageVersion: English"
            print "*LanguageEncoding: ISOLatin1"
            print "*PCFileName: \"KELVEXA.PPD\""
            print "*Manufacturer: \"Test\""
            print "*Product: \"(" name ")\""
            print "*ModelName: \"" name "\""
            print "*ShortNickName: \"" name "\""
            print "*NickName: \"" name "\""
            print "*PSVersion: \"(3010.000) 0\""
            print "*LanguageLevel: \"3\""
            print "*ColorDevice: True"
            print "*DefaultColorSpace: RGB"
            print "*FileSystem: False"
            print "*Throughput: \"1\""
            print "*LandscapeOrientation: Plus90"
            print "*TTRasterizer: Type42"
            print "*cupsVersion: 2.4"
            print "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 -\""
            print "*OpenUI *PageSize/Media Size: PickOne"
            print "*OrderDependency: 10 AnySetup *PageSize"
            print "*DefaultPageSize: A4"
            print "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\""
            print "*CloseUI: *PageSize"
            print "*OpenUI *PageRegion/Media Size: PickOne"
            print "*OrderDependency: 10 AnySetup *PageRegion"
            print "*DefaultPageRegion: A4"
            print "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\""
            print "*CloseUI: *PageRegion"
            print "*DefaultImageableArea: A4"
            printf "*ImageableArea A4/A4: \"%s %s %s %s\"\n", l, b, 595 - r, 842 - t
            print "*DefaultPaperDimension: A4"
            print "*PaperDimension A4/A4: \"595 842\""
            print "*OpenUI *Resolution/Resolution: PickOne"
            print "*OrderDependency: 10 AnySetup *Resolution"
            print "*DefaultResolution: " dpi "dpi"
            printf "*Resolution %sdpi/%s DPI: \"<</HWResolution[%s %s]>>setpagedevice\"\n", dpi, dpi, dpi, dpi
            print "*CloseUI: *Resolution"
        }' >"$ppd"
        lpadmin -p "$name" -E -v "jobfolder:$dir/out/$name" -P "$ppd" 2>&1 | grep -v "deprecated" >&2 || true
    else
        # A raw queue: the job reaches the backend as the program made it.
        lpadmin -p "$name" -E -v "jobfolder:$dir/out/$name" -m raw 2>&1 | grep -v "deprecated" >&2 || true
    fi
    lpstat -p "$name" >/dev/null
    if [ "${4:-}" = default ]; then lpadmin -d "$name"; fi
    ;;
stop)
    [ -f "$dir/cupsd.pid" ] || exit 0
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { rm -f "$dir/cupsd.pid"; exit 0; }
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
    ;;
*)
    echo "unknown command $cmd" >&2
    exit 2
    ;;
esac
