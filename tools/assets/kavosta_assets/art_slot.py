"""The slot machine: its six marks, the reel window, bars, lamps and lines.

Marks differ in outline as well as colour: flame, tornado, crystal, heart,
coin and a seven on a star.
"""

import math

from PIL import Image

from .canvas import OUTLINE, Canvas, draw_text, glow, shade

MARK_PX = 100
MARK_COLOURS = ["#ff6a3d", "#3fcf8e", "#5aa9ff", "#ff6fae", "#ffc93a", "#ff4757"]
MARK_TILE = ["#ffd9c7", "#cdf5dc", "#d4e8ff", "#ffd6e8", "#fff0b8", "#ffd0d5"]


def _flame(cv, s, simple):
    c = cv.ctx

    def path(scale, dy=0.0):
        k = s * scale
        cx, base = s * 0.5, s * 0.9 + dy
        c.move_to(cx, base)
        c.curve_to(cx - k * 0.46, base, cx - k * 0.5, base - k * 0.42, cx - k * 0.28, base - k * 0.6)
        c.curve_to(cx - k * 0.16, base - k * 0.7, cx - k * 0.2, base - k * 0.82, cx - k * 0.08, base - k * 0.9)
        c.curve_to(cx + k * 0.02, base - k * 0.74, cx + k * 0.12, base - k * 0.72, cx + k * 0.16, base - k * 0.62)
        c.curve_to(cx + k * 0.2, base - k * 0.72, cx + k * 0.26, base - k * 0.74, cx + k * 0.3, base - k * 0.82)
        c.curve_to(cx + k * 0.56, base - k * 0.5, cx + k * 0.46, base, cx, base)
        c.close_path()

    path(1.0)
    cv.outlined(cv.linear(0, s * 0.1, 0, s * 0.9, [(0, "#ffb347"), (1, "#e8391d")]), s * 0.05)
    if not simple:
        path(0.62, -s * 0.02)
        cv.fill_with(cv.linear(0, s * 0.4, 0, s * 0.9, [(0, "#fff3a0"), (1, "#ffb52e")]))
        path(0.3, -s * 0.03)
        cv.fill("#ffffff", 0.9)


def _tornado(cv, s, simple):
    c = cv.ctx
    rows = 5
    for i in range(rows):
        t = i / (rows - 1)
        cy = s * (0.2 + 0.62 * t)
        rx = s * (0.42 - 0.3 * t)
        ry = s * (0.085 - 0.03 * t)
        cx = s * 0.5 + math.sin(t * 2.6) * s * 0.07
        cv.ellipse(cx, cy, rx, ry)
        col = shade("#3fcf8e", 0.25 - 0.35 * t)
        cv.outlined(col, s * 0.045)
        if not simple:
            c.save()
            cv.ellipse(cx - rx * 0.15, cy - ry * 0.25, rx * 0.7, ry * 0.4)
            cv.fill("#ffffff", 0.45)
            c.restore()
    # the twisting tail
    c.move_to(s * 0.5 + math.sin(2.6) * s * 0.07, s * 0.86)
    c.curve_to(s * 0.55, s * 0.92, s * 0.45, s * 0.95, s * 0.42, s * 0.97)
    cv.stroke(OUTLINE, s * 0.07)
    c.move_to(s * 0.5 + math.sin(2.6) * s * 0.07, s * 0.86)
    c.curve_to(s * 0.55, s * 0.92, s * 0.45, s * 0.95, s * 0.42, s * 0.97)
    cv.stroke("#2a9a66", s * 0.035)


