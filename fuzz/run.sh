#!/usr/bin/env bash
# Runs each fuzz target for SECONDS against its seeds, JOBS of them at once,
# and prints for each its executions per second, its coverage at the start
# (the seeds alone) and at the end, and what it found. Any finding (a crash,
# a sanitizer report, a leak, an input over 5 s, an allocation over 512 MB)
# fails the run; the input is kept in BUILD/findings/.
#   fuzz/run.sh BUILD SECONDS JOBS [TARGET...]
set -uo pipefail
build=$1 seconds=$2 jobs=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(map_open icon_picture user_slot ico settings printer_settings recovery key_text key_server)
mkdir -p "$build/findings" "$build/logs"

# Which seeds and dictionary each target starts from.
seeds() {
	case $1 in
	map_open | icon_picture | user_slot) echo "$here/corpus/pictures" ;;
	ico) echo "$here/corpus/ico $here/corpus/pictures" ;;
	*) echo "$here/corpus/$1" ;;
	esac
}
dict() {
	case $1 in
	map_open | icon_picture | user_slot | ico | recovery) echo "-dict=$here/pictures.dict" ;;
	esac
}

# The quarantine of freed memory is kept small, so that the memory limit
# measures what the program holds rather than what the sanitizer does.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:quarantine_size_mb=16:malloc_context_size=10}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../tests/sanitize/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

one() {
	local t=$1 bin="$build/fuzz/fuzz_$1" corpus="$build/corpus/$1" log="$build/logs/$1.log"
	mkdir -p "$corpus"
	# shellcheck disable=SC2046
	"$bin" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=512 -timeout=5 -max_len=8192 \
		-print_final_stats=1 -artifact_prefix="$build/findings/$t-" $(dict "$t") \
		"$corpus" $(seeds "$t") >"$log" 2>&1
	echo $? >"$log.status"
}
export -f one seeds dict
export build seconds here

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'one {}'

failed=0
printf '%-18s %10s %14s %8s  %s\n' target exec/s coverage corpus findings
for t in "${targets[@]}"; do
	log="$build/logs/$t.log"
	status=$(cat "$log.status" 2>/dev/null || echo 1)
	inited=$(grep -m1 -o 'INITED cov: [0-9]*' "$log" | grep -o '[0-9]*$')
	final=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
	corp=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
	speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
	found=$(ls "$build/findings/$t-"* 2>/dev/null | wc -l)
	if [ "$status" != 0 ]; then
		failed=1
		what=$(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|kelvexa-fuzz:|qFatal' "$log")
		printf '%-18s %10s %14s %8s  %s (see %s)\n' "$t" "${speed:-?}" "${inited:-?} -> ${final:-?}" "${corp:-?}" \
			"FAILED: ${what:-exit $status}" "$log"
	else
		printf '%-18s %10s %14s %8s  %s\n' "$t" "${speed:-?}" "${inited:-?} -> ${final:-?}" "${corp:-?}" "$found"
	fi
done
if [ $failed != 0 ]; then
	echo "Findings kept in $build/findings/; reproduce one with: $build/fuzz/fuzz_TARGET FILE"
	exit 1
fi
