#!/usr/bin/env bash
# The console commands of both programs, run as a user runs them, on a sample of each kind of corpus
# form: each run must succeed and print what the table wants first. A damaged form (damaged_forms.txt)
# may fail. The full walks over every form run in this process's stead in viewer_corpus_walk_test;
# LOUPE_CORPUS_SAMPLE=0 runs the programs on every form here too (N: the first N forms of each kind).
set -u
vcl=$1 fmx=$2
damaged=$(dirname "$0")/../testsupport/damaged_forms.txt
. "$(dirname "$0")/../testsupport/corpus.sh" "$3"
sample=${LOUPE_CORPUS_SAMPLE:-3}
header='^(object|inherited|inline) '
# program; kinds (prefix of the manifest's kind); options; what the first line of the output matches
table=(
  "vcl;dfm-text;--text;$header"
  "fmx;fmx-;--text;$header"
  "vcl;dfm-;--rewritten;$header"
  "vcl;dfm-;--rewritten --designtime;$header"
  "vcl;dfm-;--report;^Missing classes:$"
  "fmx;fmx-;--rewritten;$header"
  "fmx;fmx-;--rewritten --designtime;$header"
  "fmx;fmx-;--report;^Missing classes:$"
  "fmx;fmx-;--check;^(OK|MISSING) "
  "fmx;fmx-;--check --designtime;^(OK|MISSING) "
)
failed=0 checked=0 skipped=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# The sample: the first forms of each kind, as "kind<TAB>path" lines.
tail -n +2 "$corpus/MANIFEST.tsv" | awk -F'\t' -v n="$sample" '
  { gsub("/", "__", $1); if (n == 0 || seen[$4]++ < n) print $4 "\t" $1 "/" $3 }' >"$tmp/sample"

for row in "${table[@]}"; do
  IFS=';' read -r which kinds options want <<<"$row"
  prog=$vcl; [ "$which" = fmx ] && prog=$fmx
  while IFS=$'\t' read -r kind path; do
    [[ $kind == "$kinds"* ]] || continue
    # shellcheck disable=SC2086
    "$prog" $options "$corpus/$path" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ $rc -ne 0 ] && grep -qF "$path" "$damaged"; then skipped=$((skipped + 1)); continue; fi
    checked=$((checked + 1))
    first=$(head -n 1 "$tmp/out")
    if [ $rc -ne 0 ] || ! [[ $first =~ $want ]]; then
      fail "($rc) $which $options $path: $(head -c 300 "$tmp/err") first line: ${first:0:80}"
    fi
  done <"$tmp/sample"
done
[ $checked -gt 0 ] || fail "no form of the sample was checked"

# A missing file: exit code 1 and one line on stderr that names it.
for prog in "$vcl" "$fmx"; do
  err=$("$prog" --text /nonexistent/Form1.dfm 2>&1 >/dev/null); rc=$?
  if [ $rc -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ $err != *"/nonexistent/Form1.dfm"* ]]; then
    fail "missing file: $prog exit $rc, stderr: $err"
  fi
done
echo "$checked runs checked, $skipped damaged runs skipped, $failed failures"
[ $failed -eq 0 ]