def _crystal(cv, s, simple):
    c = cv.ctx
    top, mid_y, bottom = s * 0.06, s * 0.36, s * 0.95
    left, right = s * 0.12, s * 0.88
    outline = [(s * 0.5, top), (right, mid_y), (s * 0.5, bottom), (left, mid_y)]
    cv.polygon(outline)
    cv.outlined(cv.linear(0, top, 0, bottom, [(0, "#e6f6ff"), (0.45, "#6fc0ff"), (1, "#2a5fd0")]), s * 0.05)
    if simple:
        return
    # facets
    c.move_to(left, mid_y)
    c.line_to(s * 0.32, s * 0.3)
    c.line_to(s * 0.5, top)
    c.line_to(s * 0.68, s * 0.3)
    c.line_to(right, mid_y)
    cv.stroke("#ffffff", s * 0.025, 0.8)
    c.move_to(s * 0.32, s * 0.3)
    c.line_to(s * 0.5, bottom)
    c.line_to(s * 0.68, s * 0.3)
    cv.stroke("#1d4aa8", s * 0.02, 0.6)
    cv.polygon([(s * 0.5, top + s * 0.03), (s * 0.62, s * 0.28), (s * 0.5, s * 0.33), (s * 0.38, s * 0.28)])
    cv.fill("#ffffff", 0.75)
    cv.star(s * 0.74, s * 0.2, s * 0.08, s * 0.025, 4)
    cv.fill("#ffffff")


def _heart(cv, s, simple):
    cv.heart(s * 0.5, s * 0.52, s * 0.86)
    cv.outlined(cv.radial(s * 0.4, s * 0.4, s * 0.05, s * 0.55, [(0, "#ffb6d6"), (1, "#e8336f")]), s * 0.05)
    if simple:
        return
    cv.ellipse(s * 0.33, s * 0.33, s * 0.1, s * 0.065)
    cv.fill("#ffffff", 0.85)
    # a small healing cross
    w, l = s * 0.07, s * 0.2
    cx, cy = s * 0.56, s * 0.56
    cv.rounded_rect(cx - w, cy - l, 2 * w, 2 * l, w * 0.5)
    cv.rounded_rect(cx - l, cy - w, 2 * l, 2 * w, w * 0.5)
    cv.fill("#ffffff", 0.95)


def _coin(cv, s, simple):
    cx, cy, r = s * 0.5, s * 0.5, s * 0.43
    cv.circle(cx, cy + s * 0.025, r)
    cv.fill("#b26a10")
    cv.circle(cx, cy, r)
    cv.outlined(cv.radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, r * 1.1, [(0, "#fff3a6"), (0.6, "#ffc93a"), (1, "#d98a12")]),
                s * 0.05)
    if simple:
        return
    cv.circle(cx, cy, r * 0.74)
    cv.stroke("#c07a10", s * 0.03)
    cv.star(cx, cy, r * 0.55, r * 0.24)
    cv.outlined(cv.linear(0, cy - r * 0.5, 0, cy + r * 0.5, [(0, "#fffbe0"), (1, "#ffb42a")]), s * 0.025, "#b36b10")
    cv.ellipse(cx - r * 0.45, cy - r * 0.5, r * 0.18, r * 0.1)
    cv.fill("#ffffff", 0.8)


def _seven(cv, s, simple):
    cv.star(s * 0.5, s * 0.52, s * 0.49, s * 0.28, 8, rotation=-math.pi / 2 + math.pi / 8)
    cv.outlined(cv.radial(s * 0.5, s * 0.5, s * 0.05, s * 0.5, [(0, "#fff7b0"), (1, "#ffb52e")]), s * 0.04)
    c = cv.ctx
    seven = [(0.26, 0.2), (0.76, 0.2), (0.76, 0.33), (0.56, 0.84), (0.39, 0.84), (0.57, 0.34), (0.26, 0.34)]
    pts = [(x * s, y * s) for x, y in seven]
    cv.polygon(pts)
    c.set_line_join(1)
    cv.stroke(OUTLINE, s * 0.11, preserve=True)
    cv.stroke("#ffe070", s * 0.05, preserve=True)
    cv.fill_with(cv.linear(0, s * 0.2, 0, s * 0.84, [(0, "#ff8a8a"), (0.5, "#ff2d3a"), (1, "#b5121f")]))
    if not simple:
        cv.polygon([(0.3 * s, 0.23 * s), (0.72 * s, 0.23 * s), (0.71 * s, 0.27 * s), (0.3 * s, 0.27 * s)])
        cv.fill("#ffffff", 0.55)


