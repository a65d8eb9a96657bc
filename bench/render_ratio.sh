#!/usr/bin/env bash
# Times `--render` of the largest forms below a folder against `--text` and `--check` of the same
# forms, as whole processes (start-up included), the three taken in turns so that a drift of the
# machine's speed meets all alike. Prints the median wall time of each and the ratios of the medians:
# render/text is the cost of showing a form against reading and printing it. The program decides the
# forms: .dfm for vclloupe, .fmx for fmxloupe (platform views included). Last, the wall time and peak
# memory (maximum resident set) of --check and --render of the largest form, one run each.
# Usage: bench/render_ratio.sh PROGRAM FOLDER [COUNT] [RUNS]
set -eu
program=$1
folder=$2
count=${3:-5}
runs=${4:-7}
case $(basename "$program") in
    fmx*) extension=fmx ;;
    *) extension=dfm ;;
esac
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Appends the wall microseconds of one run of a command (output thrown away) to the named array.
# Bash's own clock: starting a date process for it would be counted into the run.
wall_us() {
    local -n times=$1
    shift
    local start=${EPOCHREALTIME/./} end
    "$@" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    times+=($((end - start)))
}
median_ms() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

printf '%10s %9s %9s %10s %12s %13s  %s\n' bytes text_ms check_ms render_ms render/text render/check form
find "$folder" -name "*.$extension" -type f -printf '%s\t%p\n' | sort -rn | head -n "$count" |
while IFS="$(printf '\t')" read -r size file; do
    "$program" --render "$file" -o "$out/form.png" >/dev/null 2>&1 || true # warm-up
    text=() check=() render=()
    for ((i = 0; i < runs; i++)); do
        wall_us text "$program" --text "$file"
        wall_us check "$program" --check "$file"
        wall_us render "$program" --render "$file" -o "$out/form.png"
    done
    t=$(median_ms "${text[@]}") c=$(median_ms "${check[@]}") r=$(median_ms "${render[@]}")
    printf '%10s %9s %9s %10s %12s %13s  %s\n' "$size" "$t" "$c" "$r" "$(ratio "$r" "$t")" "$(ratio "$r" "$c")" "$file"
done

# GNU time's maximum resident set size, in kilobytes, and the elapsed seconds.
largest=$(find "$folder" -name "*.$extension" -type f -printf '%s\t%p\n' | sort -rn | head -n 1 | cut -f2)
if [ -n "$largest" ] && [ -x /usr/bin/time ]; then
    printf '\n%-8s %9s %10s  %s\n' command wall_ms peak_mb form
    for command in --check --render; do
        args=("$largest")
        [ "$command" = --render ] && args+=(-o "$out/form.png")
        /usr/bin/time -f '%e %M' -o "$out/time" "$program" "$command" "${args[@]}" >/dev/null 2>&1 || true
        read -r seconds kilobytes <"$out/time"
        printf '%-8s %9s %10s  %s\n' "$command" "$(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000 }')" \
            "$(awk -v k="$kilobytes" 'BEGIN { printf "%.1f", k / 1024 }')" "$largest"
    done
fi
