#!/usr/bin/env bash
# `--check` of many forms in worker processes: the lines come in the order of the forms whatever the
# number of processes (the first form is the slowest), each the line a check of that form alone gives;
# a form whose plug-in aborts or exits its process is FAILED with the reason, and the rest go on.
# Arguments: vclloupe, its console and window libraries, the plug-in that ends the process.
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# The program with the ending plug-in beside it, as a user would place one.
mkdir "$tmp/bin"
cp "$1" "$2" "$3" "$tmp/bin/"
cp "$4" "$tmp/bin/VCLEndingCheck.so"
vcl="$tmp/bin/$(basename "$1")"
export XDG_CONFIG_HOME="$tmp/config"

forms="$tmp/forms"
mkdir -p "$forms/sub"
form() { printf '%b\n' "$2" | sed 's/$/\r/' >"$forms/$1"; }
# The first form takes longest, so that the workers answer out of order.
{
    echo 'object Form1: TForm1'
    for i in $(seq 1 3000); do printf '  object Label%d: TLabel\n    Caption = %s\n  end\n' "$i" "'x$i'"; done
    echo 'end'
} | sed 's/$/\r/' >"$forms/a_big.dfm"
form b_abort.dfm 'object Form1: TForm1\n  object Gauge1: TAbortingGauge\n  end\nend'
form c_missing.dfm 'object Form1: TForm1\n  object Odd1: TMadeUpThing\n  end\nend'
form d_failed.dfm 'object Form1: TForm1\n  object Button1: TButton\n    Bogus = 1\n  end\nend'
form e_exit.dfm 'object Form1: TForm1\n  object Gauge1: TExitingGauge\n  end\nend'
for name in f g h; do
    form "sub/$name.dfm" "object Form1: TForm1\n  Caption = '$name'\n  object Button1: TButton\n  end\nend"
done
all=(a_big b_abort c_missing d_failed e_exit sub/f sub/g sub/h)

check() { "$vcl" --check "$@" 2>"$tmp/err"; }

out3=$(check -j 3 "$forms")
rc=$?
[ $rc -eq 1 ] || fail "-j 3: exit code $rc although forms failed"
# Each form's line as a check of that form alone gives it; the two that end their process, FAILED.
expected=""
for name in "${all[@]}"; do
    case $name in
    b_abort) line="FAILED  $forms/b_abort.dfm: Fehler: the check of this form crashed (signal 6, Aborted)" ;;
    e_exit) line="FAILED  $forms/e_exit.dfm: Fehler: the check of this form ended its process (exit code 3)" ;;
    *) line=$(check "$forms/$name.dfm" | head -n 1) ;;
    esac
    expected+="$line"$'\n'
done
expected+="8 forms, 4 loaded cleanly, 1 with missing classes, 0 with inherited parts as placeholders, 0 damaged and read in part, 3 failed"
[ "$out3" = "$expected" ] || fail "-j 3: lines differ from the forms' own:"$'\n'"$(diff <(echo "$expected") <(echo "$out3"))"
grep -q '^MISSING .*c_missing.dfm: TMadeUpThing' <<<"$out3" || fail "-j 3: no MISSING line: $out3"
grep -q '^FAILED  .*d_failed.dfm: .*Bogus' <<<"$out3" || fail "-j 3: no FAILED line for the property: $out3"
check -j 3 "$forms" >/dev/null
progress=$(grep '^\[' "$tmp/err")
[ "$(grep -c . <<<"$progress")" -eq 8 ] && [ "$(head -n 1 <<<"$progress")" = "[1/8] $forms/a_big.dfm" ] ||
    fail "-j 3: progress lines: $progress"

# One process, and the number of processes from the settings: the same lines.
out1=$(check -j 1 "$forms")
[ "$out1" = "$out3" ] || fail "-j 1 differs from -j 3:"$'\n'"$(diff <(echo "$out3") <(echo "$out1"))"
mkdir -p "$XDG_CONFIG_HOME/quillbyte"
printf '[Befehle]\nProzesse=2\n' >"$XDG_CONFIG_HOME/quillbyte/$(basename "$1").INI"
out=$(check "$forms")
[ "$out" = "$out3" ] || fail "Prozesse=2 differs from -j 3:"$'\n'"$(diff <(echo "$out3") <(echo "$out"))"
# Files named one by one, and a form named twice, in the order given.
out=$(check -j2 "$forms/sub/h.dfm" "$forms/c_missing.dfm" "$forms/sub/h.dfm")
[ "$(cut -c1-8 <<<"$out" | head -n 3 | tr '\n' '|')" = "OK      |MISSING |OK      |" ] &&
    [ "$(tail -n 1 <<<"$out" | cut -d, -f1)" = "3 forms" ] || fail "-j2 of three files: $out"

# A number of processes that makes no sense: a usage error.
for jobs in 0 -1 x ""; do
    "$vcl" --check -j "$jobs" "$forms" >/dev/null 2>"$tmp/err"
    rc=$?
    [ $rc -eq 2 ] && grep -q '^vclloupe: -j braucht eine Zahl von Prozessen' "$tmp/err" ||
        fail "-j '$jobs': exit code $rc, $(head -n 1 "$tmp/err")"
done

[ $failed -eq 0 ] && echo "check workers: all passed"
exit $((failed > 0))
