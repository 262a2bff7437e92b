#!/usr/bin/python3
"""Cuts the game's fonts down to the characters its texts use, for builds that carry their
fonts inside the program (the browser build).

Every character of the content (question banks, text tables, element table, screens) and of
the game's C++ text tables is collected; each face keeps the characters it covers. The East
Asian faces are cut per language: a language that names a face of its own in the language
table (services/languages.cpp: Han characters take a different form in Japanese, Simplified
and Traditional Chinese) is drawn with that face first, so the face keeps every character
its texts use that it has (its question bank, its text table, its row of the language
table, its caption among them, Latin letters and digits too), the East Asian characters
shared by every language and the ASCII ones the screens show beside them (symbols,
numbers). A text added later is picked up by the next build, so it cannot miss a glyph.

Writes the cut faces into the output folder, and faces.tsv: one line per face file with its
family, the Latin face first.

Needs Debian's python3-fonttools and the Noto fonts (fonts-noto-core, fonts-noto-cjk).
"""

import argparse
import pathlib
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = pathlib.Path("/usr/share/fonts/opentype/noto")

# (output file, source file, face index in a collection or None, languages or None for all)
WEIGHTS = ("Regular", "Bold")
SCRIPT_FACES = ("NotoSans", "NotoSansDevanagari", "NotoSansBengali", "NotoSansThai")
LANGUAGE_TABLE = "services/languages.cpp"
ASCII = {chr(code) for code in range(0x20, 0x7F)}
# A row of the language table that ends with a face: {"ja", ..., {...}, "Noto Sans CJK JP"},
ROW_FACE = re.compile(r'^\s*\{"(\w+)", .*\}, "([^"]+)"\},\s*$')

# Files whose texts belong to one language: their stem (or first column) is its code.
PER_LANGUAGE = ("content/questions/*.txt", "content/texts/*.tsv")
SHARED = ("content/**/*.qml", "content/**/*.tsv", "content/**/*.json", "content/questions/*.txt",
          "game/**/*.cpp", "menus/*.cpp", "services/*.cpp", "services/*.h")


def is_cjk(ch):
    code = ord(ch)
    return (0x1100 <= code <= 0x11FF or 0x2E80 <= code <= 0x9FFF or 0xA960 <= code <= 0xA97F
            or 0xAC00 <= code <= 0xD7FF or 0xF900 <= code <= 0xFAFF or 0xFE30 <= code <= 0xFE4F
            or 0xFF00 <= code <= 0xFFEF or 0x20000 <= code <= 0x3FFFF)


def read(path):
    return path.read_text(encoding="utf-8")


def language_of_line(line):
    # The C++ tables hold one row per language: {"ja", "...", ...}.
    start = line.find('{"')
    if start < 0:
        return None
    end = line.find('"', start + 2)
    return line[start + 2:end] if end > start else None


def collect(root):
    """All characters, the ones each language's own texts use, and the East Asian ones shared
    by every language."""
    everything = set(" ")
    own = {}
    shared_cjk = set()
    for pattern in SHARED:
        for path in sorted(root.glob(pattern)):
            text = read(path)
            everything.update(ch for ch in text if ch >= " ")
    for pattern in PER_LANGUAGE:
        for path in sorted(root.glob(pattern)):
            own.setdefault(path.stem, set()).update(ch for ch in read(path) if ch >= " ")
    for pattern in ("content/**/*.qml", "content/elements.tsv", "game/**/*.cpp", "menus/*.cpp",
                    "services/*.cpp"):
        for path in sorted(root.glob(pattern)):
            for line in read(path).splitlines():
                language = language_of_line(line) if path.suffix == ".cpp" else None
                if language:
                    own.setdefault(language, set()).update(ch for ch in line if ch >= " ")
                else:
                    shared_cjk.update(ch for ch in line if is_cjk(ch))
    return everything, own, shared_cjk


def language_faces(root):
    """The languages that name a face of their own, by face family, in the table's order."""
    faces = {}
    for line in read(root / LANGUAGE_TABLE).splitlines():
        row = ROW_FACE.match(line)
        if row:
            faces.setdefault(row.group(2), []).append(row.group(1))
    return faces


def face_named(collection, family):
    for font in collection.fonts:
        if font["name"].getDebugName(1) == family:
            return font
    return None


def with_parts(chars):
    """The characters and their decompositions: a shaper may draw a character from its parts
    (Thai SARA AM as NIKHAHIT and SARA AA), which the face must then have too."""
    parts = set(chars)
    for ch in chars:
        for form in ("NFD", "NFKD"):
            parts.update(unicodedata.normalize(form, ch))
    return parts


def cut(font, chars, out, features=("*",)):
    chars = with_parts(chars)
    cmap = font.getBestCmap()
    wanted = sorted(ord(ch) for ch in chars if ord(ch) in cmap)
    if not wanted:
        return False
    options = subset.Options()
    options.layout_features = list(features)
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    font.save(out)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    everything, own, shared_cjk = collect(args.root)
    faces = []
    for stem in SCRIPT_FACES:
        for weight in WEIGHTS:
            name = f"{stem}-{weight}.ttf"
            font = TTFont(NOTO / name)
            family = font["name"].getDebugName(1)
            if cut(font, everything - {ch for ch in everything if is_cjk(ch)}, args.out / name):
                faces.append((name, family))
    by_face = language_faces(args.root)
    if not by_face:
        print(f"subset_fonts: no language in {LANGUAGE_TABLE} names a face", file=sys.stderr)
        return 1
    for weight in WEIGHTS:
        collection = TTCollection(NOTO_CJK / f"NotoSansCJK-{weight}.ttc")
        for family, codes in by_face.items():
            font = face_named(collection, family)
            if font is None:
                print(f"subset_fonts: {NOTO_CJK} has no face {family} ({', '.join(codes)})",
                      file=sys.stderr)
                return 1
            chars = shared_cjk | ASCII
            for code in codes:
                chars |= own.get(code, set())
            name = f"{family.replace(' ', '')}-{weight}.otf"
            # The features a shaper applies of itself: the East Asian faces' many others
            # (full- and half-width forms, older Japanese forms) would each keep glyphs that
            # are never drawn.
            if cut(font, chars, args.out / name, subset.Options().layout_features):
                faces.append((name, family))
    missing = sorted(ch for ch in everything if not any(
        ord(ch) in TTFont(args.out / name).getBestCmap() for name, _ in faces))
    missing = [ch for ch in missing if ch not in "\t\n\r" and ord(ch) >= 0x20]
    if missing:
        print("subset_fonts: no face has " + " ".join(f"U+{ord(ch):04X}" for ch in missing),
              file=sys.stderr)
    with open(args.out / "faces.tsv", "w", encoding="utf-8") as table:
        for name, family in faces:
            table.write(f"face\t{name}\t{family}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
