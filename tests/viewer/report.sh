#!/usr/bin/env bash
# `--report FILE` names, for each missing class, the plug-in beside the program that supplies it, in
# both programs alike: fmxloupe with the sample plug-in FMXSampleShapes.so, vclloupe with its bundled
# plug-ins VCLStandard.so and VCLStandIns.so; a class no plug-in lists says so, and without the
# plug-ins every class says so. A form of a project names it first.
# Arguments: fmxloupe, its console and window libraries, FMXSampleShapes.so, then the same of vclloupe
# with VCLStandard.so and VCLStandIns.so.
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# A program folder $1 with the program and its libraries $2..$4 and the plug-ins after them.
folder() {
    local dir=$1
    shift
    mkdir -p "$dir"
    cp "$@" "$dir/"
}
folder "$tmp/fmx" "$1" "$2" "$3" "$4"
folder "$tmp/fmx-alone" "$1" "$2" "$3"
folder "$tmp/vcl" "$5" "$6" "$7" "$8" "$9"
folder "$tmp/vcl-alone" "$5" "$6" "$7"

# Form texts with Windows line ends, as Delphi writes them.
form() { printf '%b' "$2" | sed 's/$/\r/' >"$tmp/$1"; }
form Shapes.fmx 'object Form1: TForm1\n  object Circle1: TCircle\n  end\n  object Path1: TPath\n  end
  object Odd1: TMadeUpThing\n  end\nend'
form Panels.dfm 'object Form1: TForm1\n  object Stack1: TStackPanel\n  end\n  object Edit1: TJvEdit
  end\n  object Odd1: TMadeUpThing\n  end\nend'

# C++Builder units beside the forms: given a unit, the report reads the form beside it and names the
# unit's language.
printf '#include "Shapes.h"\n' >"$tmp/Shapes.cpp"
printf 'class TForm1 : public TForm {};\n' >"$tmp/Shapes.h"
printf 'unit Panels;\ninterface\nimplementation\nend.\n' >"$tmp/Panels.pas"

# expect PROGRAM FORM LINE...: the report of FORM by PROGRAM holds each LINE as a whole line.
expect() {
    local program=$1 form=$2
    shift 2
    local out
    out=$("$program" --report "$form" 2>"$tmp/err")
    local rc=$?
    [ $rc -eq 0 ] || fail "$program --report $form: exit code $rc: $(cat "$tmp/err")"
    local line
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$out" || fail "$program --report $form: no line '$line' in:"$'\n'"$out"
    done
}

expect "$tmp/fmx/$(basename "$1")" "$tmp/Shapes.fmx" "Missing classes:" \
    "  TCircle  (plug-in FMXSampleShapes.so)" "  TPath  (plug-in FMXSampleShapes.so)" \
    "  TMadeUpThing  (no plug-in)"
expect "$tmp/fmx-alone/$(basename "$1")" "$tmp/Shapes.fmx" "  TCircle  (no plug-in)" \
    "  TMadeUpThing  (no plug-in)"
expect "$tmp/vcl/$(basename "$5")" "$tmp/Panels.dfm" "Missing classes:" \
    "  TStackPanel  (plug-in VCLStandard.so)" "  TJvEdit  (plug-in VCLStandIns.so)" \
    "  TMadeUpThing  (no plug-in)"
expect "$tmp/vcl-alone/$(basename "$5")" "$tmp/Panels.dfm" "  TStackPanel  (no plug-in)"
expect "$tmp/fmx/$(basename "$1")" "$tmp/Shapes.h" "Unit: Shapes.cpp, Shapes.h (C++)" \
    "  TCircle  (plug-in FMXSampleShapes.so)"
expect "$tmp/vcl/$(basename "$5")" "$tmp/Panels.pas" "Unit: Panels.pas (Pascal)" \
    "  TStackPanel  (plug-in VCLStandard.so)"

# Read in its project, the form's report names the project first.
mkdir -p "$tmp/proj"
form proj/Panels.dfm 'object Form1: TForm1\n  object Odd1: TMadeUpThing\n  end\nend'
printf 'program Tools;\nuses\n  Panels in '"'"'Panels.pas'"'"' {Form1};\nbegin\nend.\n' >"$tmp/proj/Tools.dpr"
printf 'unit Panels;\nend.\n' >"$tmp/proj/Panels.pas"
expect "$tmp/vcl/$(basename "$5")" "$tmp/proj/Panels.dfm" "Project: Tools: $tmp/proj/Tools.dpr" \
    "  TMadeUpThing  (no plug-in)"

[ $failed -eq 0 ] && echo "report: all passed"
exit $((failed > 0))
