"""The monsters: 22 species, coloured per area, dressed per type.

Common monsters (types 0-2) are plain and cute; the elite (type 4) frowns
and wears gold spikes; the boss (type 3) is the largest and crowned; the
endless champion (type 5) frowns with glowing red eyes inside a violet aura.
"""

import math

from . import masterdata
from .canvas import OUTLINE, Canvas, glow, shade

# Width in points per type (the art is square, twice as many pixels).
TYPE_POINTS = {0: 64, 1: 70, 2: 76, 3: 110, 4: 90, 5: 76}

# Main colour per area, in type order 0, 1, 2, 3 (boss), 4 (elite), 5.
AREA_COLOURS = [
    ["#6fd35b", "#ff5b4f", "#ffd447", "#4aa8ff", "#a8703e", "#8fd14f"],
    ["#a070ff", "#8a6a4a", "#3fae52", "#7aa34a", "#6b4a2a", "#a8ff7a"],
    ["#ff7a5a", "#ff9bd0", "#4aa8ff", "#ff4d3d", "#2fbfa8", "#4ad0ff"],
    ["#5cae4a", "#d9b06a", "#c98b4f", "#e0a040", "#d9a56a", "#f7e2b0"],
    ["#7fe6ff", "#8a55d8", "#c070ff", "#6fa8d8", "#ff7fd0", "#7fd0ff"],
    ["#8a9a4a", "#c8a0ff", "#c8d84a", "#5a7a5a", "#4a6a3a", "#c8d8e8"],
    ["#ffb347", "#ff7fb8", "#7fd3ff", "#ff9bd0", "#ffb0d0", "#d7a0ff"],
    ["#bfefff", "#f4f8ff", "#9fdcff", "#7fb8ff", "#d8f0ff", "#e8f4ff"],
    ["#f4f4ff", "#f0e8d8", "#5a4a7a", "#b8a0ff", "#8a8aa0", "#ff5b4f"],
    ["#ff8a2a", "#ff4d3d", "#8a3a2a", "#ff5b2a", "#ff6a1a", "#ff7a3a"],
    ["#ffe070", "#f8fbff", "#9fdcff", "#4fd0a8", "#e8eef8", "#ffb830"],
    ["#ff9b5a", "#8ae0ff", "#5ad0c0", "#4a8aff", "#3a8a8a", "#a8d8d0"],
    ["#ff9b2f", "#9ad84a", "#c0a0ff", "#d83fb0", "#6a3ab8", "#8a6ad8"],
    ["#fff06a", "#4a6ad8", "#6a7aa8", "#ffd447", "#4a5ab8", "#7fe6ff"],
    ["#7ac84a", "#9a6236", "#e8d8c0", "#5aa83a", "#a88a5a", "#6a5a4a"],
    ["#c85a3a", "#c83a3a", "#d88a4a", "#d8301a", "#a83a2a", "#ff8a5a"],
    ["#fff3a0", "#6a6ad8", "#ffe070", "#4a5aa8", "#3a4a8a", "#8a9aff"],
    ["#ff9b2f", "#a050d8", "#ffd080", "#8a6ab8", "#3a3550", "#7aff9a"],
    ["#4a4a5a", "#d8d0e0", "#8a7aa8", "#3a3048", "#c8303a", "#5a3a6a"],
    ["#b8303a", "#2a2838", "#a050ff", "#6a2a5a", "#4a2a6a", "#ff3a6a"],
]


class Look:
    def __init__(self, colour, enemy_type, area):
        self.main = colour
        self.light = shade(colour, 0.35)
        self.dark = shade(colour, -0.35)
        self.type = enemy_type
        self.area = area
        self.angry = enemy_type in (3, 4, 5)
        self.glowing = enemy_type == 5
        self.lw = 0.024


def _fill(cv, look, colour=None, light=None, dark=None, x0=0.3, y0=0.2, r=0.7):
    colour = colour or look.main
    light = light or shade(colour, 0.35)
    dark = dark or shade(colour, -0.3)
    cv.outlined(cv.radial(0.5, 0.5, 0.02, r, [(0, light), (0.6, colour), (1, dark)], fx=x0, fy=y0), look.lw)


def eyes(cv, look, cx, cy, spread, r, iris=None):
    c = cv.ctx
    for sgn in (-1, 1):
        x = cx + sgn * spread
        cv.ellipse(x, cy, r, r * 1.15)
        cv.outlined("#ffffff", look.lw * 0.8)
        pupil = "#ff3a3a" if look.glowing else (iris or OUTLINE)
        cv.ellipse(x + sgn * r * 0.1, cy + r * 0.15, r * 0.55, r * 0.7)
        cv.fill(pupil)
        cv.circle(x - r * 0.25, cy - r * 0.25, r * 0.25)
        cv.fill("#ffffff")
        if look.angry:
            c.move_to(x - r * 1.1 * sgn * -1, cy - r * 1.5)
            c.move_to(x - sgn * r * 1.1, cy - r * 1.55)
            c.line_to(x + sgn * r * 1.0, cy - r * 1.05)
            cv.stroke(OUTLINE, look.lw * 1.4)


