#!/usr/bin/env bash
# Forms inside a program and a resource file, as a user asks for them: a 32-bit program, a 64-bit
# FireMonkey-free one and a .res file that MinGW-w64 builds here from the example project's forms
# (skipped, exit code 77, where it is not installed). `--list` names the forms, `--text PROGRAM:NAME`
# and `--form NAME` give the text of the form file, `--check PROGRAM` checks each form with its frame
# found in the program, fmxloupe names the program that shows it, and `-o` onto the program is refused.
# Arguments: vclloupe, fmxloupe, the source folder.
set -u
vcl=$1 fmx=$2 source=$3
for tool in i686-w64-mingw32-windres i686-w64-mingw32-gcc x86_64-w64-mingw32-windres x86_64-w64-mingw32-gcc; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# A bare stream, as a program holds a form: the binary form file without its resource header
# (FF, 0A 00, the name and its 0, 30 10, the size).
bare() {
  "$vcl" --to-binary "$1" "$tmp/with-header.bin" || fail "--to-binary $1"
  local name=$(head -c 64 "$tmp/with-header.bin" | tail -c +4 | tr '\0' '\n' | head -n 1)
  tail -c +$((3 + ${#name} + 1 + 6 + 1)) "$tmp/with-header.bin" >"$2"
}
project=$source/examples/vcl/Project
bare "$project/MainForm.dfm" "$tmp/main.bin"
bare "$project/FrameAddress.dfm" "$tmp/frame.bin"
[ "$(head -c 4 "$tmp/main.bin")" = TPF0 ] || fail "the bare stream does not start with TPF0"
printf 'TFORMMAIN RCDATA "main.bin"\nTFRAMEADDRESS RCDATA "frame.bin"\n' >"$tmp/app.rc"
echo 'int main(void) { return 0; }' >"$tmp/app.c"
(cd "$tmp" && i686-w64-mingw32-windres app.rc -O coff -o app32.o && i686-w64-mingw32-gcc app.c app32.o -o app32.exe &&
  x86_64-w64-mingw32-windres app.rc -O coff -o app64.o && x86_64-w64-mingw32-gcc app.c app64.o -o app64.exe &&
  x86_64-w64-mingw32-windres app.rc -O res -o app.res) || { echo "FAIL the toolchain"; exit 1; }

"$vcl" --text "$project/MainForm.dfm" >"$tmp/expected.txt"
for program in app32.exe app64.exe app.res; do
  p=$tmp/$program
  list=$("$vcl" --list "$p")
  [[ $list == *"TFORMMAIN"*"FormMain: TFormMain"*"TFRAMEADDRESS"*"FrameAddress: TFrameAddress"* ]] ||
    fail "$program --list: $list"
  "$vcl" --text "$p:TFORMMAIN" >"$tmp/text.txt" || fail "$program --text PROGRAM:TFORMMAIN: exit $?"
  cmp -s "$tmp/expected.txt" "$tmp/text.txt" || fail "$program: --text differs from the form file's"
  "$vcl" --text "$p" --form TFormMain | cmp -s "$tmp/expected.txt" - || fail "$program --form by class"
  check=$("$vcl" --check "$p")
  [[ $check == *"app"*":TFORMMAIN: TGaugeMeter"*"OK      $p:TFRAMEADDRESS"*"2 forms"*"0 with inherited parts"* ]] ||
    fail "$program --check (the frame from the program): $check"
done
out=$("$vcl" --text "$tmp/app64.exe:TFORMGONE" 2>&1) && fail "a form the program lacks: exit 0"
[[ $out == *"enthält kein Formular TFORMGONE (ihre Formulare: TFORMMAIN, TFRAMEADDRESS)"* ]] || fail "no such form: $out"
out=$("$vcl" --lang en --text "$tmp/app64.exe:TFORMGONE" 2>&1) && fail "a form the program lacks (English): exit 0"
[[ $out == *"holds no form TFORMGONE (its forms: TFORMMAIN, TFRAMEADDRESS)"* ]] || fail "no such form (English): $out"
out=$("$fmx" --list "$tmp/app32.exe" 2>&1) && fail "fmxloupe --list of a VCL program: exit 0"
[[ $out == *"app32.exe ist ein VCL-Programm; vclloupe zeigt es"* ]] || fail "fmxloupe on a VCL program: $out"
cp "$tmp/app64.exe" "$tmp/keep.exe"
"$vcl" --render "$tmp/app64.exe:TFORMMAIN" -o "$tmp/app64.exe" 2>/dev/null && fail "-o onto the program: exit 0"
cmp -s "$tmp/app64.exe" "$tmp/keep.exe" || fail "-o onto the program wrote it"
"$vcl" --render "$tmp/app64.exe:TFORMMAIN" -o "$tmp/form.png" 2>/dev/null || fail "--render PROGRAM:NAME: exit $?"
[ -s "$tmp/form.png" ] || fail "--render PROGRAM:NAME wrote no image"

[ $failed -eq 0 ] && echo "forms in programs and resource files read"
exit $((failed > 0))
