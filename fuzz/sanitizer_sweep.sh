#!/usr/bin/env bash
# The programs of the sanitizer build (cmake --preset asan) over a form corpus and mutated copies of
# its forms, as a user runs them: --check and --render of every form, --check of every mutated copy
# (bytes flipped, cut, numbers made hostile, lines dropped or doubled, random bytes, two forms
# spliced). Prints the runs, the sanitizer reports, the crashes (an end by a signal), the time-outs
# and the peak memory; the output of each report is kept in the result folder.
#   fuzz/sanitizer_sweep.sh [BUILD_DIR [CORPUS [MUTATED_COUNT [JOBS]]]]
set -u
build=$(realpath "${1:-build-asan}") corpus=$(realpath "${2:-../shared/corpus}") count=${3:-1000} jobs=${4:-3}
out=$(mktemp -d -t sanitizer-sweep.XXXXXX)
mkdir -p "$out/mutated" "$out/config" "$out/reports"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$out/config"
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(dirname "$(realpath "$0")")/../tests/lsan.supp:print_suppressions=0

python3 - "$corpus" "$out/mutated" "$count" <<'PY'
import os, random, sys
corpus, out, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
random.seed(30)
files = sorted(os.path.join(r, f) for r, _, fs in os.walk(corpus) for f in fs
               if f.lower().endswith(('.dfm', '.fmx')))
hostile = [b'2147483647', b'-2147483648', b'1E300', b'-1E300', b'0', b'-1', b'99999999999999999999']
for i in range(n if files else 0):
    src = random.choice(files)
    data = bytearray(open(src, 'rb').read()) or bytearray(b'object')
    lines = data.split(b'\n')
    kind = random.randrange(6)
    if kind == 0:
        for _ in range(random.randint(1, 16)):
            data[random.randrange(len(data))] = random.randrange(256)
    elif kind == 1:
        data = data[:random.randrange(len(data))]
    elif kind == 2:
        for _ in range(random.randint(1, 8)):
            j = random.randrange(len(lines))
            if b' = ' in lines[j]:
                lines[j] = lines[j].split(b' = ')[0] + b' = ' + random.choice(hostile)
        data = b'\n'.join(lines)
    elif kind == 3:
        for _ in range(random.randint(1, 6)):
            j = random.randrange(len(lines))
            lines[j:j + 1] = [] if random.random() < 0.5 else [lines[j], lines[j]]
        data = b'\n'.join(lines)
    elif kind == 4:
        at = random.randrange(len(data))
        data[at:at] = os.urandom(random.randint(1, 64))
    else:
        other = open(random.choice(files), 'rb').read() or b'end'
        data = data[:random.randrange(len(data))] + other[random.randrange(len(other)):]
    open(os.path.join(out, 'm%04d%s' % (i, os.path.splitext(src)[1])), 'wb').write(data)
PY

# One run: "exit-code peak-KiB command file" into the results; the output kept when it holds a report.
run() {
    local file=$1 command=$2 program=$build/bin/vclloupe id
    case "${file,,}" in *.fmx) program=$build/bin/fmxloupe ;; esac
    id=$(printf '%s %s' "$command" "$file" | md5sum | cut -c1-16)
    local args=(--check "$file")
    [ "$command" = --render ] && args=(--render "$file" -o "$out/$id.png")
    /usr/bin/time -f %M -o "$out/$id.mem" timeout 300 "$program" "${args[@]}" >/dev/null 2>"$out/$id.err"
    echo "$? $(tail -n 1 "$out/$id.mem") $command $file" >>"$out/results.$BASHPID"
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|Tracer caught' "$out/$id.err"; then
        mv "$out/$id.err" "$out/reports/$id.txt"
    fi
    rm -f "$out/$id.err" "$out/$id.mem" "$out/$id.png"
}
export -f run
export build out
start=$(date +%s)
find "$corpus" \( -iname '*.dfm' -o -iname '*.fmx' \) -print0 |
    xargs -0 -P "$jobs" -I{} bash -c 'run "$1" --check; run "$1" --render' _ {}
find "$out/mutated" -type f -print0 | xargs -0 -P "$jobs" -I{} bash -c 'run "$1" --check' _ {}
cat "$out"/results.* >"$out/results.txt"
awk -v seconds=$(($(date +%s) - start)) -v reports="$(ls "$out/reports" | wc -l)" '
    { runs++
      if ($1 == 124) timeouts++
      else if ($1 == 132 || $1 == 134 || $1 == 135 || $1 == 136 || $1 == 139) crashes++ # ILL ABRT BUS FPE SEGV
      else if ($1 > 128) outside++ # TERM, KILL, ...: sent by someone else; run it again
      if ($2 > peak) { peak = $2; largest = $4 } }
    END { printf "%d runs in %d s: %d sanitizer reports, %d crashes, %d time-outs, %d ended from outside; " \
                 "peak memory %d MB (%s)\n", runs, seconds, reports, crashes, timeouts, outside, peak / 1024, largest }' \
    "$out/results.txt"
echo "results: $out"
