"""Spell effect sheets: every frame of every effect, drawn procedurally.

Each effect runs gather -> burst -> fade over its frames. Additive effects
have bright white cores on transparent ground; the four dark effects are
drawn for normal blending (dark smoke with violet light). The spells that
stack dozens of copies (ice, Ice_2, fenix, SlashFire) keep their bodies dim
and small, light only at edges and cores, so the stack reads as ice or fire
and the monsters stay visible through it.
"""

import math
import random

import numpy as np
from PIL import Image, ImageFilter

from . import manifest
from .canvas import Canvas

PALETTES = {
    "fire": ("#fffbe0", "#ffb02f", "#ff3a1a"),
    "blast": ("#ffffff", "#ffd060", "#ff6a2a"),
    "ice": ("#ffffff", "#a8ecff", "#3a8aff"),
    "water": ("#ffffff", "#7fd8ff", "#2a6aff"),
    "wind": ("#ffffff", "#b0ffd0", "#30c080"),
    "dark": ("#ffe0ff", "#c070ff", "#6020c0"),
    "lightning": ("#ffffff", "#fff480", "#60a0ff"),
    "purple": ("#ffffff", "#e0a0ff", "#8040ff"),
    "heal": ("#ffffff", "#fff6a0", "#80ffb0"),
    "gold": ("#ffffff", "#ffe680", "#ffb020"),
}

# stem: (recipe, palette, frame width, frame height, seed)
RECIPES = {
    "DarkChara": ("smoke", "dark", 100, 100, 1),
    "darkMagicCircle": ("circle", "dark", 240, 240, 2),
    "darkmokusei": ("star", "dark", 200, 200, 3),
    "darkthunder": ("bolt", "dark", 140, 280, 4),
    "PurpleLight": ("burst", "purple", 160, 160, 5),
    "SlashFire": ("slash", "fire", 200, 200, 6),
    "fenix": ("fenix", "fire", 128, 128, 7),
    "sword": ("sword", "ice", 80, 200, 8),
    "ice": ("crystal", "ice", 160, 160, 9),
    "Fire_0": ("flame", "fire", 160, 200, 10),
    "Fire_1": ("flame", "fire", 180, 180, 11),
    "Fire_2": ("burst", "fire", 200, 200, 12),
    "Blast_0": ("burst", "blast", 180, 180, 13),
    "Blast_1": ("burst", "blast", 140, 140, 14),
    "Blast_2": ("burst", "blast", 200, 200, 15),
    "Ice_0": ("shards", "ice", 160, 160, 16),
    "Ice_1": ("shards", "ice", 170, 170, 17),
    "Ice_2": ("shards", "ice", 200, 200, 18),
    "Water_0": ("splash", "water", 160, 160, 19),
    "Water_1": ("splash", "water", 180, 180, 20),
    "Water_2": ("splash", "water", 180, 180, 21),
    "Wind_0": ("gust", "wind", 180, 180, 22),
    "Wind_1": ("gust", "wind", 180, 180, 23),
    "Wind_2": ("gust", "wind", 200, 200, 24),
    "Dark_0": ("burst", "dark", 180, 180, 25),
    "Dark_1": ("gust", "dark", 180, 180, 26),
    "Dark_2": ("burst", "dark", 200, 200, 27),
    "Lightning_0": ("bolt", "lightning", 160, 220, 28),
    "Lightning_1": ("spark", "lightning", 160, 160, 29),
    "Lightning_2": ("bolt", "lightning", 200, 240, 30),
    "magicCircle": ("circle", "gold", 240, 240, 31),
    "thunder": ("bolt", "lightning", 140, 280, 32),
    "mokusei": ("star", "gold", 200, 200, 33),
    "lightSmall": ("sparkle", "heal", 200, 200, 34),
}


def envelope(t, rise=0.25, hold=0.55):
    """0 -> 1 while gathering, 1 during the burst, then fading to 0."""
    if t < rise:
        return t / rise
    if t < hold:
        return 1.0
    return max(0.0, 1.0 - (t - hold) / (1.0 - hold))


