#!/usr/bin/env bash
# `vclloupe --to-binary IN OUT`: writes OUT only, as a binary form with resource header that reads
# back to the same text; a binary IN comes back byte for byte; OUT may not be IN. `vclloupe --text`
# of a binary form (read without Qt) prints what the engine's reading prints (fmxloupe reads it so):
# here for one form and a cut one, for every binary form of the corpus in viewer_corpus_walk_test.
set -u
vcl=$1 fmx=$2
. "$(dirname "$0")/../testsupport/corpus.sh" "$3"
cases=cnpack__cnwizards/Test/Delphi/Program/FormParse/TestCases
require_corpus_files "$cases/ToParse_txt.fmx" "$cases/ToParse_bin.dfm"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

text="$corpus/$cases/ToParse_txt.fmx"
binary="$corpus/$cases/ToParse_bin.dfm"

"$vcl" --to-binary "$text" "$tmp/out.dfm" || fail "text input: exit $?"
[ "$(head -c 3 "$tmp/out.dfm" | od -An -tx1 | tr -d ' ')" = ff0a00 ] || fail "no resource header"
cmp -s <("$vcl" --text "$text") <("$vcl" --text "$tmp/out.dfm") || fail "binary does not read back to the text"
[ "$(ls "$tmp")" = out.dfm ] || fail "other files written: $(ls "$tmp")"
[ "$(umask 022; "$vcl" --to-binary "$text" "$tmp/mode.dfm"; stat -c %a "$tmp/mode.dfm")" = 644 ] ||
    fail "a new OUT does not get the permissions the umask leaves"
rm -f "$tmp/mode.dfm"

"$vcl" --to-binary "$binary" "$tmp/copy.dfm" || fail "binary input: exit $?"
cmp -s "$binary" "$tmp/copy.dfm" || fail "binary input does not come back byte for byte"

cp "$tmp/out.dfm" "$tmp/same.dfm"
"$vcl" --to-binary "$tmp/same.dfm" "$tmp/./same.dfm" --lang en 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "it is the input file" "$tmp/err" || fail "OUT = IN: exit $rc, $(cat "$tmp/err")"
cmp -s "$tmp/out.dfm" "$tmp/same.dfm" || fail "OUT = IN changed the file"

"$vcl" --to-binary "$text" >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "missing OUT: exit $rc"

printf 'object A: TA\n  Left = =\nend\n' >"$tmp/bad.dfm"
"$vcl" --lang en --to-binary "$tmp/bad.dfm" "$tmp/bad.out" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Line 2: Invalid property value" "$tmp/err" && [ ! -e "$tmp/bad.out" ] || fail "malformed text: exit $rc, $(cat "$tmp/err")"

cmp -s <("$vcl" --text "$binary" 2>&1) <("$fmx" --text "$binary" 2>&1 | sed 's/^fmxloupe: /vclloupe: /') ||
    fail "--text of $binary differs from the engine's reading"
head -c 300 "$binary" >"$tmp/cut.dfm"
"$vcl" --text "$tmp/cut.dfm" --lang en >"$tmp/cut.txt" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && [ ! -s "$tmp/cut.txt" ] && grep -q "^vclloupe: $tmp/cut.dfm: Invalid stream format" "$tmp/err" ||
    fail "truncated binary: exit $rc, $(cat "$tmp/err")"
rm -f "$tmp/cut.dfm" "$tmp/cut.txt"

# IN from a pipe: read as it comes, for both commands (the text one reads it only once).
cat "$text" | "$vcl" --to-binary /dev/stdin "$tmp/piped.dfm" && cmp -s "$tmp/piped.dfm" "$tmp/out.dfm" ||
    fail "IN from a pipe"
cmp -s <(cat "$text" | "$vcl" --text /dev/stdin) <("$vcl" --text "$text") || fail "--text of piped text"
cmp -s <(cat "$binary" | "$vcl" --text /dev/stdin) <("$vcl" --text "$binary") || fail "--text of a piped binary"
rm -f "$tmp/piped.dfm"

# Files that cannot be read or written: a message naming the file, exit 1, nothing left behind.
"$vcl" --to-binary "$tmp/none.dfm" "$tmp/none.out" --lang en 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Cannot open file \"$tmp/none.dfm\"" "$tmp/err" && [ ! -e "$tmp/none.out" ] ||
    fail "missing IN: exit $rc, $(cat "$tmp/err")"
# German unless asked otherwise, the system's reason too.
"$vcl" --to-binary "$tmp/none.dfm" "$tmp/none.out" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Die Datei \"$tmp/none.dfm\" kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden" "$tmp/err" ||
    fail "missing IN in German: exit $rc, $(cat "$tmp/err")"
"$vcl" --lang en --to-binary "$text" "$tmp/nofolder/out.dfm" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Cannot write file \"$tmp/nofolder/out.dfm\"" "$tmp/err" ||
    fail "OUT in a missing folder: exit $rc, $(cat "$tmp/err")"
[ "$(ls "$tmp" | grep -v '^err$' | tr '\n' ' ')" = "bad.dfm copy.dfm out.dfm same.dfm " ] ||
    fail "files left behind: $(ls "$tmp")"

echo "$failed failures"
[ $failed -eq 0 ]
