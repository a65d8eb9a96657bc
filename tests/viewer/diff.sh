#!/usr/bin/env bash
# `--diff OLD NEW`: the form-aware text diff as a user runs it: exit 0 for the same form (also a
# binary form against its text), 1 with the changes for another, 2 for a file that cannot be read
# or wrong arguments; OLD and NEW as REV:path of a git repository, which stays as it was.
set -u
vcl=$(realpath "$1") fmx=$(realpath "$2") examples=$(realpath "$3")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
cd "$tmp" || exit 1

cp "$examples/vcl/Hello.dfm" old.dfm
"$vcl" --diff old.dfm "$examples/vcl/Hello.dfm" >out 2>err; rc=$?
[ $rc -eq 0 ] && [ ! -s out ] || fail "same form: exit $rc, $(cat out err)"
"$vcl" --to-binary old.dfm binary.dfm || fail "to-binary: exit $?"
"$vcl" --diff binary.dfm old.dfm >out 2>err; rc=$?
[ $rc -eq 0 ] && [ ! -s out ] || fail "binary against text: exit $rc, $(cat out err)"

sed "s/&Greet'/\\&Grüßen'/" old.dfm >new.dfm
grep -q "Grüßen" new.dfm || fail "fixture: Hello.dfm has no Caption = '&Greet'"
"$vcl" --diff binary.dfm new.dfm >out 2>err; rc=$?
[ $rc -eq 1 ] && grep -q "^--- binary.dfm$" out && grep -q "^+++ new.dfm$" out &&
  grep -q "  Caption: '&Greet' -> '&Grüßen'" out || fail "changed caption: exit $rc, $(cat out err)"

"$vcl" --diff old.dfm none.dfm >out 2>err; rc=$?
[ $rc -eq 2 ] && grep -q "none.dfm" err || fail "missing file: exit $rc, $(cat err)"
printf 'hello world\n' >notes.dfm
"$vcl" --diff notes.dfm old.dfm >out 2>err; rc=$?
[ $rc -eq 2 ] && grep -q "notes.dfm: " err && [ ! -s out ] || fail "no form in the file: exit $rc, $(cat out err)"
"$vcl" --diff old.dfm >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "one file: exit $rc"

# -o: the pictures side by side, or the HTML page; never over OLD or NEW.
"$vcl" --diff old.dfm new.dfm -o pictures.png >out 2>err; rc=$?
[ $rc -eq 1 ] && [ "$(head -c 4 pictures.png | tail -c 3)" = PNG ] && grep -q "Caption:" out ||
  fail "picture: exit $rc, $(cat err)"
"$vcl" --diff old.dfm new.dfm -o page.html --overlay >/dev/null 2>err; rc=$?
[ $rc -eq 1 ] && grep -q "^<!DOCTYPE html>" page.html && [ "$(grep -c "data:image/png;base64," page.html)" = 2 ] &&
  grep -q "<area shape=\"rect\"" page.html || fail "page: exit $rc, $(cat err)"
cp new.dfm kept.dfm
"$vcl" --diff old.dfm new.dfm -o new.dfm >/dev/null 2>err; rc=$?
[ $rc -eq 2 ] && cmp -s new.dfm kept.dfm && grep -q "Eingabedatei" err || fail "over NEW: exit $rc, $(cat err)"

cp "$examples/fmx/Hello.fmx" old.fmx
"$fmx" --diff old.fmx "$examples/fmx/Hello.fmx" >out 2>err; rc=$?
[ $rc -eq 0 ] || fail "fmx same form: exit $rc, $(cat out err)"

# A repository: the committed version against the work tree's and against another commit.
if command -v git >/dev/null 2>&1; then
  mkdir -p repo/forms && cp old.dfm repo/forms/Main.dfm
  g() { git -C repo -c user.name=t -c user.email=t@example.org "$@"; }
  g init -q && g add . && g commit -qm one && cp new.dfm repo/forms/Main.dfm && g commit -qam two ||
    fail "git fixture"
  cp old.dfm repo/forms/Main.dfm
  before=$(cd repo && find . -path ./.git -prune -o -type f -print | sort | xargs md5sum; git status --porcelain)
  "$vcl" --diff HEAD:repo/forms/Main.dfm repo/forms/Main.dfm >out 2>err; rc=$?
  [ $rc -eq 1 ] && grep -q "  Caption: '&Grüßen' -> '&Greet'" out || fail "HEAD against work tree: exit $rc, $(cat out err)"
  (cd repo/forms && "$vcl" --diff HEAD~1:Main.dfm HEAD:Main.dfm) >out 2>err; rc=$?
  [ $rc -eq 1 ] && grep -q "^--- HEAD~1:Main.dfm$" out && grep -q "  Caption: '&Greet' -> '&Grüßen'" out ||
    fail "two commits: exit $rc, $(cat out err)"
  "$vcl" --diff HEAD~1:repo/forms/Main.dfm repo/forms/Main.dfm >out 2>err; rc=$?
  [ $rc -eq 0 ] || fail "old commit against the same text: exit $rc, $(cat out err)"
  "$vcl" --diff HEAD~5:repo/forms/Main.dfm repo/forms/Main.dfm >out 2>err; rc=$?
  [ $rc -eq 2 ] && grep -q "HEAD~5" err || fail "no such revision: exit $rc, $(cat err)"
  "$vcl" --diff HEAD~1:repo/forms/Main.dfm HEAD:repo/forms/Main.dfm -o "$tmp/revisions.png" >/dev/null 2>err; rc=$?
  [ $rc -eq 1 ] && [ -s "$tmp/revisions.png" ] || fail "picture of two revisions: exit $rc, $(cat err)"
  after=$(cd repo && find . -path ./.git -prune -o -type f -print | sort | xargs md5sum; git status --porcelain)
  [ "$before" = "$after" ] || fail "the repository changed"
else
  echo "git not installed: REV:path not tried"
fi

[ $failed -eq 0 ] && echo "all diff checks passed"
exit $failed