def mouth(cv, look, cx, cy, w, fangs=False):
    c = cv.ctx
    if look.angry or fangs:
        c.move_to(cx - w, cy)
        c.curve_to(cx - w * 0.5, cy + w * 0.7, cx + w * 0.5, cy + w * 0.7, cx + w, cy)
        c.close_path()
        cv.outlined("#6a1a2a", look.lw * 0.8)
        for sgn in (-1, 1):
            cv.polygon([(cx + sgn * w * 0.55, cy + 0.002), (cx + sgn * w * 0.3, cy + 0.002),
                        (cx + sgn * w * 0.42, cy + w * 0.35)])
            cv.fill("#ffffff")
    else:
        c.move_to(cx - w, cy)
        c.curve_to(cx - w * 0.4, cy + w * 0.6, cx + w * 0.4, cy + w * 0.6, cx + w, cy)
        cv.stroke(OUTLINE, look.lw * 0.9)


def blush(cv, cx, cy, spread, r):
    for sgn in (-1, 1):
        cv.ellipse(cx + sgn * spread, cy, r, r * 0.6)
        cv.fill("#ff7a9a", 0.45)


# species --------------------------------------------------------------------

def slime(cv, look):
    c = cv.ctx
    c.move_to(0.1, 0.9)
    c.curve_to(0.02, 0.7, 0.2, 0.48, 0.4, 0.34)
    c.curve_to(0.46, 0.28, 0.47, 0.18, 0.52, 0.12)
    c.curve_to(0.58, 0.24, 0.62, 0.3, 0.68, 0.36)
    c.curve_to(0.86, 0.5, 0.98, 0.7, 0.9, 0.9)
    c.curve_to(0.7, 0.96, 0.3, 0.96, 0.1, 0.9)
    c.close_path()
    _fill(cv, look, x0=0.38, y0=0.35)
    cv.ellipse(0.33, 0.45, 0.07, 0.045)
    cv.fill("#ffffff", 0.75)
    eyes(cv, look, 0.5, 0.62, 0.13, 0.065)
    mouth(cv, look, 0.5, 0.77, 0.07)
    blush(cv, 0.5, 0.74, 0.24, 0.05)


def mushroom(cv, look):
    c = cv.ctx
    cv.rounded_rect(0.3, 0.46, 0.4, 0.44, 0.14)
    cv.outlined(cv.linear(0, 0.46, 0, 0.9, [(0, "#fff8ea"), (1, "#e8d2b0")]), look.lw)
    c.move_to(0.04, 0.55)
    c.curve_to(0.02, 0.14, 0.98, 0.14, 0.96, 0.55)
    c.curve_to(0.7, 0.62, 0.3, 0.62, 0.04, 0.55)
    c.close_path()
    _fill(cv, look, x0=0.35, y0=0.25)
    for x, y, r in ((0.3, 0.36, 0.07), (0.55, 0.27, 0.06), (0.75, 0.42, 0.055), (0.47, 0.47, 0.04)):
        cv.ellipse(x, y, r, r * 0.85)
        cv.fill("#ffffff", 0.9)
    eyes(cv, look, 0.5, 0.7, 0.08, 0.045)
    mouth(cv, look, 0.5, 0.81, 0.045)
    for x in (0.36, 0.64):
        cv.ellipse(x, 0.92, 0.08, 0.04)
        cv.outlined("#c9a26a", look.lw * 0.8)


def bee(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.22, 0.28, 0.17, 0.11)
        cv.outlined("#e8f8ff", look.lw * 0.8)
    cv.ellipse(0.5, 0.58, 0.32, 0.28)
    _fill(cv, look)
    c.save()
    cv.ellipse(0.5, 0.58, 0.32, 0.28)
    c.clip()
    for y in (0.6, 0.74):
        c.rectangle(0, y, 1, 0.06)
        cv.fill(OUTLINE, 0.85)
    c.restore()
    cv.polygon([(0.47, 0.86), (0.53, 0.86), (0.5, 0.96)])
    cv.outlined(OUTLINE, look.lw * 0.6)
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.08, 0.33)
        c.curve_to(0.5 + sgn * 0.1, 0.2, 0.5 + sgn * 0.16, 0.14, 0.5 + sgn * 0.2, 0.12)
        cv.stroke(OUTLINE, look.lw)
        cv.circle(0.5 + sgn * 0.2, 0.12, 0.03)
        cv.fill(OUTLINE)
    eyes(cv, look, 0.5, 0.48, 0.11, 0.055)
    mouth(cv, look, 0.5, 0.56, 0.05)


def treant(cv, look):
    c = cv.ctx
    leaves = {1: "#ff9b2f", 6: "#ffb0d0", 16: "#6a7ad8"}.get(look.area, "#6fd35b")
    for x, y, r in ((0.28, 0.3, 0.2), (0.72, 0.3, 0.2), (0.5, 0.18, 0.22), (0.5, 0.36, 0.2)):
        cv.circle(x, y, r)
        cv.outlined(cv.radial(x - 0.05, y - 0.06, 0.01, r, [(0, shade(leaves, 0.3)), (1, shade(leaves, -0.2))]),
                    look.lw)
    c.move_to(0.26, 0.94)
    c.curve_to(0.32, 0.8, 0.3, 0.5, 0.32, 0.38)
    c.line_to(0.68, 0.38)
    c.curve_to(0.7, 0.5, 0.68, 0.8, 0.74, 0.94)
    c.curve_to(0.6, 0.9, 0.4, 0.9, 0.26, 0.94)
    c.close_path()
    _fill(cv, look, x0=0.4, y0=0.5)
    for x0, x1 in ((0.4, 0.38), (0.6, 0.63)):
        c.move_to(x0, 0.8)
        c.curve_to(x0, 0.7, x1, 0.6, x1, 0.52)
        cv.stroke(look.dark, look.lw * 0.7)
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.08, 0.56, 0.045, 0.055)
        cv.fill("#2a1a10")
        cv.circle(0.5 + sgn * 0.08, 0.555, 0.018)
        cv.fill("#ff3a3a" if look.glowing else "#fff3a0")
    cv.ellipse(0.5, 0.7, 0.06, 0.035)
    cv.fill("#2a1a10")


