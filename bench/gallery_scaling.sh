#!/usr/bin/env bash
# Times `--gallery` of a whole folder on one worker (--jobs 1) against one worker per core, in turns
# (one, all, one, all, ...) so that a drift of the machine's speed meets both alike; each run into a
# new output folder, so that every form is rendered. Prints each run's wall time and peak memory (the
# largest resident set of the program and its workers, from GNU time), the medians and the speed-up.
# Usage: bench/gallery_scaling.sh PROGRAM FOLDER [RUNS]
set -eu
program=$1
folder=$2
runs=${3:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (Debian package time)" >&2; exit 1; }

# One run: "wall_ms peak_kb".
one_run() {
    local stats=$out/stats start end
    rm -rf "$out/site"
    start=${EPOCHREALTIME/./}
    /usr/bin/time -f '%M' -o "$stats" "$program" --gallery "$folder" -o "$out/site" "$@" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    echo "$(((end - start) / 1000)) $(tail -n 1 "$stats")"
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cores=$(nproc)
one=() all=()
printf '%4s %-10s %9s %9s\n' run jobs wall_ms peak_kb
for ((i = 1; i <= runs; i++)); do
    read -r ms kb < <(one_run --jobs 1)
    one+=("$ms")
    printf '%4d %-10s %9d %9d\n' "$i" 1 "$ms" "$kb"
    read -r ms kb < <(one_run)
    all+=("$ms")
    printf '%4d %-10s %9d %9d\n' "$i" "$cores" "$ms" "$kb"
done
m1=$(median "${one[@]}")
mall=$(median "${all[@]}")
awk -v a="$m1" -v b="$mall" -v c="$cores" \
    'BEGIN { printf "median: 1 worker %d ms, %d workers %d ms, speed-up %.2f\n", a, c, b, (b > 0 ? a / b : 0) }'
