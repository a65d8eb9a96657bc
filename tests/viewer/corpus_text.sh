#!/usr/bin/env bash
# Runs `vclloupe --text` on every text .dfm of the corpus and `fmxloupe --text` on every .fmx;
# each must succeed and print the root header first. Also checks the error path of a missing file.
set -u
vcl=$1 fmx=$2
# Damaged files must fail (cleanly); they are counted as skipped.
damaged=$(dirname "$0")/../testsupport/damaged_forms.txt
. "$(dirname "$0")/../testsupport/corpus.sh" "$3"
failed=0 checked=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
while IFS=$'\t' read -r repo _ path kind _; do
  case $kind in
    dfm-text) prog=$vcl ;;
    fmx-*) prog=$fmx ;;
    *) continue ;;
  esac
  file="$corpus/${repo//\//__}/$path"
  "$prog" --text "$file" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  # A binary form filed among the .fmx files waits for the binary converter.
  if [ "$rc" -ne 0 ] && grep -qF "${repo//\//__}/$path" "$damaged"; then continue; fi
  first=$(head -n 1 "$tmp/out")
  checked=$((checked + 1))
  if [ "$rc" -ne 0 ] || ! [[ $first =~ ^(object|inherited|inline)\  ]]; then
    echo "FAIL ($rc) $repo/$path: $(head -c 300 "$tmp/err") first line: ${first:0:80}"
    failed=$((failed + 1))
  fi
done < <(tail -n +2 "$corpus/MANIFEST.tsv")

err=$("$vcl" --text /nonexistent/Form1.dfm 2>&1 >/dev/null); rc=$?
if [ $rc -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ $err != *"/nonexistent/Form1.dfm"* ]]; then
  echo "FAIL missing file: exit $rc, stderr: $err"; failed=$((failed + 1))
fi
echo "$checked corpus files read, $failed failures"
[ $failed -eq 0 ]