def imp(cv, look):
    c = cv.ctx
    c.move_to(0.72, 0.8)
    c.curve_to(0.9, 0.86, 0.94, 0.7, 0.9, 0.6)
    cv.stroke(OUTLINE, look.lw * 2.2)
    c.move_to(0.72, 0.8)
    c.curve_to(0.9, 0.86, 0.94, 0.7, 0.9, 0.6)
    cv.stroke(look.dark, look.lw)
    cv.polygon([(0.9, 0.52), (0.95, 0.62), (0.85, 0.62)])
    cv.outlined(look.dark, look.lw * 0.6)
    for sgn in (-1, 1):
        cv.polygon([(0.5 + sgn * 0.18, 0.55), (0.5 + sgn * 0.46, 0.42), (0.5 + sgn * 0.4, 0.58),
                    (0.5 + sgn * 0.44, 0.66), (0.5 + sgn * 0.24, 0.68)])
        cv.outlined(shade(look.main, -0.2), look.lw)
        cv.polygon([(0.5 + sgn * 0.2, 0.34), (0.5 + sgn * 0.44, 0.2), (0.5 + sgn * 0.3, 0.44)])
        cv.outlined(look.main, look.lw)
    cv.ellipse(0.5, 0.82, 0.2, 0.12)
    _fill(cv, look)
    cv.circle(0.5, 0.48, 0.28)
    _fill(cv, look)
    for sgn in (-1, 1):
        cv.polygon([(0.5 + sgn * 0.12, 0.25), (0.5 + sgn * 0.2, 0.08), (0.5 + sgn * 0.22, 0.28)])
        cv.outlined("#fff3d6", look.lw * 0.8)
    eyes(cv, look, 0.5, 0.46, 0.11, 0.06)
    mouth(cv, look, 0.5, 0.6, 0.09, fangs=True)


def bat(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.15, 0.4)
        c.curve_to(0.5 + sgn * 0.3, 0.2, 0.5 + sgn * 0.45, 0.22, 0.5 + sgn * 0.49, 0.36)
        c.curve_to(0.5 + sgn * 0.42, 0.42, 0.5 + sgn * 0.42, 0.5, 0.5 + sgn * 0.44, 0.6)
        c.curve_to(0.5 + sgn * 0.36, 0.55, 0.5 + sgn * 0.32, 0.58, 0.5 + sgn * 0.3, 0.66)
        c.curve_to(0.5 + sgn * 0.24, 0.6, 0.5 + sgn * 0.2, 0.62, 0.5 + sgn * 0.16, 0.66)
        c.close_path()
        cv.outlined(shade(look.main, -0.25), look.lw)
        cv.polygon([(0.5 + sgn * 0.08, 0.32), (0.5 + sgn * 0.2, 0.14), (0.5 + sgn * 0.22, 0.36)])
        cv.outlined(look.main, look.lw)
    cv.ellipse(0.5, 0.5, 0.2, 0.2)
    _fill(cv, look)
    cv.ellipse(0.5, 0.58, 0.1, 0.08)
    cv.fill(look.light, 0.7)
    eyes(cv, look, 0.5, 0.46, 0.08, 0.05)
    mouth(cv, look, 0.5, 0.57, 0.06, fangs=True)
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.07, 0.72, 0.035, 0.03)
        cv.outlined(look.dark, look.lw * 0.6)


