#!/usr/bin/env bash
# Times `--thumbnail SIZE FILE OUT` on the largest forms below a folder, as whole processes (start-up
# included), the way a file manager runs it. Prints the median wall time of each against the budget
# of one second a thumbnail, and the largest form's time last.
# Usage: bench/thumbnail_time.sh PROGRAM FOLDER [COUNT] [RUNS] [SIZE]
set -eu
program=$1
folder=$2
count=${3:-5}
runs=${4:-5}
size=${5:-256}
budget_ms=1000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

wall_us() {
    local -n acc=$1
    shift
    local start=${EPOCHREALTIME/./} end
    "$@" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    acc+=($((end - start)))
}
median_ms() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

printf '%10s %12s %8s  %s\n' bytes thumbnail_ms budget form
find "$folder" -name '*.dfm' -type f -printf '%s\t%p\n' | sort -rn | head -n "$count" |
while IFS="$(printf '\t')" read -r bytes file; do
    "$program" --thumbnail "$size" "$file" "$out/thumb.png" >/dev/null 2>&1 || true # warm-up
    runs_us=()
    for ((i = 0; i < runs; i++)); do
        wall_us runs_us "$program" --thumbnail "$size" "$file" "$out/thumb.png"
    done
    ms=$(median_ms "${runs_us[@]}")
    verdict=$(awk -v m="$ms" -v b="$budget_ms" 'BEGIN { print (m <= b ? "ok" : "OVER") }')
    printf '%10s %12s %8s  %s\n' "$bytes" "$ms" "$verdict" "$file"
done