def _glow(cv, x, y, r, pal, alpha=1.0, core=0.25):
    if r <= 0.5 or alpha <= 0:
        return
    cv.circle(x, y, r)
    cv.fill_with(cv.radial(x, y, 0, r, [(0, pal[0], alpha), (core, pal[0], alpha * 0.9), (0.5, pal[1], alpha * 0.6),
                                        (1, pal[2], 0.0)]))


def _particles(rng, count, speed=(0.3, 1.0), size=(2, 6), delay=(0.0, 0.3)):
    return [(rng.uniform(0, 2 * math.pi), rng.uniform(*speed), rng.uniform(*size), rng.uniform(*delay),
             rng.uniform(-1, 1)) for _ in range(count)]


def burst(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.2, 0.4)
    # gathering sparks fall inwards, then the flash and an expanding ring
    for a, sp, sz, d, _ in _particles(rng, 14, (0.6, 1.0), (2, 5), (0.0, 0.1)):
        if t < 0.25:
            r = s * sp * (1 - t / 0.25)
            _glow(cv, cx + math.cos(a) * r, cy + math.sin(a) * r, sz * 2.2, pal, 0.9)
    _glow(cv, cx, cy, s * (0.3 + 0.6 * min(1, t / 0.35)) * (0.6 + 0.4 * e), pal, e)
    if t > 0.2:
        k = (t - 0.2) / 0.8
        cv.circle(cx, cy, s * (0.3 + 0.65 * k))
        cv.stroke(pal[1], s * 0.12 * (1 - k) + 1, 0.9 * (1 - k))
        for a, sp, sz, d, _ in _particles(rng, 22, (0.4, 1.0), (2, 6)):
            r = s * (0.2 + 0.8 * k * sp)
            _glow(cv, cx + math.cos(a) * r, cy + math.sin(a) * r, sz * 2 * (1 - k * 0.7), pal, 1 - k)
        for i in range(8):
            a = i * math.pi / 4 + rng.uniform(-0.2, 0.2)
            r0, r1 = s * 0.25 * k, s * (0.4 + 0.6 * k)
            cv.ctx.move_to(cx + math.cos(a) * r0, cy + math.sin(a) * r0)
            cv.ctx.line_to(cx + math.cos(a) * r1, cy + math.sin(a) * r1)
            cv.stroke(pal[0], 4 * (1 - k) + 0.5, 0.8 * (1 - k))


def flame(cv, t, pal, w, h, rng):
    cx, base = w / 2, h * 0.88
    e = envelope(t, 0.2, 0.6)
    tongues = [(rng.uniform(-0.35, 0.35), rng.uniform(0.5, 1.0), rng.uniform(0, 6.28)) for _ in range(7)]
    for dx, height, phase in tongues:
        fl = math.sin(t * 12 + phase) * 0.08
        hh = h * 0.75 * height * e
        x = cx + dx * w * 0.6
        c = cv.ctx
        c.move_to(x - w * 0.14, base)
        c.curve_to(x - w * 0.16, base - hh * 0.5, x + fl * w, base - hh * 0.8, x + fl * w * 2, base - hh)
        c.curve_to(x + w * 0.06, base - hh * 0.6, x + w * 0.16, base - hh * 0.4, x + w * 0.14, base)
        c.close_path()
        cv.fill_with(cv.linear(0, base, 0, base - hh, [(0, pal[0], 0.95 * e), (0.4, pal[1], 0.8 * e),
                                                    (1, pal[2], 0.0)]))
    _glow(cv, cx, base - h * 0.2, w * 0.35 * (0.5 + e * 0.5), pal, e * 0.9)
    for a, sp, sz, d, j in _particles(rng, 12, (0.3, 1.0), (1.5, 4), (0.0, 0.6)):
        k = (t - d) / (1 - d) if t > d else -1
        if 0 <= k <= 1:
            _glow(cv, cx + j * w * 0.3, base - h * 0.9 * k * sp, sz * 2, pal, 1 - k)