_DRAW = [_flame, _tornado, _crystal, _heart, _coin, _seven]


def mark(kind, size=MARK_PX, simple=False):
    cv = Canvas(size, size)
    pad = size * 0.04
    cv.ctx.translate(pad, pad)
    cv.ctx.scale((size - 2 * pad) / size, (size - 2 * pad) / size)
    _DRAW[kind](cv, size, simple)
    return cv.image()


def small_mark(kind):
    # 14 points: the silhouette alone, drawn larger and scaled down so the
    # outline stays crisp.
    big = mark(kind, 112, simple=True)
    return big.resize((28, 28), Image.LANCZOS)


def mark_frame(kind):
    """The tile behind each mark on the battle's mark bar (32 x 40 points)."""
    w, h = 64, 80
    cv = Canvas(w, h)
    cv.rounded_rect(2, 2, w - 4, h - 4, 12)
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#ffffff"), (0.35, MARK_TILE[kind]), (1, shade(MARK_TILE[kind], -0.2))]), 3)
    cv.rounded_rect(6, 6, w - 12, 22, 8)
    cv.fill("#ffffff", 0.5)
    # darker footing for the level text
    cv.rounded_rect(5, h - 27, w - 10, 21, 7)
    cv.fill(shade(MARK_COLOURS[kind], -0.35), 0.9)
    return cv.image()


def mark_bar():
    """Backing of the six tiles: 216 x 44 points."""
    w, h = 432, 88
    cv = Canvas(w, h)
    cv.rounded_rect(1, 1, w - 2, h - 2, 16)
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#6a4326"), (1, "#3d2614")]), 2)
    cv.rounded_rect(3, 3, w - 6, 14, 8)
    cv.fill("#ffffff", 0.15)
    return cv.image()


def slot_area():
    """The reel window: three ivory reels, 240 x 150 points."""
    w, h = 480, 300
    cv = Canvas(w, h)
    c = cv.ctx
    reel_w = w / 3
    for i in range(3):
        x = i * reel_w
        cv.ctx.rectangle(x, 0, reel_w, h)
        cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#cdbb9a"), (0.16, "#fffaf0"), (0.5, "#ffffff"), (0.84, "#fffaf0"),
                                           (1, "#cdbb9a")]))
        # the mini strip runs down the reel's left edge
        c.rectangle(x, 0, 15, h)
        cv.fill("#3d2a1c", 0.85)
        c.rectangle(x + 15, 0, 2, h)
        cv.fill("#000000", 0.15)
    for i in range(1, 3):
        c.rectangle(i * reel_w - 2, 0, 4, h)
        cv.fill("#6a4326")
    # faint row guides
    for r in (1, 2):
        c.rectangle(0, r * h / 3 - 1, w, 2)
        cv.fill("#b09a78", 0.25)
    return cv.image()


def slot_bar(lit):
    """A reel's top and bottom bar: one reel wide, 10 points high."""
    w, h = 160, 20
    cv = Canvas(w, h)
    cv.rounded_rect(1, 1, w - 2, h - 2, 8)
    if lit:
        cv.outlined(cv.linear(0, 0, 0, h, [(0, "#fffbd0"), (0.5, "#ffd447"), (1, "#ff9b2f")]), 2)
        cv.rounded_rect(6, 4, w - 12, 5, 3)
        cv.fill("#ffffff", 0.85)
        return glow(cv.image(), 2, "#fff2a8")
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#8f6a44"), (1, "#4a2f18")]), 2)
    cv.rounded_rect(6, 4, w - 12, 4, 2)
    cv.fill("#ffffff", 0.18)
    return cv.image()


def current_mark():
    """Highlight on the mini strip: a glowing ring, 8 points."""
    s = 16
    cv = Canvas(s, s)
    cv.rounded_rect(1.5, 1.5, s - 3, s - 3, 4)
    cv.stroke("#fff27a", 2.5)
    cv.rounded_rect(1.5, 1.5, s - 3, s - 3, 4)
    cv.fill("#ffffff", 0.25)
    return cv.image()


