#!/usr/bin/env bash
# How `vclloupe FILE` starts where it cannot open its window: without a display one line on
# standard error naming the problem and the commands that need none, exit code 1 (Qt would abort);
# an option after the file is a usage error, exit code 2.
set -u
vcl=$1 examples=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
form="$examples/Hello.dfm"

# Without a display: no argument, a form, and a platform that needs a display named explicitly.
while IFS='|' read -r platform args; do
    # shellcheck disable=SC2086 # args: words on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" timeout 60 "$vcl" $args >"$tmp/out" 2>"$tmp/err"
    rc=$?
    [ $rc -eq 1 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q "no display" "$tmp/err" &&
        grep -qF -- "--render" "$tmp/err" && grep -qF -- "--check" "$tmp/err" && [ ! -s "$tmp/out" ] ||
        fail "no display, platform '$platform', args '$args': exit $rc, $(cat "$tmp/err")"
done <<EOF
|$form
|
xcb|$form
wayland;xcb|$form
EOF

# The headless commands run as before.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vcl" --check "$form" >/dev/null 2>&1 ||
    fail "--check without a display: exit $?"

# Options after the file.
for option in --bogus --designtime -x; do
    timeout 60 "$vcl" "$form" "$option" >/dev/null 2>"$tmp/err"
    rc=$?
    [ $rc -eq 2 ] && grep -qF -- "$option" "$tmp/err" || fail "FILE $option: exit $rc, $(cat "$tmp/err")"
done

echo "$failed failures"
[ $failed -eq 0 ]