def shards(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    grow = min(1.0, t / 0.4)
    fade = 1.0 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)
    burst_k = max(0.0, (t - 0.55) / 0.45)
    for i in range(7):
        a = i * 2 * math.pi / 7 + rng.uniform(-0.2, 0.2)
        length = s * rng.uniform(0.4, 0.7) * grow
        # the spikes grow from a ring, so the target shows through the middle
        push = s * (0.15 + 0.25 * burst_k)
        x0, y0 = cx + math.cos(a) * push, cy + math.sin(a) * push
        tip = (x0 + math.cos(a) * length, y0 + math.sin(a) * length)
        side = 0.11 * length
        left = (x0 + math.cos(a + 1.57) * side, y0 + math.sin(a + 1.57) * side)
        right = (x0 + math.cos(a - 1.57) * side, y0 + math.sin(a - 1.57) * side)
        # a faint blue body, a bright rim and a glinting spine
        cv.polygon([left, tip, right])
        cv.fill_with(cv.linear(x0, y0, tip[0], tip[1], [(0, pal[2], 0.08 * fade), (1, pal[1], 0.04 * fade)]))
        cv.polygon([left, tip, right])
        cv.stroke(pal[1], 1.5, 0.55 * fade)
        cv.ctx.move_to(x0, y0)
        cv.ctx.line_to(*tip)
        cv.stroke(pal[0], 1, 0.45 * fade)
    _glow(cv, cx, cy, s * 0.1 * (0.4 + grow * 0.6), pal, 0.15 * fade, core=0.1)
    if burst_k > 0:
        for a, sp, sz, d, _ in _particles(rng, 16, (0.5, 1.0), (2, 5)):
            r = s * (0.3 + 0.55 * burst_k * sp)
            cv.star(cx + math.cos(a) * r, cy + math.sin(a) * r, sz * 1.6, sz * 0.4, 4)
            cv.fill(pal[0], 0.8 * (1 - burst_k))


def spark(cv, t, pal, w, h, rng):
    """A crackle of short bolts around a small flash, mostly dark: spells
    strike it once per slash, so many play at once."""
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.2, 0.4)
    r2 = random.Random(int(rng.random() * 1e6) + int(t * 4))
    reach = s * (0.35 + 0.5 * min(1.0, t / 0.4))
    for i in range(6):
        a = i * math.pi / 3 + r2.uniform(-0.4, 0.4)
        pts = [(cx, cy)]
        for k in range(1, 5):
            r = reach * k / 4
            jag = r2.uniform(-0.35, 0.35)
            pts.append((cx + math.cos(a + jag) * r, cy + math.sin(a + jag) * r))
        for width, col, alpha in ((5, pal[2], 0.2), (1.5, pal[0], 0.85)):
            cv.ctx.move_to(*pts[0])
            for p in pts[1:]:
                cv.ctx.line_to(*p)
            cv.stroke(col, width, alpha * e)
    if t > 0.2:
        k = (t - 0.2) / 0.8
        cv.circle(cx, cy, s * (0.3 + 0.6 * k))
        cv.stroke(pal[1], 1.5, 0.5 * (1 - k))
    _glow(cv, cx, cy, s * 0.22 * (0.5 + 0.5 * e), pal, 0.6 * e, core=0.15)


