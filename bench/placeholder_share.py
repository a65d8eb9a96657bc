#!/usr/bin/env python3
"""Share of the objects of a form corpus that vclloupe or fmxloupe shows as real controls or
invisible components, against those left as placeholders, as `PROGRAM --check` reports the forms.

Every object a form's text declares (object, inherited, inline) counts once; it is a placeholder
when --check lists its class as missing for that form. Forms that cannot be read are counted apart.
--without-plugins runs a copy of the program in a folder of its own, where it finds none of its
plug-ins (VCL*.so for vclloupe, FMX*.so for fmxloupe): the figure before the plug-ins. --only NAME
(repeatable) keeps just those plug-ins of the program's folder, for instance only the sample.
--missing N prints the N classes most often left as placeholders.

Usage: bench/placeholder_share.py PROGRAM CORPUS [--without-plugins | --only NAME ...] [--missing N]
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

OBJECT = re.compile(r"^\s*(?:object|inherited|inline)\s+(?:[A-Za-z0-9_]+\s*:\s*)?([A-Za-z0-9_.]+)", re.M)
LINE = re.compile(r"^(OK|MISSING|FAILED)\s+(.+?)(?::\s+(.*?))?(?:\s+\(supplied by plug-ins: .*\))?$")
# A form whose ancestor or frame was not found: its missing classes are not listed on the line.
INHERIT = re.compile(r"^INHERIT\s+(.+?\.(?:dfm|fmx)): ", re.I)
# Each program's plug-ins: the first three letters of its name ("vclloupe" -> VCL*.so).
PLUGIN_SUFFIXES = (".so", ".dll")


def run(program, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([program, *args], capture_output=True, text=True, errors="replace", env=env).stdout


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, corpus = sys.argv[1], sys.argv[2]
    options = sys.argv[3:]
    only = [options[i + 1] for i, o in enumerate(options[:-1]) if o == "--only"]
    most = int(options[options.index("--missing") + 1]) if "--missing" in options[:-1] else 0
    prefix = os.path.basename(program)[:3].upper()
    scratch = None
    if "--without-plugins" in options or only:
        scratch = tempfile.mkdtemp()
        folder = os.path.dirname(os.path.abspath(program))
        for name in os.listdir(folder):
            plugin = name.upper().startswith(prefix) and name.endswith(PLUGIN_SUFFIXES)
            if not plugin or os.path.splitext(name)[0] in only:
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    shutil.copy(path, scratch)
        program = os.path.join(scratch, os.path.basename(program))
    try:
        forms = objects = placeholders = failed = 0
        left = collections.Counter()
        for line in run(program, "--check", corpus).splitlines():
            if i := INHERIT.match(line):
                line = "OK " + i.group(1)
            m = LINE.match(line)
            if not m or not os.path.isfile(m.group(2)):
                continue
            if m.group(1) == "FAILED":
                failed += 1
                continue
            missing = {c.strip().lower() for c in (m.group(3) or "").split(",") if c.strip()}
            classes = [c.split(".")[-1].lower() for c in OBJECT.findall(run(program, "--text", m.group(2)))]
            forms += 1
            objects += len(classes)
            placeholders += sum(1 for c in classes if c in missing)
            left.update(c for c in classes if c in missing)
        shown = objects - placeholders
        share = 100.0 * shown / objects if objects else 0.0
        print(f"forms {forms} (unreadable {failed}), objects {objects}, "
              f"real or invisible {shown}, placeholders {placeholders}: {share:.2f} %")
        for name, count in left.most_common(most):
            print(f"  {count:6d} {name}")
    finally:
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
