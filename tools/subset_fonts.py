#!/usr/bin/python3
"""Cuts the game's fonts down to the characters its texts use, for builds that carry their
fonts inside the program (the browser build).

Every character of the content (question banks, text tables, element table, screens) and of
the game's C++ text tables is collected; each face keeps the characters it covers. The East
Asian faces are cut per language: the Japanese face keeps what the Japanese texts use, the
Simplified and Traditional Chinese faces what theirs use, the Korean face what the Korean
texts use, and each of them the captions shared by every language (the language names). A
text added later is picked up by the next build, so it cannot miss a glyph.

Writes the cut faces into the output folder, and faces.tsv: one line per face file with its
family, and one `language<TAB>family` line for each language with a face of its own.

Needs Debian's python3-fonttools and the Noto fonts (fonts-noto-core, fonts-noto-cjk).
"""

import argparse
import pathlib
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = pathlib.Path("/usr/share/fonts/opentype/noto")

# (output file, source file, face index in a collection or None, languages or None for all)
WEIGHTS = ("Regular", "Bold")
SCRIPT_FACES = ("NotoSans", "NotoSansDevanagari", "NotoSansBengali", "NotoSansThai")
# Face index inside Noto Sans CJK's collection, and the game's languages drawn with it.
CJK_FACES = {"JP": (0, ("ja",)), "KR": (1, ("ko",)), "SC": (2, ("zh",)), "TC": (3, ("zhtw",))}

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
    """All characters, and the East Asian ones each language's own texts use."""
    everything = set(" ")
    own = {}
    shared_cjk = set()
    for pattern in SHARED:
        for path in sorted(root.glob(pattern)):
            text = read(path)
            everything.update(ch for ch in text if ch >= " ")
    for pattern in PER_LANGUAGE:
        for path in sorted(root.glob(pattern)):
            own.setdefault(path.stem, set()).update(ch for ch in read(path) if is_cjk(ch))
    for pattern in ("content/**/*.qml", "content/elements.tsv", "game/**/*.cpp", "menus/*.cpp",
                    "services/*.cpp"):
        for path in sorted(root.glob(pattern)):
            for line in read(path).splitlines():
                chars = {ch for ch in line if is_cjk(ch)}
                language = language_of_line(line) if path.suffix == ".cpp" else None
                if language:
                    own.setdefault(language, set()).update(chars)
                else:
                    shared_cjk.update(chars)
    return everything, own, shared_cjk


def with_parts(chars):
    """The characters and their decompositions: a shaper may draw a character from its parts
    (Thai SARA AM as NIKHAHIT and SARA AA), which the face must then have too."""
    parts = set(chars)
    for ch in chars:
        for form in ("NFD", "NFKD"):
            parts.update(unicodedata.normalize(form, ch))
    return parts


def cut(font, chars, out):
    chars = with_parts(chars)
    cmap = font.getBestCmap()
    wanted = sorted(ord(ch) for ch in chars if ord(ch) in cmap)
    if not wanted:
        return False
    options = subset.Options()
    options.layout_features = ["*"]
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
    languages = []
    for weight in WEIGHTS:
        collection = TTCollection(NOTO_CJK / f"NotoSansCJK-{weight}.ttc")
        for region, (index, codes) in CJK_FACES.items():
            font = collection.fonts[index]
            family = font["name"].getDebugName(1)
            chars = set(shared_cjk)
            for code in codes:
                chars |= own.get(code, set())
            name = f"NotoSansCJK{region}-{weight}.otf"
            if cut(font, chars, args.out / name):
                faces.append((name, family))
                if weight == WEIGHTS[0]:
                    languages.extend((code, family) for code in codes)
    missing = sorted(ch for ch in everything if not any(
        ord(ch) in TTFont(args.out / name).getBestCmap() for name, _ in faces))
    missing = [ch for ch in missing if ch not in "\t\n\r" and ord(ch) >= 0x20]
    if missing:
        print("subset_fonts: no face has " + " ".join(f"U+{ord(ch):04X}" for ch in missing),
              file=sys.stderr)
    with open(args.out / "faces.tsv", "w", encoding="utf-8") as table:
        for name, family in faces:
            table.write(f"face\t{name}\t{family}\n")
        for code, family in languages:
            table.write(f"language\t{code}\t{family}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
