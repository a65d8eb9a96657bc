#!/usr/bin/env bash
# The plug-in SDK as a plug-in author outside this repository uses it: the sample plug-ins are built on
# their own against a tree `cmake --install` makes (find_package(LoupePluginSDK)), and the installed
# vclloupe and fmxloupe load them from their folder and use them. The package's version file
# accepts the same minor version and refuses another.
# Usage: sdk_consumer.sh CMAKE BUILD_DIR SOURCE_DIR VERSION BINDIR
set -u
cmake=$1 build=$2 source=$3 version=$4 bindir=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
"$cmake" -S "$source/plugins/examples/samplegauges" -B "$tmp/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; exit 1; }
"$cmake" --build "$tmp/build" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; exit 1; }
# A form with the plug-in's class, rendered by the installed vclloupe without the plug-in beside it
# (a placeholder) and with it (the plug-in's control): the two images differ.
printf 'object Form1: TForm\r\n  Width = 200\r\n  Height = 100\r\n  object Gauge1: TSampleGauge\r\n' >"$tmp/Form1.dfm"
printf '    Align = alClient\r\n    Progress = 40\r\n  end\r\nend\r\n' >>"$tmp/Form1.dfm"
render() { QT_QPA_PLATFORM=offscreen "$prefix/$bindir/vclloupe" --render "$tmp/Form1.dfm" -o "$1" 2>/dev/null; }
render "$tmp/placeholder.png" || fail "render without the plug-in: exit $?"
cp "$tmp/build/VCLSampleGauges.so" "$prefix/$bindir/" || fail "no VCLSampleGauges.so built"
render "$tmp/plugin.png" || fail "render with the plug-in: exit $?"
! cmp -s "$tmp/placeholder.png" "$tmp/plugin.png" || fail "the installed vclloupe did not use the plug-in's control"

# The FMX sample the same way, against Loupe::fmx, loaded by the installed fmxloupe.
"$cmake" -S "$source/plugins/examples/sampleshapes" -B "$tmp/build-shapes" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/configure-shapes.log" 2>&1 || { cat "$tmp/configure-shapes.log"; exit 1; }
"$cmake" --build "$tmp/build-shapes" >"$tmp/build-shapes.log" 2>&1 || { cat "$tmp/build-shapes.log"; exit 1; }
printf 'object Form1: TForm1\r\n  ClientHeight = 100\r\n  ClientWidth = 200\r\n  object Circle1: TCircle\r\n' >"$tmp/Form1.fmx"
printf '    Fill.Color = claRed\r\n    Size.Width = 80.0\r\n    Size.Height = 80.0\r\n  end\r\nend\r\n' >>"$tmp/Form1.fmx"
# Named from inside its folder: a dot part of the folder's name that holds an X ("tmp.X1b") would
# make fmxloupe take the form for a platform view.
check() { (cd "$tmp" && QT_QPA_PLATFORM=offscreen "$prefix/$bindir/fmxloupe" --check Form1.fmx 2>/dev/null | head -1); }
# The bundled FMXStandard supplies TCircle too: set aside, so that only the sample can.
mkdir -p "$tmp/aside" && mv "$prefix/$bindir"/FMXStand*.so "$tmp/aside/" || fail "no bundled FMX plug-ins installed"
case $(check) in "MISSING Form1.fmx: TCircle") ;; *) fail "fmxloupe without the plug-in: $(check)" ;; esac
cp "$tmp/build-shapes/FMXSampleShapes.so" "$prefix/$bindir/" || fail "no FMXSampleShapes.so built"
case $(check) in "OK      Form1.fmx (supplied by plug-ins: TCircle)") ;; *) fail "fmxloupe with the plug-in: $(check)" ;; esac

# find_package with a version: the same major.minor is found (1), the next minor is not (0).
IFS=. read -r major minor _ <<<"$version"
for case in "$major.$minor:1" "$major.$((minor + 1)):0"; do
  mkdir -p "$tmp/v"
  cat >"$tmp/v/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(v CXX)
find_package(LoupePluginSDK ${case%%:*} QUIET)
if(LoupePluginSDK_FOUND)
  message(STATUS "SDK found: 1")
else()
  message(STATUS "SDK found: 0")
endif()
CMAKE
  found=$("$cmake" -S "$tmp/v" -B "$tmp/v/build" -DCMAKE_PREFIX_PATH="$prefix" 2>&1 | sed -n 's/.*SDK found: //p')
  rm -rf "$tmp/v"
  [ "$found" = "${case#*:}" ] || fail "find_package(LoupePluginSDK ${case%%:*}): found '$found', expected ${case#*:}"
done

[ $failed -eq 0 ] && echo "sample plug-ins built against the installed SDK and loaded by the installed vclloupe and fmxloupe"
exit $failed
