"""The TrueType font labels fall back to for characters their bitmap font lacks.

Names, messages and IDs from the server and text a player types can hold any
character, so the bitmap fonts (which hold what the shipped tables need) get a
companion: the face LevelUp.fnt is drawn from, cut down to Latin, every kana,
full-width punctuation and the kanji of everyday use and of names (Unihan's
joyo and jinmeiyo lists, from Debian's unicode-data).
"""

import bz2
import os

from fontTools import subset
from fontTools.ttLib import TTFont

from .canvas import FONT_BOLD

UNIHAN_MAPPINGS = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2010, 0x203B),  # dashes, quotes, ellipsis, reference mark
    (0x2190, 0x2193),  # arrows
    (0x25A0, 0x25CF),  # squares, triangles, circles
    (0x2605, 0x2606),  # stars
    (0x2660, 0x266F),  # suits, notes
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0x3041, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0x31F0, 0x31FF),  # small katakana for Ainu
    (0xFF01, 0xFFEF),  # half-width and full-width forms
]


def unihan_kanji(field):
    """Code points Unihan lists under `field`, with the variants it names."""
    found = set()
    with bz2.open(UNIHAN_MAPPINGS, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] != field:
                continue
            found.add(int(parts[0][2:], 16))
            found.update(int(v[2:], 16) for v in parts[2].split() if v.startswith("U+"))
    return found


def everyday_kanji():
    return unihan_kanji("kJoyoKanji")


def code_points():
    points = everyday_kanji() | unihan_kanji("kJinmeiyoKanji")
    for first, last in RANGES:
        points.update(range(first, last + 1))
    return points


def build(out_dir, name):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    font = TTFont(FONT_BOLD, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(code_points()))
    subsetter.subset(font)
    font.save(os.path.join(out_dir, name))
    return [name]
