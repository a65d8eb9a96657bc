#!/usr/bin/env bash
# Times `--check` of a whole folder in one worker process (-j 1) against one per core, in turns (one,
# all, one, all, ...) so that a drift of the machine's speed meets both alike. COPIES > 1 checks a
# folder holding that many copies of FOLDER, so that the share of the workers' start-up shows apart
# from the scaling of the checks themselves. Prints the median wall time of each and the speed-up:
# the goal is at least 0.6 times the number of cores.
# Usage: bench/check_scaling.sh PROGRAM FOLDER [RUNS] [COPIES]
set -eu
program=$1 folder=$2 runs=${3:-5} copies=${4:-1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ "$copies" -gt 1 ]; then
    for ((c = 1; c <= copies; c++)); do cp -r "$folder" "$tmp/copy$c"; done
    folder=$tmp
fi
export XDG_CONFIG_HOME="$tmp/config" # the number of processes from -j alone
case $(basename "$program") in
    fmx*) extension=fmx ;;
    *) extension=dfm ;;
esac

wall_ms() {
    local start=${EPOCHREALTIME/./} end
    "$program" --check "$@" "$folder" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    echo $(((end - start) / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cores=$(nproc)
one=() all=()
for ((i = 0; i < runs; i++)); do
    one+=("$(wall_ms -j 1)")
    all+=("$(wall_ms -j "$cores")")
done
m1=$(median "${one[@]}") mn=$(median "${all[@]}")
printf 'forms %s, cores %s: -j 1 %s ms, -j %s %s ms, speed-up %s (goal %s)\n' \
    "$(find "$folder" -name "*.$extension" | wc -l)" "$cores" "$m1" "$cores" "$mn" \
    "$(awk -v a="$m1" -v b="$mn" 'BEGIN { printf "%.1f", a / b }')" \
    "$(awk -v c="$cores" 'BEGIN { printf "%.1f", 0.6 * c }')"
