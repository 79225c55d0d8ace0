"""Drawing helpers shared by all pictures: cairo for shapes, PIL for text.

Every picture is drawn in pixels at content scale 2. One palette and one
outline colour keep the pictures of a screen together.
"""

import math
import os

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/opentype/mplus"
FONT_HEAVY = os.path.join(FONT_DIR, "Mplus1-Black.otf")
FONT_BOLD = os.path.join(FONT_DIR, "Mplus1-ExtraBold.otf")

OUTLINE = "#3b2718"
PALETTE = {
    "outline": OUTLINE,
    "cream": "#fff6e0",
    "parchment": "#f7e2b0",
    "parchment_dark": "#e2bf7d",
    "wood": "#9a6236",
    "wood_dark": "#5e381c",
    "wood_light": "#c98b4f",
    "gold": "#ffd447",
    "gold_dark": "#d9921c",
    "gold_light": "#fff2a8",
    "red": "#ff5b4f",
    "red_dark": "#c22f2f",
    "orange": "#ff9b2f",
    "green": "#6fd35b",
    "green_dark": "#2f9a3f",
    "blue": "#4aa8ff",
    "blue_dark": "#2a62c9",
    "cyan": "#7fe6ff",
    "purple": "#a070ff",
    "purple_dark": "#5b35b8",
    "pink": "#ff7fb8",
    "pink_dark": "#d83f86",
    "navy": "#24305e",
    "white": "#ffffff",
    "grey": "#8f8a99",
}


def rgb(colour, alpha=1.0):
    """'#rrggbb' (or a palette name) as cairo floats."""
    colour = PALETTE.get(colour, colour)
    colour = colour.lstrip("#")
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return r, g, b, alpha


def rgb255(colour, alpha=255):
    r, g, b, _ = rgb(colour)
    return int(round(r * 255)), int(round(g * 255)), int(round(b * 255)), alpha


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return "#%02x%02x%02x" % tuple(int(round((ca[i] * (1 - t) + cb[i] * t) * 255)) for i in range(3))


def shade(colour, amount):
    """Lighter (amount > 0) or darker (amount < 0) version of a colour."""
    return mix(colour, "#ffffff" if amount > 0 else "#1a1020", abs(amount))


