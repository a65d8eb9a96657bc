#!/usr/bin/env bash
# `vclloupe --check` over the whole corpus: every form loads, except the forms the expectations file
# lists with their reason; a listed form that loads now must leave the list. A form reported DAMAGED
# (read in part around damaged bytes) must be one that damaged_forms.txt names.
set -u
vcl=$1 expected=$3
damagedList=$(dirname "$0")/../testsupport/damaged_forms.txt
. "$(dirname "$0")/../testsupport/corpus.sh" "$2"
out=$("$vcl" --check "$corpus" 2>/dev/null)
rc=$?
printf '%s\n' "$out" | tail -n 1
failed=$(printf '%s\n' "$out" | sed -n 's|^FAILED  '"$corpus"'/\([^:]*\): .*|\1|p' | sort)
# Only the listed forms this corpus holds: another corpus may lack some.
listed=$(grep -v '^#' "$expected" | cut -f1 |
    while IFS= read -r form; do [ -f "$corpus/$form" ] && echo "$form"; done | sort)
status=0
unexpected=$(comm -23 <(printf '%s\n' "$failed") <(printf '%s\n' "$listed") | grep -v '^$')
stale=$(comm -13 <(printf '%s\n' "$failed") <(printf '%s\n' "$listed") | grep -v '^$')
if [ -n "$unexpected" ]; then
  echo "forms that failed to load:"; printf '%s\n' "$out" | grep '^FAILED' | grep -F "$unexpected"; status=1
fi
if [ -n "$stale" ]; then
  echo "listed as failing but load now (remove them from the list):"; printf '  %s\n' $stale; status=1
fi
if [ -n "$failed" ] && [ $rc -ne 1 ]; then echo "exit code $rc although forms failed"; status=1; fi
damaged=$(printf '%s\n' "$out" | sed -n 's|^DAMAGED '"$corpus"'/\([^:]*\): .*|\1|p' | sort)
for form in $damaged; do
  grep -qF "$form" "$damagedList" || { echo "reported DAMAGED but not known to be damaged: $form"; status=1; }
done
if [ -n "$damaged" ] && [ $rc -ne 1 ]; then echo "exit code $rc although forms are damaged"; status=1; fi
exit $status
