"""Bitmap fonts in the BMFont text format, rendered from Debian's fonts.

Fonts are authored at twice the point size like every picture. Each glyph
carries its outline (and gradient) so labels need no effects at run time.
"""

import os

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from . import atlas
from .canvas import FONT_BOLD, FONT_HEAVY, OUTLINE, rgb255, vertical_gradient

# name: (font file, pixel size, outline width, fill colour or gradient, page size)
STYLES = {
    "LevelUp": (FONT_BOLD, 36, 3, "#ffffff", 1024),
    "LevelUp_En": (FONT_HEAVY, 36, 3, "#fffbe8", 512),
    "Eisu": (FONT_HEAVY, 22, 2, "#ffffff", 256),
    "Yelow_Eisu": (FONT_HEAVY, 40, 4, [(0, "#fffbd0"), (0.45, "#ffe040"), (1, "#ff9a1a")], 512),
}

GLYPH_PAD = 1

# Full-width forms the fonts lack: drawn from their half-width glyph,
# centred on a full-width advance.
FULL_WIDTH_FALLBACK = {"\uff05": "%"}


def missing_characters(font_file, chars):
    cmap = TTFont(font_file, fontNumber=0, lazy=True).getBestCmap()
    return sorted(ch for ch in chars
                  if ord(ch) not in cmap and ch != " " and ord(FULL_WIDTH_FALLBACK.get(ch, ch)) not in cmap)


def _glyph(font, ch, outline, fill):
    x0, y0, x1, y1 = font.getbbox(ch, anchor="ls", stroke_width=outline)
    w, h = x1 - x0 + 2 * GLYPH_PAD, y1 - y0 + 2 * GLYPH_PAD
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    origin = (-x0 + GLYPH_PAD, -y0 + GLYPH_PAD)
    d = ImageDraw.Draw(image)
    d.text(origin, ch, font=font, anchor="ls", fill=rgb255(OUTLINE), stroke_width=outline,
           stroke_fill=rgb255(OUTLINE))
    if isinstance(fill, str):
        d.text(origin, ch, font=font, anchor="ls", fill=rgb255(fill))
    else:
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).text(origin, ch, font=font, anchor="ls", fill=255)
        ascent, _ = font.getmetrics()
        top = origin[1] - ascent * 0.75
        grad = vertical_gradient((w, h), top, origin[1], fill)
        image.paste(grad, (0, 0), mask)
    return image, x0 - GLYPH_PAD, y0 - GLYPH_PAD


def _kernings(font, chars):
    ascii_chars = [c for c in chars if " " < c < "\x7f"]
    pairs = []
    widths = {c: font.getlength(c) for c in ascii_chars}
    for a in ascii_chars:
        for b in ascii_chars:
            amount = round(font.getlength(a + b) - widths[a] - widths[b])
            if amount:
                pairs.append((ord(a), ord(b), amount))
    return sorted(pairs)


def build(out_dir, name, chars):
    font_file, size, outline, fill, page_size = STYLES[name]
    missing = missing_characters(font_file, chars)
    if missing:
        raise ValueError("%s lacks %s" % (os.path.basename(font_file), "".join(missing)))
    font = ImageFont.truetype(font_file, size)
    ascent, descent = font.getmetrics()
    base = ascent + outline
    line_height = ascent + descent + 2 * outline
    glyphs = []
    for ch in sorted(chars):
        advance = int(round(font.getlength(ch))) + outline
        if ch == " ":
            glyphs.append((ch, None, 0, 0, advance))
            continue
        drawn = ch
        if ch in FULL_WIDTH_FALLBACK and ord(ch) not in TTFont(font_file, lazy=True).getBestCmap():
            drawn = FULL_WIDTH_FALLBACK[ch]
        image, x_off, y_off = _glyph(font, drawn, outline, fill)
        if drawn != ch:
            half = int(round(font.getlength(drawn)))
            advance = size + outline
            x_off += (size - half) // 2
        glyphs.append((ch, image, x_off, base + y_off, advance))

    pages = []
    placed = {}
    pending = [g for g in glyphs if g[1] is not None]
    while pending:
        sky = atlas.Skyline(page_size, page_size)
        page = Image.new("RGBA", (page_size, page_size), (0, 0, 0, 0))
        rest = []
        for g in sorted(pending, key=lambda g: (-g[1].height, -g[1].width, g[0])):
            spot = sky.place(g[1].width + atlas.PADDING, g[1].height + atlas.PADDING)
            if spot is None:
                rest.append(g)
                continue
            page.paste(g[1], spot)
            placed[g[0]] = (len(pages), spot)
        if len(rest) == len(pending):
            raise ValueError("glyph too large for a %d page" % page_size)
        pages.append(page)
        pending = rest

    page_files = []
    for i, page in enumerate(pages):
        file_name = "%s_%d.png" % (name, i) if len(pages) > 1 else "%s.png" % name
        atlas.save_png(page, os.path.join(out_dir, file_name))
        page_files.append(file_name)

    kernings = _kernings(font, chars)
    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=%d,%d outline=%d' % (name, size, atlas.PADDING, atlas.PADDING, outline),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=%d packed=0 alphaChnl=0 redChnl=0 "
        "greenChnl=0 blueChnl=0" % (line_height, base, page_size, page_size, len(pages)),
    ]
    for i, file_name in enumerate(page_files):
        lines.append('page id=%d file="%s"' % (i, file_name))
    lines.append("chars count=%d" % len(glyphs))
    for ch, image, x_off, y_off, advance in glyphs:
        if image is None:
            lines.append("char id=%d x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15"
                         % (ord(ch), advance))
            continue
        page, (x, y) = placed[ch]
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=%d chnl=15"
                     % (ord(ch), x, y, image.width, image.height, x_off, y_off, advance, page))
    lines.append("kernings count=%d" % len(kernings))
    for a, b, amount in kernings:
        lines.append("kerning first=%d second=%d amount=%d" % (a, b, amount))
    with open(os.path.join(out_dir, name + ".fnt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return page_files
