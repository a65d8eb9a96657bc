#!/usr/bin/env python3
"""Writes the stand-in tables the bundled plug-ins compile in from the class catalogue: one per
framework, since RTL components are placed on VCL and FireMonkey forms alike.

Keeps the component rows (kind control, graphic or nonvisual) without generic or qualified names,
in the catalogue's order, with the columns class, ancestor, base, kind and library; a class declared
more than once keeps all its rows (the plug-in takes the first it meets). A FireMonkey class named as its own base replaces the standard class in its unit only
(an interposer): the standard class is supplied as it is, so it is left out.

Usage: extract.py CATALOGUE/thirdparty-classes.tsv OUTPUT_FOLDER
"""
import csv
import os
import re
import sys

COLUMNS = ["class", "ancestor", "base", "kind", "library"]
FILES = {"RTL": "thirdparty-rtl.tsv", "VCL": "thirdparty-vcl.tsv", "FMX": "thirdparty-fmx.tsv"}
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rows = {framework: [] for framework in FILES}
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            name = row["class"]
            if row["kind"] not in ("control", "graphic", "nonvisual") or not NAME.match(name):
                continue
            if row["framework"] not in FILES:
                continue
            if row["framework"] == "FMX" and name == row["base"]:
                continue
            rows[row["framework"]].append([row[c] for c in COLUMNS])
    for framework, name in FILES.items():
        with open(os.path.join(sys.argv[2], name), "w", newline="", encoding="utf-8") as out:
            out.write("\t".join(COLUMNS) + "\n")
            for r in rows[framework]:
                out.write("\t".join(r) + "\n")


if __name__ == "__main__":
    main()
