#!/usr/bin/env bash
# `vclloupe --render FILE -o OUT.png [--designtime] [--size WxH]`: a PNG of the form's size (the
# text's client size and the menu bar above), or of the size asked for;
# errors on stderr with exit code 1, wrong arguments with exit code 2. --frame: inside the window's
# frame, which a FireMonkey phone's or tablet's view has none of.
set -u
vcl=$1 examples=$2 fmx=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
# Width and height from a PNG header.
size_of() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

"$vcl" --render "$examples/Gallery.dfm" -o "$tmp/gallery.png" || fail "gallery: exit $?"
[ "$(head -c 4 "$tmp/gallery.png" | tail -c 3)" = PNG ] || fail "gallery: not a PNG"
[ "$(size_of "$tmp/gallery.png")" = 1240x864 ] || fail "gallery: size $(size_of "$tmp/gallery.png")"

# --look: the same form in another look of the controls, as large; an unknown look is a wrong argument.
for look in Windows11 Classic; do
  "$vcl" --render "$examples/Gallery.dfm" --look $look -o "$tmp/$look.png" || fail "$look: exit $?"
  [ "$(size_of "$tmp/$look.png")" = 1240x864 ] || fail "$look: size $(size_of "$tmp/$look.png")"
  ! cmp -s "$tmp/gallery.png" "$tmp/$look.png" || fail "$look: drawn as the default look"
done
cmp -s "$tmp/Windows11.png" "$tmp/Classic.png" && fail "Windows11 and Classic drawn alike"
"$vcl" --render "$examples/Gallery.dfm" --look Windows10 -o "$tmp/Windows10.png" || fail "Windows10: exit $?"
cmp -s "$tmp/gallery.png" "$tmp/Windows10.png" || fail "Windows10 is not the default look"
"$vcl" --render "$examples/Gallery.dfm" --look Aero -o "$tmp/aero.png" >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] && [ ! -e "$tmp/aero.png" ] || fail "unknown look: exit $rc"

"$vcl" --render "$examples/Hello.dfm" -o "$tmp/hello.png" --designtime --size 640x480 || fail "sized: exit $?"
[ "$(size_of "$tmp/hello.png")" = 640x480 ] || fail "sized: size $(size_of "$tmp/hello.png")"

"$vcl" --render "$tmp/none.dfm" -o "$tmp/none.png" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "none.dfm" "$tmp/err" || fail "missing file: exit $rc, $(cat "$tmp/err")"
[ ! -e "$tmp/none.png" ] || fail "missing file: an image was written"

printf 'object Form1: TForm1\n  object Button1: TButton\n    Bogus = 1\n  end\nend\n' >"$tmp/bad.dfm"
"$vcl" --render "$tmp/bad.dfm" -o "$tmp/bad.png" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Fehler: " "$tmp/err" || fail "unreadable form: exit $rc, $(cat "$tmp/err")"
# --lenient: what was left out on standard error, the rest in the image, exit code 0.
"$vcl" --render "$tmp/bad.dfm" --lenient -o "$tmp/lenient.png" --lang en 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] && grep -q "Fehler: Line 3: Error reading Button1.Bogus: Property Bogus does not exist" "$tmp/err" &&
  [ -s "$tmp/lenient.png" ] || fail "lenient: exit $rc, $(cat "$tmp/err")"

"$vcl" --render "$examples/Hello.dfm" -o "$tmp/no/such/folder/x.png" --lang en 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "Cannot write file" "$tmp/err" || fail "unwritable output: exit $rc, $(cat "$tmp/err")"

"$vcl" --render "$examples/Hello.dfm" >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "missing -o: exit $rc"

