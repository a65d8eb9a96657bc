#!/bin/sh
# Times `--render` of the largest forms below a folder against `--check` of the same forms, as whole
# processes (start-up included), and prints each ratio.
# Usage: bench/render_vs_check.sh PROGRAM FOLDER [COUNT] [RUNS]
set -eu
program=$1
folder=$2
count=${3:-8}
runs=${4:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Milliseconds for RUNS runs of a command, the fastest run.
best_ms() {
    best=
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
        i=$((i + 1))
    done
    echo "$best"
}

printf '%10s %10s %10s %7s  %s\n' bytes check_ms render_ms ratio form
find "$folder" -name '*.dfm' -type f -printf '%s\t%p\n' | sort -rn | head -n "$count" |
while IFS="$(printf '\t')" read -r size file; do
    check=$(best_ms "$program" --check "$file")
    render=$(best_ms "$program" --render "$file" -o "$out/form.png")
    ratio=$(awk -v r="$render" -v c="$check" 'BEGIN { printf "%.2f", (c > 0 ? r / c : 0) }')
    printf '%10s %10s %10s %7s  %s\n' "$size" "$check" "$render" "$ratio" "$file"
done