def splash(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h * 0.6
    s = min(w, h) / 2
    e = envelope(t, 0.15, 0.45)
    for k0 in (0.0, 0.2):
        k = (t - k0) / (1 - k0)
        if 0 <= k <= 1:
            cv.ellipse(cx, cy + s * 0.2, s * (0.2 + 0.75 * k), s * (0.08 + 0.28 * k))
            cv.stroke(pal[1], 6 * (1 - k) + 1, 0.9 * (1 - k))
    for a, sp, sz, d, j in _particles(rng, 18, (0.5, 1.0), (3, 7), (0.0, 0.2)):
        k = (t - d) / (1 - d) if t > d else -1
        if 0 <= k <= 1:
            vx = math.cos(a) * 0.6 * sp
            x = cx + vx * s * k * 1.2
            y = cy - s * (1.6 * sp * k - 1.4 * k * k)
            cv.ellipse(x, y, sz, sz * 1.3)
            cv.fill_with(cv.radial(x - sz * 0.3, y - sz * 0.3, 0, sz * 1.4, [(0, pal[0], 1 - k), (1, pal[2], 0.3 * (1 - k))]))
    _glow(cv, cx, cy, s * 0.55 * e, pal, e * 0.8)


def gust(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.2, 0.6)
    spin = t * 5.0
    for i in range(6):
        r = s * (0.25 + 0.12 * i) * (0.6 + 0.4 * e)
        a0 = spin + i * 1.1
        cv.ctx.new_sub_path()
        cv.ctx.arc(cx, cy, r, a0, a0 + 2.2)
        cv.stroke(pal[1] if i % 2 else pal[0], 7 - i * 0.7, 0.85 * e)
    for a, sp, sz, d, _ in _particles(rng, 14, (0.3, 1.0), (2, 5)):
        ang = a + spin * sp * 1.5
        r = s * (0.2 + 0.75 * sp) * (0.5 + 0.5 * e)
        cv.ellipse(cx + math.cos(ang) * r, cy + math.sin(ang) * r, sz * 2.4, sz * 0.8)
        cv.fill(pal[0], 0.8 * e)
    _glow(cv, cx, cy, s * 0.35 * e, pal, 0.6 * e)


def bolt(cv, t, pal, w, h, rng):
    cx = w / 2
    e = envelope(t, 0.15, 0.5)
    flick = 0.6 + 0.4 * abs(math.sin(t * 23))
    seed = int(t * 5)
    r2 = random.Random(int(rng.random() * 1e6) + seed)
    pts = [(cx + r2.uniform(-6, 6), 0)]
    steps = 7
    for i in range(1, steps + 1):
        pts.append((cx + r2.uniform(-w * 0.24, w * 0.24), h * 0.72 * i / steps))
    reach = min(1.0, t / 0.2)
    visible = pts[: max(2, int(round(reach * len(pts))))]
    for width, col, alpha in ((22, pal[2], 0.35), (12, pal[1], 0.8), (5, pal[0], 1.0)):
        cv.ctx.move_to(*visible[0])
        for p in visible[1:]:
            cv.ctx.line_to(*p)
        cv.stroke(col, width * (0.5 + 0.5 * e), alpha * e * flick)
    end = visible[-1]
    _glow(cv, end[0], end[1], min(w * 0.3, h - end[1] - 2, end[0] - 2, w - end[0] - 2) * e, pal, e)
    for a, sp, sz, d, _ in _particles(rng, 10, (0.3, 1.0), (2, 4)):
        if t > 0.3:
            k = (t - 0.3) / 0.7
            _glow(cv, end[0] + math.cos(a) * w * 0.4 * k * sp, end[1] + math.sin(a) * w * 0.3 * k * sp, sz * 2, pal,
                  1 - k)


def circle(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2 * 0.92
    e = envelope(t, 0.3, 0.7)
    rot = t * 2.0
    c = cv.ctx
    for r, wd in ((s, 5), (s * 0.78, 3), (s * 0.42, 3)):
        c.new_sub_path()
        c.arc(cx, cy, r * (0.7 + 0.3 * e), 0, 2 * math.pi)
        cv.stroke(pal[1], wd, 0.95 * e)
    for k in range(2):
        pts = []
        for i in range(3):
            a = rot * (1 if k == 0 else -1) + i * 2 * math.pi / 3 + k * math.pi / 3
            pts.append((cx + math.cos(a) * s * 0.78 * (0.7 + 0.3 * e), cy + math.sin(a) * s * 0.78 * (0.7 + 0.3 * e)))
        cv.polygon(pts)
        cv.stroke(pal[0], 2.5, 0.9 * e)
    for i in range(12):
        a = -rot + i * math.pi / 6
        x, y = cx + math.cos(a) * s * 0.89 * (0.7 + 0.3 * e), cy + math.sin(a) * s * 0.89 * (0.7 + 0.3 * e)
        cv.rounded_rect(x - 4, y - 4, 8, 8, 2)
        cv.fill(pal[0], e)
    _glow(cv, cx, cy, s * 0.6, pal, 0.5 * e, core=0.1)


def star(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.2, 0.45)
    cv.star(cx, cy, s * (0.3 + 0.6 * e), s * 0.12 * (0.5 + e), 8, rotation=t * 1.5)
    cv.fill_with(cv.radial(cx, cy, 0, s, [(0, pal[0], e), (0.5, pal[1], 0.8 * e), (1, pal[2], 0.0)]))
    for i in range(6):
        a = t * 4 + i * math.pi / 3
        r = s * (0.3 + 0.5 * t)
        cv.star(cx + math.cos(a) * r, cy + math.sin(a) * r, 10 * (1 - t) + 2, 3, 4)
        cv.fill(pal[0], 1 - t)
    _glow(cv, cx, cy, s * 0.4 * e, pal, e)


def sparkle(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.2, 0.6)
    _glow(cv, cx, cy, s * 0.7 * e, pal, 0.7 * e, core=0.1)
    for a, sp, sz, d, j in _particles(rng, 16, (0.2, 1.0), (4, 9), (0.0, 0.5)):
        k = (t - d) / (1 - d) if t > d else -1
        if 0 <= k <= 1:
            x = cx + j * s * 0.8
            y = cy + s * 0.6 - s * 1.3 * k * sp
            cv.star(x, y, sz * (1 - abs(2 * k - 1)) + 1, sz * 0.25, 4)
            cv.fill(pal[0], 1 - k * 0.6)
    cv.heart(cx, cy, s * 0.45 * e)
    cv.fill(pal[1], 0.5 * e)


def smoke(cv, t, pal, w, h, rng):
    """Dark aura for normal blending: violet-black puffs with light edges."""
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2
    e = envelope(t, 0.3, 0.6)
    for a, sp, sz, d, j in _particles(rng, 10, (0.2, 0.8), (0.25, 0.45)):
        r = s * sp * (0.4 + 0.6 * t)
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r - s * 0.3 * t
        rr = s * sz * (0.8 + 0.4 * e)
        cv.circle(x, y, rr)
        cv.fill_with(cv.radial(x, y, 0, rr, [(0, "#1a0826", 0.85 * e), (0.7, "#3a1260", 0.6 * e), (1, pal[1], 0.0)]))
    cv.circle(cx, cy, s * 0.35 * e)
    cv.fill_with(cv.radial(cx, cy, 0, s * 0.35, [(0, "#ff70ff", 0.9 * e), (1, "#6020c0", 0.0)]))


def slash(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2 * 0.9
    sweep = min(1.0, t / 0.4)
    fade = 1.0 if t < 0.5 else max(0.0, 1 - (t - 0.5) / 0.5)
    a0 = -2.4
    a1 = a0 + 3.0 * sweep
    c = cv.ctx
    # a dim red halo around a thin white-hot edge
    for width, col, alpha in ((14, pal[2], 0.12), (6, pal[1], 0.22), (2, pal[0], 0.7)):
        c.new_sub_path()
        c.arc(cx, cy, s * 0.75, a0 + max(0, a1 - a0 - 2.0), a1)
        cv.stroke(col, width * fade + 1, alpha * fade)
    tip = (cx + math.cos(a1) * s * 0.75, cy + math.sin(a1) * s * 0.75)
    _glow(cv, tip[0], tip[1], s * 0.16 * fade, pal, 0.7 * fade, core=0.15)
    for a, sp, sz, d, j in _particles(rng, 20, (0.2, 1.0), (2, 5), (0.0, 0.5)):
        k = (t - d) / (1 - d) if t > d else -1
        if 0 <= k <= 1:
            ang = a0 + 3.0 * min(1.0, d / 0.4)
            r = s * 0.75 + j * s * 0.2
            x = cx + math.cos(ang) * r
            y = cy + math.sin(ang) * r - s * 0.6 * k
            _glow(cv, x, y, sz * 1.2 * (1 - k), pal, 0.6 * (1 - k), core=0.15)


def fenix(cv, t, pal, w, h, rng):
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2 * 0.9
    e = envelope(t, 0.2, 0.7)
    flap = math.sin(t * 6 * math.pi) * 0.35
    c = cv.ctx

    def wing(sgn):
        c.move_to(cx, cy)
        c.curve_to(cx + sgn * s * 0.4, cy - s * (0.6 + flap), cx + sgn * s * 0.9, cy - s * (0.5 + flap),
                   cx + sgn * s, cy - s * (0.2 + flap))
        c.curve_to(cx + sgn * s * 0.6, cy - s * 0.05, cx + sgn * s * 0.4, cy + s * 0.1, cx, cy + s * 0.1)
        c.close_path()

    # embers inside, flame only along the feathers' edges
    for sgn in (-1, 1):
        wing(sgn)
        cv.fill_with(cv.radial(cx, cy, 0, s, [(0, pal[1], 0.22 * e), (0.6, pal[2], 0.12 * e), (1, pal[2], 0.04 * e)]))
        wing(sgn)
        cv.stroke(pal[1], 2.5, 0.85 * e)
        for k in (0.45, 0.7):
            c.move_to(cx + sgn * s * 0.1, cy)
            c.curve_to(cx + sgn * s * 0.4 * k, cy - s * (0.5 + flap) * k, cx + sgn * s * 0.9 * k,
                       cy - s * (0.45 + flap) * k, cx + sgn * s * k, cy - s * (0.2 + flap) * k)
            cv.stroke(pal[0], 1.2, 0.5 * e)
    c.move_to(cx - s * 0.12, cy)
    c.curve_to(cx - s * 0.2, cy + s * 0.6, cx, cy + s * 0.9, cx + s * 0.05, cy + s)
    c.curve_to(cx + s * 0.15, cy + s * 0.6, cx + s * 0.2, cy + s * 0.3, cx + s * 0.12, cy)
    c.close_path()
    cv.fill_with(cv.linear(0, cy, 0, cy + s, [(0, pal[1], 0.45 * e), (1, pal[2], 0.0)]))
    _glow(cv, cx, cy - s * 0.25, s * 0.2, pal, 0.8 * e, core=0.15)
    cv.circle(cx, cy - s * 0.4, s * 0.1)
    cv.fill(pal[0], e)


def sword(cv, t, pal, w, h, rng):
    cx = w / 2
    e = envelope(t, 0.15, 0.7)
    c = cv.ctx
    blade_top, blade_bottom = h * 0.06, h * 0.72
    cv.polygon([(cx - 7, blade_bottom), (cx - 7, blade_top + 14), (cx, blade_top), (cx + 7, blade_top + 14),
                (cx + 7, blade_bottom)])
    cv.fill_with(cv.linear(cx - 7, 0, cx + 7, 0, [(0, pal[1], 0.9 * e), (0.5, pal[0], e), (1, pal[2], 0.8 * e)]))
    cv.rounded_rect(cx - 22, blade_bottom, 44, 8, 3)
    cv.fill("#ffe680", e)
    cv.rounded_rect(cx - 4, blade_bottom + 8, 8, h * 0.16, 3)
    cv.fill("#ffd060", e)
    gy = blade_top + (blade_bottom - blade_top) * t
    cv.star(cx, gy, 16, 3, 4)
    cv.fill("#ffffff", e)
    _glow(cv, cx, gy, 26, pal, e * 0.8)
    c.new_path()


def crystal(cv, t, pal, w, h, rng):
    """A block of ice forms, gleams, then cracks apart (30 frames). Small
    within its frame: the spells drop two dozen of them at scale 2."""
    cx, cy = w / 2, h / 2
    s = min(w, h) / 2 * 0.55
    grow = min(1.0, t / 0.35)
    crack = max(0.0, (t - 0.6) / 0.4)
    pieces = 6
    for i in range(pieces):
        a = i * 2 * math.pi / pieces
        push = s * 0.4 * crack
        ox, oy = math.cos(a + math.pi / pieces) * push, math.sin(a + math.pi / pieces) * push
        p0 = (cx + ox, cy + oy)
        p1 = (cx + ox + math.cos(a) * s * grow, cy + oy + math.sin(a) * s * grow)
        p2 = (cx + ox + math.cos(a + 2 * math.pi / pieces) * s * grow,
              cy + oy + math.sin(a + 2 * math.pi / pieces) * s * grow)
        # clear blue facets, bright along the outside, faint seams inside
        alpha = (0.07 + 0.05 * (i % 2)) * (1 - crack)
        cv.polygon([p0, p1, p2])
        cv.fill_with(cv.linear(p0[0], p0[1], p1[0], p1[1], [(0, pal[2], alpha), (1, pal[1], alpha * 0.8)]))
        cv.ctx.move_to(*p1)
        cv.ctx.line_to(*p2)
        cv.stroke(pal[0], 2, 0.75 * (1 - crack))
        cv.ctx.move_to(*p0)
        cv.ctx.line_to(*p1)
        cv.stroke(pal[1], 1, 0.45 * (1 - crack))
    gleam = math.sin(min(1.0, t / 0.6) * math.pi)
    cv.star(cx - s * 0.35, cy - s * 0.35, 11 * gleam + 1, 2, 4)
    cv.fill("#ffffff", gleam)
    _glow(cv, cx, cy, s * 0.3 * (1 - crack), pal, 0.25 * (1 - crack), core=0.1)


DRAWERS = {
    "burst": burst, "flame": flame, "shards": shards, "splash": splash, "gust": gust, "bolt": bolt,
    "circle": circle, "star": star, "sparkle": sparkle, "smoke": smoke, "slash": slash, "fenix": fenix,
    "sword": sword, "crystal": crystal, "spark": spark,
}

# Rings of one effect turned evenly about its centre and added up, as they would be drawn
# additively: one upright copy instead of several turned ones, which the software renderer
# would draw as triangles, each over the same pixels.
# stem: (source stem, copies, degrees between copies, clockwise)
RINGS = {
    "IceRing": ("Ice_2", 5, 72),
}


def ring_frames(stem, count):
    source, copies, step = RINGS[stem]
    frames = []
    for name, image in effect_frames(source, count):
        w, h = image.size
        # room for the corners of every turned copy
        side = int(math.ceil(math.hypot(w, h) / 2)) * 2
        pad = Image.new("RGBA", (side, side), (0, 0, 0, 0))
        pad.paste(image, ((side - w) // 2, (side - h) // 2))
        light = np.zeros((side, side, 3))
        for k in range(copies):
            # PIL turns anticlockwise; the game's rotation is clockwise
            turned = np.asarray(pad.rotate(-step * k, resample=Image.BILINEAR), dtype=np.float64)
            light += turned[..., :3] * (turned[..., 3:] / 255.0)
        light = np.minimum(light, 255.0)
        # straight colour over the brightest channel as alpha adds exactly that light
        alpha = light.max(axis=2)
        colour = np.where(alpha[..., None] > 0, light * 255.0 / np.maximum(alpha, 1e-9)[..., None], 0)
        pixels = np.dstack([colour, alpha]).round().clip(0, 255).astype(np.uint8)
        frames.append((name.replace(source, stem, 1), Image.fromarray(pixels, "RGBA")))
    return frames


def effect_frames(stem, count):
    if stem in RINGS:
        return ring_frames(stem, count)
    recipe, palette, w, h, seed = RECIPES[stem]
    pal = PALETTES[palette]
    frames = []
    for i in range(count):
        t = i / max(1, count - 1)
        cv = Canvas(w, h)
        DRAWERS[recipe](cv, t, pal, w, h, random.Random(seed * 7919))
        image = cv.image()
        if recipe != "smoke":
            # a little softness makes the additive light bloom
            image = image.filter(ImageFilter.GaussianBlur(0.6))
        frames.append(("%s_%d.png" % (stem, i), image))
    return frames


def all_sheets():
    return [(stem, count) for stem, count, _ in manifest.EFFECT_SHEETS]