def plant(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        c.move_to(0.5, 0.92)
        c.curve_to(0.5 + sgn * 0.2, 0.86, 0.5 + sgn * 0.4, 0.8, 0.5 + sgn * 0.44, 0.66)
        c.curve_to(0.5 + sgn * 0.3, 0.68, 0.5 + sgn * 0.14, 0.78, 0.5, 0.92)
        cv.outlined("#4fbf4a", look.lw)
    c.move_to(0.5, 0.92)
    c.curve_to(0.46, 0.8, 0.56, 0.7, 0.5, 0.58)
    cv.stroke(OUTLINE, look.lw * 2.6)
    c.move_to(0.5, 0.92)
    c.curve_to(0.46, 0.8, 0.56, 0.7, 0.5, 0.58)
    cv.stroke("#3fae52", look.lw * 1.3)
    for i in range(8):
        a = i * math.pi / 4
        cv.ellipse(0.5 + 0.27 * math.cos(a), 0.4 + 0.27 * math.sin(a), 0.12, 0.12)
        cv.outlined(look.main, look.lw)
    cv.circle(0.5, 0.4, 0.24)
    _fill(cv, look, colour=shade(look.main, 0.2))
    c.move_to(0.32, 0.42)
    c.curve_to(0.36, 0.62, 0.64, 0.62, 0.68, 0.42)
    c.curve_to(0.6, 0.48, 0.4, 0.48, 0.32, 0.42)
    c.close_path()
    cv.outlined("#7a1a2a", look.lw * 0.8)
    for i in range(5):
        x = 0.37 + i * 0.065
        cv.polygon([(x, 0.455), (x + 0.05, 0.455), (x + 0.025, 0.5)])
        cv.fill("#ffffff")
    eyes(cv, look, 0.5, 0.3, 0.09, 0.045)


def ogre(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.36, 0.62, 0.1, 0.16)
        _fill(cv, look)
        cv.ellipse(0.5 + sgn * 0.17, 0.9, 0.12, 0.06)
        cv.outlined(look.dark, look.lw)
    c.move_to(0.5, 0.14)
    c.curve_to(0.82, 0.14, 0.86, 0.5, 0.84, 0.7)
    c.curve_to(0.82, 0.92, 0.18, 0.92, 0.16, 0.7)
    c.curve_to(0.14, 0.5, 0.18, 0.14, 0.5, 0.14)
    c.close_path()
    _fill(cv, look, x0=0.4, y0=0.3)
    cv.ellipse(0.5, 0.7, 0.2, 0.14)
    cv.fill(look.light, 0.6)
    eyes(cv, look, 0.5, 0.36, 0.12, 0.06)
    mouth(cv, look, 0.5, 0.52, 0.12, fangs=True)
    for sgn in (-1, 1):
        cv.polygon([(0.5 + sgn * 0.09, 0.53), (0.5 + sgn * 0.15, 0.53), (0.5 + sgn * 0.12, 0.42)])
        cv.outlined("#fff6e0", look.lw * 0.6)


def wisp(cv, look):
    c = cv.ctx
    c.move_to(0.5, 0.06)
    c.curve_to(0.6, 0.24, 0.86, 0.4, 0.84, 0.64)
    c.curve_to(0.82, 0.86, 0.64, 0.94, 0.5, 0.94)
    c.curve_to(0.36, 0.94, 0.18, 0.86, 0.16, 0.64)
    c.curve_to(0.15, 0.48, 0.3, 0.42, 0.36, 0.3)
    c.curve_to(0.4, 0.38, 0.44, 0.4, 0.46, 0.42)
    c.curve_to(0.44, 0.3, 0.46, 0.18, 0.5, 0.06)
    c.close_path()
    cv.outlined(cv.radial(0.5, 0.7, 0.02, 0.5, [(0, "#ffffff"), (0.3, look.light), (1, look.main)]), look.lw)
    eyes(cv, look, 0.5, 0.64, 0.1, 0.055)
    mouth(cv, look, 0.5, 0.77, 0.05)
    for x, y in ((0.14, 0.3), (0.86, 0.24), (0.9, 0.8)):
        cv.star(x, y, 0.05, 0.018, 4)
        cv.fill(look.light)


def crab(cv, look):
    c = cv.ctx
    scorpion = look.area == 3
    if scorpion:
        c.move_to(0.5, 0.6)
        c.curve_to(0.5, 0.2, 0.74, 0.08, 0.82, 0.22)
        cv.stroke(OUTLINE, look.lw * 4.2)
        c.move_to(0.5, 0.6)
        c.curve_to(0.5, 0.2, 0.74, 0.08, 0.82, 0.22)
        cv.stroke(look.main, look.lw * 2.4)
        cv.polygon([(0.78, 0.2), (0.9, 0.18), (0.84, 0.32)])
        cv.outlined(look.dark, look.lw * 0.7)
    for sgn in (-1, 1):
        for i in range(3):
            x = 0.5 + sgn * (0.18 + i * 0.07)
            c.move_to(x, 0.74)
            c.line_to(x + sgn * 0.08, 0.92)
            cv.stroke(OUTLINE, look.lw * 2.2)
            c.move_to(x, 0.74)
            c.line_to(x + sgn * 0.08, 0.92)
            cv.stroke(look.dark, look.lw)
        c.move_to(0.5 + sgn * 0.26, 0.6)
        c.line_to(0.5 + sgn * 0.36, 0.44)
        cv.stroke(OUTLINE, look.lw * 2.6)
        c.move_to(0.5 + sgn * 0.26, 0.6)
        c.line_to(0.5 + sgn * 0.36, 0.44)
        cv.stroke(look.main, look.lw * 1.2)
        x = 0.5 + sgn * 0.37
        c.move_to(x, 0.44)
        c.curve_to(x - sgn * 0.14, 0.36, x - sgn * 0.1, 0.16, x + sgn * 0.02, 0.18)
        c.line_to(x, 0.3)
        c.line_to(x + sgn * 0.1, 0.24)
        c.curve_to(x + sgn * 0.14, 0.36, x + sgn * 0.08, 0.44, x, 0.44)
        c.close_path()
        _fill(cv, look)
    cv.ellipse(0.5, 0.66, 0.28, 0.17)
    _fill(cv, look, y0=0.55)
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.08, 0.54)
        c.line_to(0.5 + sgn * 0.1, 0.44)
        cv.stroke(OUTLINE, look.lw * 1.5)
    eyes(cv, look, 0.5, 0.42, 0.1, 0.05)
    mouth(cv, look, 0.5, 0.68, 0.06)