# --thumbnail SIZE FILE OUT: the same image scaled down to fit SIZE x SIZE, never blown up; written
# for a form that can only be read leniently; never over its own input.
"$vcl" --thumbnail 256 "$examples/Gallery.dfm" "$tmp/thumb.png" || fail "thumbnail: exit $?"
[ "$(size_of "$tmp/thumb.png")" = 256x178 ] || fail "thumbnail: size $(size_of "$tmp/thumb.png")"
"$vcl" --thumbnail 4000 "$examples/Hello.dfm" "$tmp/big.png" || fail "large thumbnail: exit $?"
"$vcl" --render "$examples/Hello.dfm" -o "$tmp/hello-own.png" || fail "hello: exit $?"
[ "$(size_of "$tmp/big.png")" = "$(size_of "$tmp/hello-own.png")" ] || fail "large thumbnail: blown up"
"$vcl" --thumbnail 128 "$tmp/bad.dfm" "$tmp/bad-thumb.png" 2>/dev/null || fail "lenient thumbnail: exit $?"
[ -s "$tmp/bad-thumb.png" ] || fail "lenient thumbnail: no image"
cp "$examples/Hello.dfm" "$tmp/self.dfm"
"$vcl" --thumbnail 128 "$tmp/self.dfm" "$tmp/self.dfm" 2>/dev/null; rc=$?
[ $rc -ne 0 ] && cmp -s "$examples/Hello.dfm" "$tmp/self.dfm" || fail "thumbnail over its input: exit $rc"
"$vcl" --thumbnail 0 "$examples/Hello.dfm" "$tmp/zero.png" >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] && [ ! -e "$tmp/zero.png" ] || fail "thumbnail size 0: exit $rc"

# A form that stores no width is as wide as Delphi makes a new form; one whose text says Width = 0
# still renders, a pixel wide, without an error.
printf 'object Form2: TForm2\n  Caption = %s\n  ClientHeight = 200\nend\n' "'x'" >"$tmp/nowidth.dfm"
"$vcl" --render "$tmp/nowidth.dfm" -o "$tmp/nowidth.png" 2>"$tmp/err" || fail "no width: exit $?, $(cat "$tmp/err")"
[ "$(size_of "$tmp/nowidth.png")" = 304x200 ] || fail "no width: size $(size_of "$tmp/nowidth.png")"
"$vcl" --thumbnail 128 "$tmp/nowidth.dfm" "$tmp/nowidth-thumb.png" || fail "no width thumbnail: exit $?"
printf 'object Form2: TForm2\n  Width = 0\n  ClientHeight = 200\nend\n' >"$tmp/width0.dfm"
"$vcl" --render "$tmp/width0.dfm" -o "$tmp/width0.png" 2>"$tmp/err" || fail "width 0: exit $?, $(cat "$tmp/err")"
! grep -q "pixels" "$tmp/err" || fail "width 0: said $(cat "$tmp/err")"

# --frame: a Windows form inside its title bar (30 pixels) and border (1 pixel); an FMX master
# (Windows) too; its phone and Android views are drawn as the client area alone.
"$vcl" --render "$tmp/nowidth.dfm" --frame -o "$tmp/framed.png" || fail "framed: exit $?"
[ "$(size_of "$tmp/framed.png")" = 306x232 ] || fail "framed: size $(size_of "$tmp/framed.png")"
printf 'object Form1: TForm1\n  Left = 0\n  Top = 0\n  Caption = %s\n  ClientHeight = 480\n  ClientWidth = 640\n  FormFactor.Width = 320\n  FormFactor.Height = 480\n  FormFactor.Devices = [Desktop]\n  DesignerMasterStyle = 0\nend\n' "'Form1'" >"$tmp/Unit1.fmx"
for view in iPhone55in LgXhdpiPh Android; do
  printf 'inherited Form1: TForm1\n  ClientHeight = 736\n  ClientWidth = 414\n  DesignerMasterStyle = 3\nend\n' >"$tmp/Unit1.$view.fmx"
done
"$fmx" --render "$tmp/Unit1.fmx" --frame -o "$tmp/master.png" || fail "FMX master framed: exit $?"
[ "$(size_of "$tmp/master.png")" = 642x512 ] || fail "FMX master framed: size $(size_of "$tmp/master.png")"
for view in iPhone55in LgXhdpiPh Android; do
  "$fmx" --render "$tmp/Unit1.$view.fmx" --frame -o "$tmp/$view.png" || fail "$view framed: exit $?"
  [ "$(size_of "$tmp/$view.png")" = 414x736 ] || fail "$view framed: size $(size_of "$tmp/$view.png")"
  "$fmx" --render "$tmp/Unit1.$view.fmx" -o "$tmp/$view-bare.png" || fail "$view: exit $?"
  cmp -s "$tmp/$view.png" "$tmp/$view-bare.png" || fail "$view: --frame drew more than the client area"
done

[ $failed -eq 0 ] && echo "render: all checks passed"
exit $failed
