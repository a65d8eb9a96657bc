#!/usr/bin/env bash
# The load of generated forms of 1,000, 10,000 and 100,000 controls as whole processes: `--check`
# (file to created form) and `--render` (file to painted image), for controls side by side (labels),
# aligned to the top (panels) and nested ten to a panel. Prints the median wall time of each and how
# much it grew against the form of a tenth of the controls: linear growth is 10.
# Runs slower than TIMEOUT seconds are cut off and shown as ">TIMEOUT".
# Usage: bench/load_scaling.sh BUILD_BIN_DIR [RUNS] [TIMEOUT]
set -eu
bin=$1 runs=${2:-3} limit=${3:-120}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Appends the wall microseconds of one run (output thrown away) to the named array, or -1 when cut off.
wall_us() {
    local -n times=$1
    shift
    local start=${EPOCHREALTIME/./} end status=0
    timeout "$limit" "$@" >/dev/null 2>&1 || status=$?
    end=${EPOCHREALTIME/./}
    if [ "$status" -eq 124 ]; then times+=(-1); else times+=($((end - start))); fi
}
median_ms() {
    printf '%s\n' "$@" | sort -n | awk -v limit="$limit" '{ v[NR] = $1 } END {
        m = v[int((NR + 1) / 2)]; if (v[1] < 0) printf ">%d000", limit; else printf "%.1f", m / 1000 }'
}
growth() { awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ />/ || b ~ />/ || b == "" || b <= 0) print "-"; else printf "%.1f", a / b }'; }

printf '%-9s %8s %11s %7s %11s %7s\n' shape controls check_ms growth render_ms growth
for shape in siblings aligned nested; do
    last_check= last_render=
    for count in 1000 10000 100000; do
        form=$tmp/$shape-$count.dfm
        "$bin/load_bench" --write-controls-form "$shape" "$count" "$form"
        check=() render=()
        for ((i = 0; i < runs; i++)); do
            wall_us check "$bin/vclloupe" --check "$form"
            [ "${check[-1]}" -lt 0 ] && break
        done
        for ((i = 0; i < runs; i++)); do
            wall_us render "$bin/vclloupe" --render "$form" -o "$tmp/form.png"
            [ "${render[-1]}" -lt 0 ] && break
        done
        c=$(median_ms "${check[@]}") r=$(median_ms "${render[@]}")
        printf '%-9s %8s %11s %7s %11s %7s\n' "$shape" "$count" "$c" "$(growth "$c" "$last_check")" \
            "$r" "$(growth "$r" "$last_render")"
        last_check=$c last_render=$r
    done
done