def jelly(cv, look):
    c = cv.ctx
    for i in range(5):
        x = 0.26 + i * 0.12
        c.move_to(x, 0.6)
        c.curve_to(x - 0.05, 0.7, x + 0.05, 0.8, x - 0.01, 0.94)
        cv.stroke(OUTLINE, look.lw * 2.2)
        c.move_to(x, 0.6)
        c.curve_to(x - 0.05, 0.7, x + 0.05, 0.8, x - 0.01, 0.94)
        cv.stroke(look.light, look.lw)
    c.move_to(0.12, 0.62)
    c.curve_to(0.08, 0.1, 0.92, 0.1, 0.88, 0.62)
    for i in range(6, -1, -1):
        x = 0.12 + i * (0.76 / 6)
        c.curve_to(x + 0.04, 0.68, x + 0.02, 0.68, x, 0.62)
    c.close_path()
    cv.outlined(cv.radial(0.5, 0.4, 0.02, 0.5, [(0, "#ffffff"), (0.5, look.light), (1, look.main)],
                          fx=0.38, fy=0.25), look.lw)
    eyes(cv, look, 0.5, 0.45, 0.1, 0.05)
    mouth(cv, look, 0.5, 0.55, 0.05)
    blush(cv, 0.5, 0.53, 0.19, 0.04)


def fish(cv, look):
    c = cv.ctx
    c.save()
    c.translate(0.5, 0.5)
    c.rotate(-0.35)
    c.translate(-0.5, -0.5)
    cv.polygon([(0.78, 0.5), (0.98, 0.3), (0.94, 0.5), (0.98, 0.72)])
    cv.outlined(look.dark, look.lw)
    c.move_to(0.4, 0.3)
    c.curve_to(0.46, 0.14, 0.62, 0.16, 0.66, 0.32)
    c.close_path()
    cv.outlined(look.dark, look.lw)
    cv.ellipse(0.46, 0.5, 0.36, 0.22)
    _fill(cv, look, x0=0.35, y0=0.4)
    cv.ellipse(0.44, 0.6, 0.26, 0.08)
    cv.fill(look.light, 0.7)
    cv.circle(0.26, 0.46, 0.075)
    cv.outlined("#ffffff", look.lw * 0.8)
    cv.circle(0.25, 0.47, 0.04)
    cv.fill("#ff3a3a" if look.glowing else OUTLINE)
    c.move_to(0.12, 0.56)
    c.curve_to(0.16, 0.6, 0.2, 0.6, 0.22, 0.57)
    cv.stroke(OUTLINE, look.lw)
    c.move_to(0.55, 0.45)
    c.curve_to(0.6, 0.5, 0.6, 0.56, 0.55, 0.6)
    cv.stroke(look.dark, look.lw * 0.8)
    c.restore()
    for x, y, r in ((0.2, 0.86, 0.04), (0.32, 0.92, 0.03), (0.74, 0.86, 0.035)):
        cv.circle(x, y, r)
        cv.outlined("#bfefff", look.lw * 0.6)


def snake(cv, look):
    c = cv.ctx
    for y, rx in ((0.86, 0.4), (0.74, 0.32), (0.64, 0.24)):
        cv.ellipse(0.5, y, rx, 0.08)
        _fill(cv, look, y0=y - 0.05)
    c.move_to(0.4, 0.66)
    c.curve_to(0.3, 0.5, 0.34, 0.36, 0.46, 0.32)
    cv.stroke(OUTLINE, look.lw * 7)
    c.move_to(0.4, 0.66)
    c.curve_to(0.3, 0.5, 0.34, 0.36, 0.46, 0.32)
    cv.stroke(look.main, look.lw * 5)
    cv.ellipse(0.54, 0.28, 0.2, 0.15)
    _fill(cv, look, y0=0.2)
    c.move_to(0.72, 0.32)
    c.line_to(0.84, 0.34)
    c.line_to(0.88, 0.3)
    c.move_to(0.84, 0.34)
    c.line_to(0.88, 0.38)
    cv.stroke("#ff3a5a", look.lw * 0.9)
    eyes(cv, look, 0.54, 0.24, 0.08, 0.045)
    for x in (0.4, 0.5, 0.6):
        cv.ellipse(x, 0.86, 0.03, 0.02)
        cv.fill(look.light, 0.8)


def cactus(cv, look):
    c = cv.ctx
    for sgn, y in ((-1, 0.44), (1, 0.36)):
        x = 0.5 + sgn * 0.26
        cv.rounded_rect(x - 0.07, y, 0.14, 0.26, 0.07)
        _fill(cv, look)
        cv.rounded_rect(min(x, 0.5) if sgn > 0 else x, y + 0.18, 0.26, 0.1, 0.05)
        _fill(cv, look)
    cv.rounded_rect(0.3, 0.14, 0.4, 0.8, 0.2)
    _fill(cv, look, x0=0.42, y0=0.3)
    for x, y in ((0.36, 0.3), (0.62, 0.26), (0.38, 0.72), (0.64, 0.8), (0.2, 0.5), (0.8, 0.42)):
        c.move_to(x - 0.02, y)
        c.line_to(x + 0.02, y)
        cv.stroke("#fff6e0", look.lw * 0.7)
    cv.star(0.5, 0.13, 0.08, 0.035, 5)
    cv.outlined("#ff7fb8", look.lw * 0.7)
    eyes(cv, look, 0.5, 0.42, 0.09, 0.05)
    mouth(cv, look, 0.5, 0.54, 0.06)
    cv.rounded_rect(0.22, 0.88, 0.56, 0.08, 0.03)
    cv.outlined("#c98b4f", look.lw * 0.8)


