#!/usr/bin/env bash
# The runtime search path (RUNPATH or RPATH) of every program and shared library, in the build tree
# and in a tree `cmake --install` makes. The loader takes an empty or relative entry relative to the
# current folder, where a library named like a dependency would then be loaded: the build tree may
# hold absolute and $ORIGIN-relative entries only, an installed tree $ORIGIN-relative entries that
# lead to the library folder only, and with them every installed file finds its libraries.
# Usage: runpath.sh CMAKE BUILD_DIR LIBDIR (LIBDIR: the library folder relative to the prefix)
set -u
cmake=$1 build=$2 libdir=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# The ELF programs and shared libraries below a folder (CMake's own probes left out).
binaries() {
  find "$1" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -not -path '*/CMakeFiles/*' -print0 |
    while IFS= read -r -d '' file; do
      [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] && printf '%s\0' "$file"
    done
}

# The search path of an ELF file as written ("" without one).
search_path() { readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'; }

# check FILE VALUE RULE: RULE build (absolute or $ORIGIN) or installed ($ORIGIN into the library folder).
check() {
  local file=$1 value=$2 rule=$3 entry dir
  if [[ $value == :* || $value == *: || $value == *::* ]]; then
    fail "$file: empty entry in '$value'"
    return
  fi
  IFS=: read -ra entries <<<"$value"
  for entry in "${entries[@]}"; do
    case $rule:$entry in
      build:/* | build:'$ORIGIN' | build:'$ORIGIN'/*) ;;
      installed:'$ORIGIN' | installed:'$ORIGIN'/*)
        dir=$(realpath -m "$(dirname "$file")${entry#'$ORIGIN'}")
        [ "$dir" = "$(realpath -m "$tmp/$libdir")" ] || fail "$file: '$entry' leads to $dir, not the library folder"
        ;;
      *) fail "$file: entry '$entry' is not allowed in the $rule tree" ;;
    esac
  done
}

checked=0
while IFS= read -r -d '' file; do
  check "$file" "$(search_path "$file")" build
  checked=$((checked + 1))
done < <(binaries "$build")
echo "build tree: $checked programs and libraries checked"
[ $checked -gt 0 ] || fail "no programs or libraries found in $build"

"$cmake" --install "$build" --prefix "$tmp" >/dev/null || fail "cmake --install failed"
checked=0
while IFS= read -r -d '' file; do
  check "$file" "$(search_path "$file")" installed
  missing=$(ldd "$file" 2>&1 | grep 'not found')
  [ -z "$missing" ] || fail "$file: libraries not found: $missing"
  checked=$((checked + 1))
done < <(binaries "$tmp")
echo "installed tree: $checked programs and libraries checked"
[ $checked -gt 0 ] || fail "nothing installed"

# The bundled plug-ins lie beside the programs, where each program loads its plug-ins from.
for file in bin/VCLStandard.so bin/VCLStandIns.so bin/FMXStandard.so bin/FMXStandIns.so; do
  [ -s "$tmp/$file" ] || fail "not installed: $file"
done

# What the desktop sees of vclloupe: menu entry with its own icon, file type, thumbnailer.
share=$tmp/share
for file in applications/vclloupe.desktop mime/packages/vclloupe.xml thumbnailers/vclloupe.thumbnailer \
            icons/hicolor/scalable/apps/vclloupe.svg; do
  [ -s "$share/$file" ] || fail "not installed: share/$file"
done
grep -qx 'Icon=vclloupe' "$share/applications/vclloupe.desktop" || fail "the menu entry names another icon"
grep -qx 'Exec=vclloupe --thumbnail %s %i %o' "$share/thumbnailers/vclloupe.thumbnailer" ||
  fail "the thumbnailer does not run vclloupe --thumbnail"

[ $failed -eq 0 ]
