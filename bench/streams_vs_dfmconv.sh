#!/usr/bin/env bash
# Both directions of the form streams as whole processes, side by side with the reference converter
# on the same files in one run: the largest text form of the corpus and a generated form of about
# 130,000 lines. Prints the median wall time of each (runs taken in turns, ours then theirs) and the
# peak memory of one more run of each, measured with /usr/bin/time (Debian package "time").
#   text -> binary:  vclloupe --to-binary IN OUT     vs  dfmconv tobinary IN OUT -res
#   binary -> text:  vclloupe --text IN > OUT        vs  dfmconv totext IN OUT
# (our output goes to a file through a shell, as theirs goes to a file), and against `cat IN > OUT` of
# the same input, the floor of reading and writing that many bytes (every command started through a shell).
# Usage: bench/streams_vs_dfmconv.sh BUILD_BIN_DIR SHARED_DIR [RUNS]
set -eu
bin=$1 shared=$2 runs=${3:-11}
dfmconv=$shared/tools/dfmconv
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

largest=$(find "$shared/corpus" \( -name '*.dfm' -o -name '*.fmx' \) -type f -printf '%s\t%p\n' | sort -rn |
    while IFS="$(printf '\t')" read -r _ file; do
        [ "$(head -c 1 "$file" | od -An -tx1 | tr -d ' ')" != ff ] && { echo "$file"; break; }
    done)
"$bin/streaming_bench" --write-generated-form "$tmp/generated.dfm"
"$bin/vclloupe" --to-binary "$largest" "$tmp/largest.bin"
"$bin/vclloupe" --to-binary "$tmp/generated.dfm" "$tmp/generated.bin"

# Appends the wall microseconds of one run of a command (output thrown away) to the named array.
# Bash's own clock: starting a date process for it would be counted into the run.
wall_us() {
    local -n times=$1
    shift
    local start=${EPOCHREALTIME/./} end
    "$@" >/dev/null 2>&1
    end=${EPOCHREALTIME/./}
    times+=($((end - start)))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }
peak_mib() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'; }

printf '%-15s %-16s %10s %10s %9s %8s %9s %12s %12s\n' direction form ours_ms theirs_ms speedup cat_ms ours/cat \
    ours_MiB theirs_MiB
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : 0) }'; }
compare() { # direction, form label, input, our command..., --, their command...
    local direction=$1 label=$2 input=$3
    shift 3
    local ours=() theirs=() floor=(sh -c 'exec cat "$1" >"$2"' sh "$input" "$tmp/cat.out")
    while [ "$1" != -- ]; do ours+=("$1"); shift; done
    shift
    theirs=("$@")
    "${ours[@]}" >/dev/null 2>&1; "${theirs[@]}" >/dev/null 2>&1; "${floor[@]}" # warm-up
    local a=() b=() c=()
    for ((i = 0; i < runs; i++)); do
        wall_us a "${ours[@]}"
        wall_us b "${theirs[@]}"
        wall_us c "${floor[@]}"
    done
    local ma mb mc
    ma=$(median "${a[@]}")
    mb=$(median "${b[@]}")
    mc=$(median "${c[@]}")
    printf '%-15s %-16s %10s %10s %8.1fx %8s %8.1fx %12s %12s\n' "$direction" "$label" "$ma" "$mb" \
        "$(ratio "$mb" "$ma")" "$mc" "$(ratio "$ma" "$mc")" "$(peak_mib "${ours[@]}")" "$(peak_mib "${theirs[@]}")"
}

for form in largest generated; do
    if [ $form = largest ]; then text=$largest; else text=$tmp/generated.dfm; fi
    compare "text->binary" $form "$text" sh -c 'exec "$1" --to-binary "$2" "$3"' sh "$bin/vclloupe" "$text" "$tmp/ours.bin" -- \
        "$dfmconv" tobinary "$text" "$tmp/theirs.bin" -res
    compare "binary->text" $form "$tmp/$form.bin" sh -c 'exec "$1" --text "$2" >"$3"' sh "$bin/vclloupe" "$tmp/$form.bin" "$tmp/ours.txt" -- \
        "$dfmconv" totext "$tmp/$form.bin" "$tmp/theirs.txt"
done
echo "largest text form: $largest"