def golem(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        cv.rounded_rect(0.5 + sgn * 0.3 - 0.11, 0.36, 0.22, 0.4, 0.06)
        _fill(cv, look)
        cv.rounded_rect(0.5 + sgn * 0.14 - 0.09, 0.78, 0.18, 0.16, 0.04)
        _fill(cv, look, colour=look.dark)
    cv.rounded_rect(0.22, 0.32, 0.56, 0.5, 0.08)
    _fill(cv, look, x0=0.4, y0=0.4)
    cv.rounded_rect(0.32, 0.08, 0.36, 0.3, 0.07)
    _fill(cv, look, x0=0.4, y0=0.15)
    c.move_to(0.3, 0.5)
    c.line_to(0.4, 0.58)
    c.line_to(0.36, 0.7)
    c.move_to(0.66, 0.44)
    c.line_to(0.6, 0.54)
    cv.stroke(look.dark, look.lw * 0.8)
    eye_col = "#ff3a3a" if look.glowing else "#fff06a"
    for sgn in (-1, 1):
        cv.rounded_rect(0.5 + sgn * 0.08 - 0.045, 0.18, 0.09, 0.06, 0.02)
        cv.fill(eye_col)
    if look.angry:
        c.move_to(0.36, 0.15)
        c.line_to(0.46, 0.18)
        c.move_to(0.64, 0.15)
        c.line_to(0.54, 0.18)
        cv.stroke(OUTLINE, look.lw * 1.2)
    cv.circle(0.5, 0.56, 0.07)
    cv.outlined(cv.radial(0.5, 0.56, 0.005, 0.08, [(0, "#ffffff"), (1, "#7fe6ff")]), look.lw * 0.7)


def dragon(cv, look):
    c = cv.ctx
    wing = shade(look.main, -0.2)
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.14, 0.46)
        c.curve_to(0.5 + sgn * 0.3, 0.12, 0.5 + sgn * 0.44, 0.1, 0.5 + sgn * 0.49, 0.16)
        c.curve_to(0.5 + sgn * 0.44, 0.3, 0.5 + sgn * 0.46, 0.4, 0.5 + sgn * 0.48, 0.5)
        c.curve_to(0.5 + sgn * 0.36, 0.46, 0.5 + sgn * 0.3, 0.52, 0.5 + sgn * 0.22, 0.6)
        c.close_path()
        cv.outlined(wing, look.lw)
    c.move_to(0.68, 0.86)
    c.curve_to(0.86, 0.9, 0.94, 0.8, 0.9, 0.68)
    cv.stroke(OUTLINE, look.lw * 4)
    c.move_to(0.68, 0.86)
    c.curve_to(0.86, 0.9, 0.94, 0.8, 0.9, 0.68)
    cv.stroke(look.main, look.lw * 2.2)
    cv.ellipse(0.5, 0.7, 0.24, 0.22)
    _fill(cv, look, y0=0.6)
    cv.ellipse(0.5, 0.74, 0.14, 0.15)
    cv.outlined(cv.linear(0, 0.6, 0, 0.9, [(0, "#fff6d0"), (1, "#f0c880")]), look.lw * 0.7)
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.14, 0.9, 0.08, 0.05)
        cv.outlined(look.dark, look.lw)
        cv.polygon([(0.5 + sgn * 0.1, 0.24), (0.5 + sgn * 0.2, 0.06), (0.5 + sgn * 0.2, 0.26)])
        cv.outlined("#fff3d6", look.lw * 0.8)
    cv.ellipse(0.5, 0.36, 0.2, 0.17)
    _fill(cv, look, y0=0.28)
    cv.ellipse(0.5, 0.44, 0.11, 0.07)
    cv.outlined(look.light, look.lw * 0.7)
    for sgn in (-1, 1):
        cv.circle(0.5 + sgn * 0.04, 0.43, 0.012)
        cv.fill(OUTLINE)
    eyes(cv, look, 0.5, 0.32, 0.09, 0.045)


def skull(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.36, 0.9)
        c.line_to(0.5 - sgn * 0.36, 0.66)
        cv.stroke(OUTLINE, look.lw * 4)
        c.move_to(0.5 + sgn * 0.36, 0.9)
        c.line_to(0.5 - sgn * 0.36, 0.66)
        cv.stroke("#f7eedd", look.lw * 2.2)
    c.move_to(0.2, 0.5)
    c.curve_to(0.14, 0.14, 0.86, 0.14, 0.8, 0.5)
    c.curve_to(0.78, 0.62, 0.7, 0.64, 0.68, 0.72)
    c.line_to(0.32, 0.72)
    c.curve_to(0.3, 0.64, 0.22, 0.62, 0.2, 0.5)
    c.close_path()
    _fill(cv, look, x0=0.4, y0=0.3)
    glow_col = "#ff3a3a" if look.glowing or look.angry else "#7fe6ff"
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.12, 0.45, 0.08, 0.09)
        cv.fill("#2a1a2a")
        cv.circle(0.5 + sgn * 0.12, 0.46, 0.03)
        cv.fill(glow_col)
    cv.polygon([(0.5, 0.52), (0.46, 0.6), (0.54, 0.6)])
    cv.fill("#2a1a2a")
    for i in range(4):
        x = 0.37 + i * 0.087
        cv.rounded_rect(x, 0.7, 0.07, 0.08, 0.015)
        cv.outlined("#fffaf0", look.lw * 0.6)


