#!/usr/bin/env bash
# The Debian packages `cpack -G DEB` makes of the build: loupe holds what a user runs, loupe-dev the
# plug-in SDK, no file is in both, the dependencies are computed from the binaries, and the programs
# unpacked from loupe alone run: both render a form headless, plug-ins and private modules found.
# Usage: debian.sh CPACK BUILD_DIR VERSION SOURCE_DIR
set -u
cpack=$1 build=$2 version=$3 source=$4
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; exit 1; }
deb=$tmp/out/loupe_${version}_amd64.deb dev=$tmp/out/loupe-dev_${version}_amd64.deb
for package in "$deb" "$dev"; do
  [ -f "$package" ] || { echo "FAIL no $(basename "$package"); made: $(ls "$tmp/out")"; exit 1; }
done
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort; }
files "$deb" >"$tmp/loupe.files"
files "$dev" >"$tmp/dev.files"
echo "loupe: $(wc -l <"$tmp/loupe.files") files, loupe-dev: $(wc -l <"$tmp/dev.files") files"

# has LIST PATTERN...: every pattern matches a file of the list (grep's extended expressions, whole path).
has() {
  local list=$1 pattern
  shift
  for pattern in "$@"; do
    grep -Eqx "$pattern" "$tmp/$list.files" || fail "$list has no file matching $pattern"
  done
}
has loupe usr/bin/vclloupe usr/bin/fmxloupe usr/bin/loupehost \
  'usr/bin/(VCLStandard|VCLStandIns|FMXStandard|FMXStandIns)\.so' \
  'usr/lib/loupe/libloupe_(vcl|fmx)(console|front)\.so' 'usr/lib/libloupe_classlib\.so\.[0-9.]+' \
  usr/share/applications/vclloupe.desktop usr/share/applications/fmxloupe.desktop \
  usr/share/mime/packages/vclloupe.xml usr/share/mime/packages/fmxloupe.xml usr/share/applications/mimeapps.list \
  usr/share/thumbnailers/vclloupe.thumbnailer 'usr/share/icons/hicolor/scalable/apps/(vcl|fmx)loupe\.svg' \
  usr/share/doc/loupe/copyright usr/share/doc/loupe/changelog.gz
has dev usr/include/loupe/plugins/sdk/loupeplugin.h usr/include/loupe/classlib/component.h \
  usr/lib/cmake/LoupePluginSDK/LoupePluginSDKConfig.cmake 'usr/lib/libloupe_(classlib|vcl|fmx)\.so' \
  usr/share/doc/loupe-dev/copyright
! grep -q '^usr/include/' "$tmp/loupe.files" || fail "loupe holds headers"
! grep -Eq '^usr/lib/libloupe_[a-z]+\.so$' "$tmp/loupe.files" || fail "loupe holds the link names of the SDK"
both=$(comm -12 "$tmp/loupe.files" "$tmp/dev.files")
[ -z "$both" ] || fail "in both packages: $both"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqscintilla2-qt6 libc6; do
  [[ $depends == *"$library"* ]] || fail "loupe's Depends lack $library: $depends"
done
[[ $(dpkg-deb -f "$dev" Depends) == *"loupe (= $version)"* ]] || fail "loupe-dev does not depend on loupe $version"

# The programs of the unpacked package alone: nothing of the build tree is on their paths.
dpkg-deb -x "$deb" "$tmp/root"
for program in vclloupe fmxloupe; do
  form=$source/examples/vcl/Project/MainForm.dfm
  [ $program = vclloupe ] || form=$source/examples/fmx/Project/MainForm.fmx
  QT_QPA_PLATFORM=offscreen "$tmp/root/usr/bin/$program" --render "$form" -o "$tmp/$program.png" \
    >"$tmp/$program.log" 2>&1 || fail "$program --render from the package: exit $? $(cat "$tmp/$program.log")"
  [ -s "$tmp/$program.png" ] || fail "$program from the package wrote no image"
done

# Form files open in the programs by default; Pascal units and projects (text/x-pascal, .dpr among
# them) list the programs under "Open with" but stay with the user's editor.
apps=$tmp/root/usr/share/applications
for entry in vclloupe:application/x-delphi-form fmxloupe:application/x-delphi-fmx-form; do
  program=${entry%%:*} type=${entry#*:}
  grep -qx "MimeType=$type;text/x-pascal;" "$apps/$program.desktop" ||
    fail "$program's menu entry lists $(grep '^MimeType=' "$apps/$program.desktop")"
  grep -qx "$type=$program.desktop" "$apps/mimeapps.list" 2>/dev/null || fail "$program is not the default of $type"
  grep -q '<glob pattern="\*.dpr"/>' "$tmp/root/usr/share/mime/packages/$program.xml" ||
    fail "$program's file types leave .dpr out of Pascal source"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$apps/$program.desktop" || fail "$program's menu entry is not valid"
  fi
done
defaults=$(sed -n '/^\[Default Applications\]/,/^\[/{/=/p}' "$apps/mimeapps.list" 2>/dev/null)
[ "$(grep -c 'loupe\.desktop' <<<"$defaults")" -eq 2 ] ||
  fail "the programs are the default of more than the form types: $defaults"
grep -q '^text/x-pascal=.*\.desktop;' <<<"$defaults" && ! grep -q '^text/x-pascal=.*loupe' <<<"$defaults" ||
  fail "Pascal units are not left to the editors: $defaults"

[ $failed -eq 0 ] && echo "Debian packages complete"
exit $((failed > 0))