class Canvas:
    def __init__(self, width, height):
        self.width = int(width)
        self.height = int(height)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def image(self):
        self.surface.flush()
        data = np.frombuffer(self.surface.get_data(), dtype=np.uint8)
        data = data.reshape(self.height, self.surface.get_stride() // 4, 4)[:, : self.width, :]
        return premultiplied_bgra_to_image(data)

    # paths -------------------------------------------------------------
    def rounded_rect(self, x, y, w, h, r):
        c = self.ctx
        r = max(0.0, min(r, w / 2.0, h / 2.0))
        c.new_sub_path()
        c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        c.close_path()

    def ellipse(self, cx, cy, rx, ry):
        c = self.ctx
        c.save()
        c.translate(cx, cy)
        c.scale(max(rx, 1e-3), max(ry, 1e-3))
        c.new_sub_path()
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.restore()

    def circle(self, cx, cy, r):
        self.ctx.new_sub_path()
        self.ctx.arc(cx, cy, r, 0, 2 * math.pi)

    def polygon(self, points):
        c = self.ctx
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        c.close_path()

    def star(self, cx, cy, r_out, r_in, points=5, rotation=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = rotation + i * math.pi / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts)

    def heart(self, cx, cy, size):
        c = self.ctx
        s = size / 2.0
        c.move_to(cx, cy + s * 0.95)
        c.curve_to(cx - s * 1.35, cy + s * 0.05, cx - s * 1.05, cy - s * 1.1, cx, cy - s * 0.45)
        c.curve_to(cx + s * 1.05, cy - s * 1.1, cx + s * 1.35, cy + s * 0.05, cx, cy + s * 0.95)
        c.close_path()

    # paint -------------------------------------------------------------
    def fill(self, colour, alpha=1.0, preserve=False):
        self.ctx.set_source_rgba(*rgb(colour, alpha))
        self.ctx.fill_preserve() if preserve else self.ctx.fill()

    def stroke(self, colour, width, alpha=1.0, preserve=False):
        self.ctx.set_source_rgba(*rgb(colour, alpha))
        self.ctx.set_line_width(width)
        self.ctx.stroke_preserve() if preserve else self.ctx.stroke()

    def linear(self, x0, y0, x1, y1, stops):
        g = cairo.LinearGradient(x0, y0, x1, y1)
        for offset, colour, *alpha in stops:
            g.add_color_stop_rgba(offset, *rgb(colour, alpha[0] if alpha else 1.0))
        return g

    def radial(self, cx, cy, r0, r1, stops, fx=None, fy=None):
        g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
        for offset, colour, *alpha in stops:
            g.add_color_stop_rgba(offset, *rgb(colour, alpha[0] if alpha else 1.0))
        return g

    def fill_with(self, pattern, preserve=False):
        self.ctx.set_source(pattern)
        self.ctx.fill_preserve() if preserve else self.ctx.fill()

    def outlined(self, fill, outline_width, outline=OUTLINE):
        """Fill the current path (colour or pattern) and outline it."""
        if isinstance(fill, str):
            self.fill(fill, preserve=True)
        else:
            self.fill_with(fill, preserve=True)
        self.stroke(outline, outline_width)

    def gloss(self, x, y, w, h, r, alpha=0.45):
        """The soft highlight on the upper part of a button or panel."""
        self.rounded_rect(x, y, w, h, r)
        self.fill_with(self.linear(0, y, 0, y + h, [(0, "#ffffff", alpha), (1, "#ffffff", 0.0)]))


def premultiplied_bgra_to_image(data):
    data = data.astype(np.float32)
    alpha = data[:, :, 3:4]
    safe = np.where(alpha > 0, alpha, 1.0)
    colour = np.where(alpha > 0, np.clip(data[:, :, :3] * 255.0 / safe, 0, 255), 0)
    out = np.concatenate([colour[:, :, 2:3], colour[:, :, 1:2], colour[:, :, 0:1], alpha], axis=2)
    return Image.fromarray(np.round(out).astype(np.uint8), "RGBA")


# text ----------------------------------------------------------------------

_FONTS = {}


def font(size, heavy=True):
    key = (size, heavy)
    if key not in _FONTS:
        _FONTS[key] = ImageFont.truetype(FONT_HEAVY if heavy else FONT_BOLD, int(size))
    return _FONTS[key]


def draw_text(image, xy, text, size, fill="#ffffff", outline=OUTLINE, outline_width=None,
              anchor="mm", heavy=True, gradient=None, shadow=True, max_width=None):
    """Game-style text: a fill (or top-to-bottom gradient) with a dark rim."""
    if outline_width is None:
        outline_width = max(2, int(round(size * 0.12)))
    f = font(size, heavy)
    if max_width is not None:
        while size > 8 and f.getlength(text) + 2 * outline_width > max_width:
            size -= 1
            f = font(size, heavy)
    layer = Image.new("RGBA", image.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    x, y = xy
    if shadow:
        d.text((x, y + max(2, outline_width * 0.8)), text, font=f, anchor=anchor,
               fill=rgb255(OUTLINE, 150), stroke_width=outline_width, stroke_fill=rgb255(OUTLINE, 150))
    d.text((x, y), text, font=f, anchor=anchor, fill=rgb255(outline),
           stroke_width=outline_width, stroke_fill=rgb255(outline))
    if gradient is None:
        d.text((x, y), text, font=f, anchor=anchor, fill=rgb255(fill))
    else:
        mask = Image.new("L", image.size, 0)
        ImageDraw.Draw(mask).text((x, y), text, font=f, anchor=anchor, fill=255)
        box = mask.getbbox()
        if box:
            grad = vertical_gradient(image.size, box[1], box[3], gradient)
            layer.paste(grad, (0, 0), mask)
    image.alpha_composite(layer)
    return image


def vertical_gradient(size, top, bottom, stops):
    w, h = size
    ys = np.arange(h, dtype=np.float32)
    t = np.clip((ys - top) / max(1.0, bottom - top), 0, 1)
    cols = np.zeros((h, 4), dtype=np.float32)
    offsets = [s[0] for s in stops]
    for ch in range(3):
        cols[:, ch] = np.interp(t, offsets, [rgb(s[1])[ch] * 255 for s in stops])
    cols[:, 3] = 255
    arr = np.repeat(cols[:, None, :], w, axis=1)
    return Image.fromarray(np.round(arr).astype(np.uint8), "RGBA")


# image operations -----------------------------------------------------------

def glow(image, radius, colour=None, strength=1.0):
    """A blurred copy of the picture's alpha, tinted, placed behind it."""
    alpha = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        alpha = alpha.point(lambda v: min(255, int(v * strength)))
    base = Image.new("RGBA", image.size, rgb255(colour or "#ffffff", 0))
    tint = Image.new("RGBA", image.size, rgb255(colour or "#ffffff"))
    base.paste(tint, (0, 0), alpha)
    base.alpha_composite(image)
    return base


def drop_shadow(image, dx, dy, radius, alpha=0.35):
    shadow_alpha = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    shadow_alpha = shadow_alpha.point(lambda v: int(v * alpha))
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    shadow = Image.new("RGBA", image.size, rgb255(OUTLINE))
    out.paste(shadow, (dx, dy), shadow_alpha)
    out.alpha_composite(image)
    return out


def paste_centered(base, image, cx, cy, scale=1.0):
    if scale != 1.0:
        image = image.resize((max(1, int(round(image.width * scale))), max(1, int(round(image.height * scale)))),
                             Image.LANCZOS)
    base.alpha_composite(image, (int(round(cx - image.width / 2)), int(round(cy - image.height / 2))))
    return base


def fit(image, width, height):
    """Scale a picture down (never up) to fit in a box, keeping its shape."""
    s = min(width / image.width, height / image.height, 1.0)
    if s >= 1.0:
        return image
    return image.resize((max(1, int(round(image.width * s))), max(1, int(round(image.height * s)))), Image.LANCZOS)
