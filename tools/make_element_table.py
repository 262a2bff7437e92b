#!/usr/bin/env python3
"""Writes content/elements.tsv, the cells of the answer board, from a table of element facts.

Usage: tools/make_element_table.py FACTS.tsv [--check]

FACTS.tsv is the studio's table of element facts, kept outside this repository with the
other shared data (its elements.tsv): one row per element, 1 to 118, tab-separated, with a
header line naming the columns number, symbol, board_row, board_col and class among others.
Rows 1 to 7 of the board are the periods; rows 9 and 10 hold the lanthanides and actinides.
The game's convention for the class: boron, silicon, germanium, arsenic, antimony and
tellurium are the metalloids; the halogens and noble gases, astatine, tennessine and
oganesson included, are nonmetals. With --check nothing is written: the exit code is 1 when
content/elements.tsv differs from what the facts give.
"""
import csv
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "elements.tsv"
COLUMNS = ["number", "symbol", "board_row", "board_col", "class"]


def table(facts_path):
    with open(facts_path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    missing = [c for c in COLUMNS if rows and c not in rows[0]]
    if not rows or missing:
        sys.exit(f"{facts_path}: needs the columns {', '.join(COLUMNS)}; missing: {', '.join(missing)}")
    lines = ["number\tsymbol\trow\tcolumn\tclass"]
    for r in rows:
        lines.append("\t".join(r[c] for c in COLUMNS))
    return "\n".join(lines) + "\n"


def main(arguments):
    if len(arguments) not in (1, 2) or (len(arguments) == 2 and arguments[1] != "--check"):
        sys.exit(__doc__)
    text = table(arguments[0])
    if len(arguments) == 2:
        same = OUT.exists() and OUT.read_text(encoding="utf-8") == text
        print(f"{OUT} {'matches' if same else 'differs from'} {arguments[0]}")
        return 0 if same else 1
    OUT.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