def slot_lamp():
    s = 24
    cv = Canvas(s, s)
    cv.circle(s / 2, s / 2, s / 2 - 1.5)
    cv.outlined(cv.radial(s * 0.4, s * 0.35, 1, s * 0.55, [(0, "#ffffff"), (0.35, "#fff08a"), (1, "#ff8c1a")]), 2)
    cv.ellipse(s * 0.38, s * 0.33, 3, 2)
    cv.fill("#ffffff", 0.9)
    return cv.image()


def slot_texture():
    """The cabinet around the drum: the window's width, 190 points high,
    spanning y 50 to 240; the drum sits over x 40..280, y 60..230."""
    w, h = 640, 380
    cv = Canvas(w, h)
    c = cv.ctx
    # body: a warm wooden cabinet with a gold rim
    c.rectangle(0, 0, w, h)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#7a4a26"), (0.5, "#5e361a"), (1, "#3f2411")]))
    for i in range(16):
        y = 12 + i * 23
        c.move_to(0, y)
        c.curve_to(w * 0.3, y + 6, w * 0.7, y - 6, w, y + 2)
        cv.stroke("#2c170a", 1.5, 0.25)
    # gold trim along the top and bottom edges
    for y0 in (0, h - 14):
        c.rectangle(0, y0, w, 14)
        cv.fill_with(cv.linear(0, y0, 0, y0 + 14, [(0, "#fff2a8"), (0.5, "#ffc93a"), (1, "#b97512")]))
        c.rectangle(0, y0 + (13 if y0 == 0 else 0), w, 1)
        cv.fill(OUTLINE, 0.8)
    # lamp rails on both sides
    for x in (8, w - 36):
        cv.rounded_rect(x, 14, 28, h - 28, 10)
        cv.outlined(cv.linear(x, 0, x + 28, 0, [(0, "#3a2212"), (0.5, "#5a3820"), (1, "#3a2212")]), 2)
    # the recessed window behind the drum (with a margin for the bars)
    x0, y0, ww, hh = 72, 12, 496, 356
    cv.rounded_rect(x0, y0, ww, hh, 18)
    cv.outlined(cv.linear(0, y0, 0, y0 + hh, [(0, "#ffe98a"), (0.5, "#d99a24"), (1, "#8a5210")]), 3)
    cv.rounded_rect(x0 + 8, y0 + 8, ww - 16, hh - 16, 12)
    cv.fill("#24140a")
    # rivets
    for x in (50, w - 50):
        for y in (36, h - 36):
            cv.circle(x, y, 5)
            cv.outlined(cv.radial(x - 1, y - 1, 0.5, 6, [(0, "#fff7c0"), (1, "#c98a1a")]), 1.5)
    return cv.image()


def _line_picture(width, height, points):
    cv = Canvas(width, height)
    c = cv.ctx
    for wd, col, alpha in ((20, "#ff5a2a", 0.55), (12, "#ffd447", 0.95), (5, "#ffffff", 1.0)):
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        cv.stroke(col, wd, alpha)
    for p in points[1:-1]:
        cv.star(p[0], p[1], 18, 7)
        cv.fill("#ffffff")
    return glow(cv.image(), 6, "#ffb020", 1.3)


def align_straight():
    # lamp to lamp across the window: x 11 to 309 points
    w, h = 640, 40
    return _line_picture(w, h, [(22, h / 2), (160, h / 2), (320, h / 2), (480, h / 2), (618, h / 2)])


def align_slant():
    """From the top-left lamp to the bottom-right lamp through the three
    diagonal cells; the picture is 320 x 200 points, centred on y 145."""
    w, h = 640, 400
    centre = h / 2

    def y_at(x_pt):
        # points: the falling line through (80, 195), (160, 145), (240, 95)
        y_pt = 145 - (x_pt - 160) * 50.0 / 80.0
        return centre - (y_pt - 145) * 2

    xs = [11.2, 80, 160, 240, 309.4]
    return _line_picture(w, h, [(x * 2, y_at(x)) for x in xs])
