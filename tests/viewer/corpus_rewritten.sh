#!/usr/bin/env bash
# Runs `vclloupe --rewritten` (both looks) and `--report` on every text .dfm of the corpus, and the
# same with `fmxloupe` on every .fmx, platform view files included. Each run must succeed and print
# a root header first (a report its heading).
set -u
vcl=$1 fmx=$2
# Damaged files must fail (cleanly); they are counted as skipped.
damaged=$(dirname "$0")/../testsupport/damaged_forms.txt
. "$(dirname "$0")/../testsupport/corpus.sh" "$3"
failed=0 checked=0 skipped=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
while IFS=$'\t' read -r repo _ path kind _; do
  case $kind in
    dfm-*) prog=$vcl ;;
    fmx-*) prog=$fmx ;;
    *) continue ;;
  esac
  file="$corpus/${repo//\//__}/$path"
  for mode in "--rewritten" "--rewritten --designtime" "--report"; do
    # shellcheck disable=SC2086
    "$prog" $mode "$file" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ "$rc" -ne 0 ] && grep -qF "${repo//\//__}/$path" "$damaged"; then
      skipped=$((skipped + 1)); continue
    fi
    first=$(head -n 1 "$tmp/out")
    checked=$((checked + 1))
    if [ "$mode" = "--report" ]; then want='^Missing classes:$'; else want='^(object|inherited|inline) '; fi
    if [ "$rc" -ne 0 ] || ! [[ $first =~ $want ]]; then
      echo "FAIL ($rc) $mode $repo/$path: $(head -c 300 "$tmp/err") first line: ${first:0:80}"
      failed=$((failed + 1))
    fi
  done
done < <(tail -n +2 "$corpus/MANIFEST.tsv")
echo "$checked runs checked, $skipped damaged runs skipped, $failed failures"
[ $failed -eq 0 ]