def crystal(cv, look):
    def shard(x, y, w, h, tilt):
        c = cv.ctx
        c.save()
        c.translate(x, y)
        c.rotate(tilt)
        cv.polygon([(-w / 2, 0), (-w / 2, -h * 0.75), (0, -h), (w / 2, -h * 0.75), (w / 2, 0)])
        cv.outlined(cv.linear(-w / 2, 0, w / 2, 0, [(0, look.light), (0.5, look.main), (1, look.dark)]), look.lw)
        cv.polygon([(-w / 4, -h * 0.1), (-w / 4, -h * 0.72), (0, -h * 0.92), (0, -h * 0.1)])
        cv.fill("#ffffff", 0.45)
        c.restore()

    shard(0.26, 0.9, 0.18, 0.5, -0.35)
    shard(0.74, 0.9, 0.18, 0.46, 0.35)
    shard(0.5, 0.92, 0.3, 0.82, 0.0)
    eyes(cv, look, 0.5, 0.6, 0.07, 0.045)
    mouth(cv, look, 0.5, 0.71, 0.045)
    cv.rounded_rect(0.14, 0.86, 0.72, 0.1, 0.05)
    cv.outlined("#8a7a9a", look.lw * 0.8)


def eye(cv, look):
    c = cv.ctx
    for i in range(5):
        x = 0.3 + i * 0.1
        c.move_to(x, 0.7)
        c.curve_to(x - 0.06, 0.8, x + 0.06, 0.86, x, 0.95)
        cv.stroke(OUTLINE, look.lw * 3)
        c.move_to(x, 0.7)
        c.curve_to(x - 0.06, 0.8, x + 0.06, 0.86, x, 0.95)
        cv.stroke(look.dark, look.lw * 1.4)
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.3, 0.4)
        c.curve_to(0.5 + sgn * 0.42, 0.2, 0.5 + sgn * 0.5, 0.3, 0.5 + sgn * 0.46, 0.5)
        c.curve_to(0.5 + sgn * 0.4, 0.46, 0.5 + sgn * 0.36, 0.5, 0.5 + sgn * 0.32, 0.56)
        c.close_path()
        cv.outlined(look.dark, look.lw)
    cv.circle(0.5, 0.46, 0.32)
    _fill(cv, look, x0=0.4, y0=0.32)
    cv.circle(0.5, 0.47, 0.21)
    cv.outlined("#ffffff", look.lw * 0.8)
    iris = "#ff3a3a" if look.glowing else shade(look.main, -0.1)
    cv.circle(0.52, 0.49, 0.12)
    cv.outlined(iris, look.lw * 0.6)
    cv.ellipse(0.52, 0.49, 0.04, 0.08)
    cv.fill(OUTLINE)
    cv.circle(0.45, 0.41, 0.04)
    cv.fill("#ffffff")
    if look.angry:
        c.move_to(0.22, 0.3)
        c.curve_to(0.4, 0.36, 0.6, 0.36, 0.78, 0.3)
        cv.stroke(OUTLINE, look.lw * 2)


def ghost(cv, look):
    c = cv.ctx
    c.move_to(0.16, 0.86)
    c.curve_to(0.12, 0.5, 0.14, 0.12, 0.5, 0.1)
    c.curve_to(0.86, 0.12, 0.88, 0.5, 0.84, 0.86)
    for i in range(4, 0, -1):
        x = 0.16 + i * 0.17
        c.curve_to(x - 0.04, 0.96, x - 0.13, 0.96, x - 0.17, 0.86)
    c.close_path()
    cv.outlined(cv.radial(0.5, 0.4, 0.02, 0.55, [(0, "#ffffff"), (0.6, look.main), (1, look.dark)],
                          fx=0.38, fy=0.28), look.lw)
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.3, 0.5)
        c.curve_to(0.5 + sgn * 0.44, 0.48, 0.5 + sgn * 0.46, 0.38, 0.5 + sgn * 0.42, 0.34)
        cv.stroke(OUTLINE, look.lw * 3)
        c.move_to(0.5 + sgn * 0.3, 0.5)
        c.curve_to(0.5 + sgn * 0.44, 0.48, 0.5 + sgn * 0.46, 0.38, 0.5 + sgn * 0.42, 0.34)
        cv.stroke(look.main, look.lw * 1.5)
    eyes(cv, look, 0.5, 0.4, 0.11, 0.055)
    cv.ellipse(0.5, 0.58, 0.06, 0.07)
    cv.outlined("#6a1a2a", look.lw * 0.7)
    blush(cv, 0.5, 0.52, 0.2, 0.045)


def bird(cv, look):
    c = cv.ctx
    for sgn in (-1, 1):
        c.move_to(0.5 + sgn * 0.24, 0.5)
        c.curve_to(0.5 + sgn * 0.46, 0.36, 0.5 + sgn * 0.5, 0.5, 0.5 + sgn * 0.44, 0.62)
        c.curve_to(0.5 + sgn * 0.38, 0.6, 0.5 + sgn * 0.34, 0.66, 0.5 + sgn * 0.26, 0.68)
        c.close_path()
        cv.outlined(shade(look.main, -0.15), look.lw)
        c.move_to(0.5 + sgn * 0.08, 0.86)
        c.line_to(0.5 + sgn * 0.1, 0.94)
        cv.stroke("#ff9b2f", look.lw * 1.6)
    for i, sgn in enumerate((-1, 0, 1)):
        cv.ellipse(0.5 + sgn * 0.06, 0.14 + abs(sgn) * 0.03, 0.04, 0.09)
        cv.outlined(look.main, look.lw * 0.8)
    cv.ellipse(0.5, 0.54, 0.3, 0.34)
    _fill(cv, look, x0=0.4, y0=0.35)
    cv.ellipse(0.5, 0.66, 0.18, 0.18)
    cv.fill(look.light, 0.8)
    eyes(cv, look, 0.5, 0.44, 0.11, 0.055)
    cv.polygon([(0.44, 0.53), (0.56, 0.53), (0.5, 0.62)])
    cv.outlined("#ffb02f", look.lw * 0.8)


