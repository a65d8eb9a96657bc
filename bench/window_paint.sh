#!/usr/bin/env bash
# How long after its start the window shows a form, as the X server sees it: each program is
# started with each of the largest forms below FOLDER on an X server of its own, and the time from
# the start to the last drawing of the window (the form, a second after the window showed, plus its
# load) is taken by paint_watch. The programs take turns run by run, so that a drift of the
# machine's speed meets all alike; prints the median of each and the ratio of the medians to the
# first program's. The program's settings go to a folder of its own, thrown away at the end.
# Usage: bench/window_paint.sh BUILD_BIN_DIR FOLDER COUNT RUNS PROGRAM [PROGRAM ...]
#   e.g. bench/window_paint.sh build/bin ../shared/corpus 5 7 build/bin/vclloupe
set -eu
bin=$1 folder=$2 count=$3 runs=$4
shift 4
programs=("$@")
case $(basename "${programs[0]}") in
    fmx*) extension=fmx ;;
    *) extension=dfm ;;
esac
command -v Xvfb >/dev/null || { echo "window_paint: Xvfb is not installed" >&2; exit 1; }
tmp=$(mktemp -d)
display=
for n in $(seq 70 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "window_paint: no free display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 1
export DISPLAY=":$display" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The form is drawn a second after the window: a quiet of 1.5 s ends a run.
painted_ms() { "$bin/paint_watch" 1500 15000 "$@" 2>/dev/null | awk '/^painted/ { printf "%.0f", $2 * 1000 }'; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for p in "${!programs[@]}"; do echo "program $((p + 1)): ${programs[$p]}"; done
printf '%10s' bytes
for p in "${!programs[@]}"; do printf ' %12s' "p$((p + 1))_ms"; done
printf '  %s\n' form
find "$folder" -name "*.$extension" -type f -printf '%s\t%p\n' | sort -rn | head -n "$count" |
while IFS="$(printf '\t')" read -r size file; do
    declare -A times=()
    for ((i = 0; i < runs; i++)); do
        for p in "${!programs[@]}"; do times[$p]+="$(painted_ms "${programs[$p]}" "$file") "; done
    done
    printf '%10s' "$size"
    first=
    for p in "${!programs[@]}"; do
        # shellcheck disable=SC2086
        m=$(median ${times[$p]})
        if [ -z "$first" ]; then first=$m; printf ' %12s' "$m"; else printf ' %7s %4.2fx' "$m" "$(awk -v a="$m" -v b="$first" 'BEGIN { print a / b }')"; fi
    done
    printf '  %s\n' "$file"
    unset times
done