def knight(cv, look):
    c = cv.ctx
    metal = look.main
    c.move_to(0.8, 0.86)
    c.line_to(0.84, 0.3)
    cv.stroke(OUTLINE, look.lw * 4)
    c.move_to(0.8, 0.86)
    c.line_to(0.84, 0.3)
    cv.stroke("#e8eef8", look.lw * 2)
    cv.rounded_rect(0.74, 0.68, 0.14, 0.04, 0.02)
    cv.outlined("#ffd447", look.lw * 0.7)
    cv.rounded_rect(0.26, 0.5, 0.48, 0.4, 0.1)
    _fill(cv, look, colour=metal, y0=0.55)
    c.move_to(0.5, 0.06)
    c.curve_to(0.6, 0.02, 0.74, 0.1, 0.7, 0.2)
    c.curve_to(0.62, 0.14, 0.56, 0.14, 0.5, 0.18)
    c.close_path()
    cv.outlined("#ff5b4f" if look.area not in (18, 19) else "#a050ff", look.lw * 0.8)
    c.move_to(0.26, 0.5)
    c.curve_to(0.22, 0.14, 0.78, 0.14, 0.74, 0.5)
    c.close_path()
    _fill(cv, look, colour=metal, y0=0.25)
    cv.rounded_rect(0.32, 0.34, 0.36, 0.08, 0.03)
    cv.fill("#1a1020")
    eye_col = "#ff3a3a" if look.glowing or look.angry else "#7fe6ff"
    for sgn in (-1, 1):
        cv.ellipse(0.5 + sgn * 0.08, 0.38, 0.035, 0.02)
        cv.fill(eye_col)
    c.move_to(0.14, 0.52)
    c.line_to(0.42, 0.52)
    c.line_to(0.42, 0.72)
    c.curve_to(0.4, 0.84, 0.3, 0.9, 0.28, 0.92)
    c.curve_to(0.26, 0.9, 0.16, 0.84, 0.14, 0.72)
    c.close_path()
    cv.outlined(cv.linear(0, 0.52, 0, 0.92, [(0, "#ffe070"), (1, "#c98a1a")]), look.lw)
    cv.star(0.28, 0.68, 0.07, 0.03)
    cv.fill("#ff5b4f")


SPECIES = {
    "slime": slime, "mushroom": mushroom, "bee": bee, "treant": treant, "imp": imp,
    "bat": bat, "plant": plant, "ogre": ogre, "wisp": wisp, "crab": crab, "jelly": jelly,
    "fish": fish, "snake": snake, "cactus": cactus, "golem": golem, "dragon": dragon,
    "skull": skull, "crystal": crystal, "eye": eye, "ghost": ghost, "bird": bird, "knight": knight,
}


def _crown(cv, look):
    c = cv.ctx
    pts = [(0.34, 0.14), (0.34, 0.02), (0.42, 0.09), (0.5, 0.0), (0.58, 0.09), (0.66, 0.02), (0.66, 0.14)]
    cv.polygon(pts)
    cv.outlined(cv.linear(0, 0, 0, 0.14, [(0, "#fff3a6"), (1, "#e09a18")]), look.lw)
    for x in (0.42, 0.5, 0.58):
        cv.circle(x, 0.11, 0.015)
        cv.fill("#ff3a5a")
    c.new_path()


def _spikes(cv, look):
    for x in (0.14, 0.86):
        cv.star(x, 0.12, 0.06, 0.025, 4)
        cv.outlined("#ffe070", look.lw * 0.6)


def monster(area, enemy_type):
    species = masterdata.MONSTERS[area][enemy_type][0]
    colour = AREA_COLOURS[area][[0, 1, 2, 3, 4, 5].index(enemy_type)]
    look = Look(colour, enemy_type, area)
    size = TYPE_POINTS[enemy_type] * 2
    cv = Canvas(size, size)
    c = cv.ctx
    margin = 0.05 if enemy_type != 5 else 0.1
    c.translate(size * margin, size * margin)
    c.scale(size * (1 - 2 * margin), size * (1 - 2 * margin))
    # keep the outline width in pixels the same on every size
    look.lw = 4.2 / (size * (1 - 2 * margin))
    if enemy_type in (3, 5, 4):
        c.save()
        c.translate(0, 0.06)
        c.scale(1, 0.94)
        SPECIES[species](cv, look)
        c.restore()
    else:
        SPECIES[species](cv, look)
    if enemy_type == 3:
        _crown(cv, look)
    elif enemy_type == 4:
        _spikes(cv, look)
    image = cv.image()
    if enemy_type == 5:
        image = glow(image, 6, "#b050ff", 1.6)
    return image


def enemy_frames(area):
    from . import manifest
    return [(manifest.enemy_frame(area, enemy_type), monster(area, enemy_type))
            for enemy_type in masterdata.ENEMY_TYPES]
