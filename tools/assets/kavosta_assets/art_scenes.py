"""The twenty battle scenes (one per area) and their stage-button strips.

The battle shows the upper half of the window above the slot: sky and
horizon at the top, open ground in the middle where the monsters (y 415
points) and the party (y 332 points) stand, and scenery at the sides.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from . import masterdata
from .canvas import OUTLINE, Canvas, rgb255, shade

W, H = 640, 1136
HORIZON = 250  # pixels from the top (y 443 points)

# sky top, sky bottom, far hills, ground far, ground near, path
THEMES = {
    "meadow": ("#6cc8ff", "#d8f4ff", "#7fcf7a", "#8fdc6a", "#58b84a", "#f2dca0"),
    "forest": ("#4fa8d8", "#cdebd0", "#3f8a52", "#5aa84a", "#2f7a3a", "#c9a46a"),
    "coast": ("#4ab8ff", "#c8f0ff", "#3aa0d8", "#f7e2b0", "#ecc98a", "#fff3d6"),
    "desert": ("#ffb36a", "#ffe8b0", "#e0a050", "#f0c878", "#d9a050", "#f7dca0"),
    "cavern": ("#1e1840", "#3a3070", "#2a2460", "#4a4078", "#2e2858", "#7a6ab0"),
    "marsh": ("#7a9a9a", "#c8d8c8", "#5a7a6a", "#7a9a5a", "#4a6a4a", "#9a9a6a"),
    "blossom": ("#ffb0d0", "#fff0f6", "#f090c0", "#a8e07a", "#78c058", "#ffe0ee"),
    "frost": ("#7ab8ff", "#e8f6ff", "#c8e0ff", "#f4f8ff", "#d0e4f8", "#ffffff"),
    "ruins": ("#2a2458", "#7a6aa8", "#3a3468", "#6a7a6a", "#4a5a4a", "#a8a090"),
    "ember": ("#3a1010", "#ff7a3a", "#5a1a1a", "#6a3a2a", "#3a2018", "#ff9b2f"),
    "sky": ("#4ab0ff", "#e0f6ff", "#ffffff", "#a8e880", "#78c858", "#fff3d6"),
    "temple": ("#0a3a6a", "#2a9ac8", "#0a4a7a", "#3a9aa8", "#1a6a80", "#c8e8d0"),
    "mushroom": ("#5a3a8a", "#ffb08a", "#6a4a9a", "#8a6ab0", "#5a4a8a", "#d8b0e0"),
    "thunder": ("#3a4068", "#9aa8c8", "#4a5078", "#8ab860", "#5a8a40", "#c8c090"),
    "fort": ("#5ab0e8", "#e0f0ff", "#8a9a7a", "#a89a6a", "#7a6a48", "#d8c090"),
    "canyon": ("#ff9a5a", "#ffe0b0", "#c85a3a", "#d88a5a", "#a85a3a", "#f0c090"),
    "starlight": ("#0a1040", "#3a4a9a", "#1a2a6a", "#2a4a6a", "#1a3050", "#6a8ab0"),
    "garden": ("#4a2a6a", "#ff9a6a", "#3a2a5a", "#5a6a3a", "#3a4a2a", "#c8a070"),
    "citadel": ("#1a1428", "#6a3a5a", "#2a2038", "#4a4050", "#2a2430", "#7a6a80"),
    "throne": ("#1a0a1a", "#4a1a2a", "#2a1020", "#3a1a28", "#1a0a14", "#a82a3a"),
}


def _sky(cv, top, bottom):
    cv.ctx.rectangle(0, 0, W, HORIZON + 40)
    cv.fill_with(cv.linear(0, 0, 0, HORIZON + 40, [(0, top), (1, bottom)]))


def _ground(cv, far, near, path):
    c = cv.ctx
    c.rectangle(0, HORIZON, W, H - HORIZON)
    cv.fill_with(cv.linear(0, HORIZON, 0, H, [(0, far), (0.35, near), (1, shade(near, -0.25))]))
    # a lit clearing where the monsters and the party stand
    cv.ellipse(W / 2, 420, 330, 170)
    cv.fill_with(cv.radial(W / 2, 420, 10, 330, [(0, "#ffffff", 0.22), (1, "#ffffff", 0.0)]))
    # a path from the horizon towards the viewer
    c.move_to(W / 2 - 26, HORIZON)
    c.curve_to(W / 2 - 80, 360, W / 2 - 160, 520, W / 2 - 240, H)
    c.line_to(W / 2 + 240, H)
    c.curve_to(W / 2 + 160, 520, W / 2 + 80, 360, W / 2 + 26, HORIZON)
    c.close_path()
    cv.fill_with(cv.linear(0, HORIZON, 0, H, [(0, path, 0.55), (1, path, 0.85)]))


def _hills(cv, colour, rng, base, height, count, jagged=False):
    c = cv.ctx
    c.move_to(0, base + 40)
    xs = sorted(rng.uniform(0, W) for _ in range(count))
    c.line_to(0, base - height * rng.uniform(0.3, 0.7))
    for x in xs:
        y = base - height * rng.uniform(0.5, 1.0)
        if jagged:
            c.line_to(x, y)
        else:
            c.curve_to(x - 60, y, x - 20, y, x, y)
    c.line_to(W, base - height * 0.5)
    c.line_to(W, base + 40)
    c.close_path()
    cv.fill_with(cv.linear(0, base - height, 0, base + 40, [(0, shade(colour, 0.15)), (1, shade(colour, -0.1))]))


def _cloud(cv, x, y, s, colour="#ffffff", alpha=0.95):
    for dx, dy, r in ((0, 0, 1.0), (-0.9, 0.25, 0.7), (0.9, 0.25, 0.75), (-0.4, -0.35, 0.65), (0.45, -0.3, 0.7)):
        cv.circle(x + dx * s, y + dy * s, r * s)
    cv.fill(colour, alpha)


def _round_tree(cv, x, y, s, leaves="#5cc94a", trunk="#8a5a33"):
    cv.rounded_rect(x - s * 0.12, y - s * 0.9, s * 0.24, s * 0.9, s * 0.06)
    cv.outlined(trunk, 3)
    for dx, dy, r in ((0, -1.35, 0.6), (-0.38, -1.0, 0.45), (0.4, -1.02, 0.45)):
        cv.circle(x + dx * s, y + dy * s, r * s)
        cv.outlined(cv.radial(x + dx * s - r * s * 0.3, y + dy * s - r * s * 0.3, 2, r * s * 1.2,
                              [(0, shade(leaves, 0.3)), (1, shade(leaves, -0.2))]), 3)


def _pine(cv, x, y, s, colour="#2f8a4a", snow=False):
    cv.ctx.rectangle(x - s * 0.08, y - s * 0.3, s * 0.16, s * 0.3)
    cv.fill("#6a4422")
    for i, (w, top) in enumerate(((0.55, 0.9), (0.45, 1.3), (0.32, 1.65))):
        cv.polygon([(x - w * s, y - (top - 0.5) * s), (x, y - (top + 0.35) * s), (x + w * s, y - (top - 0.5) * s)])
        cv.outlined(shade(colour, 0.1 * i), 3)
        if snow:
            cv.polygon([(x - w * s * 0.45, y - (top + 0.05) * s), (x, y - (top + 0.35) * s),
                        (x + w * s * 0.45, y - (top + 0.05) * s)])
            cv.fill("#ffffff")


def _rock(cv, x, y, s, colour="#9a9aa8"):
    cv.polygon([(x - s, y), (x - s * 0.7, y - s * 0.7), (x, y - s), (x + s * 0.8, y - s * 0.6), (x + s, y)])
    cv.outlined(cv.linear(0, y - s, 0, y, [(0, shade(colour, 0.25)), (1, shade(colour, -0.2))]), 3)


def _crystal(cv, x, y, s, colour, angle=0.0):
    c = cv.ctx
    c.save()
    c.translate(x, y)
    c.rotate(angle)
    cv.polygon([(-s * 0.22, 0), (-s * 0.22, -s * 0.8), (0, -s), (s * 0.22, -s * 0.8), (s * 0.22, 0)])
    cv.outlined(cv.linear(-s * 0.22, 0, s * 0.22, 0, [(0, shade(colour, 0.5)), (1, shade(colour, -0.2))]), 3)
    c.restore()


def _stars(cv, rng, count, bottom):
    for _ in range(count):
        x, y, r = rng.uniform(0, W), rng.uniform(0, bottom), rng.uniform(1.0, 2.8)
        cv.circle(x, y, r)
        cv.fill("#ffffff", rng.uniform(0.5, 1.0))
    for _ in range(6):
        x, y = rng.uniform(20, W - 20), rng.uniform(10, bottom)
        cv.star(x, y, 7, 2, 4)
        cv.fill("#fff8c0")


def _pillar(cv, x, y, w, h, colour, broken=False):
    c = cv.ctx
    top = y - h
    cv.ctx.rectangle(x - w / 2, top, w, h)
    cv.outlined(cv.linear(x - w / 2, 0, x + w / 2, 0, [(0, shade(colour, 0.25)), (0.6, colour), (1, shade(colour, -0.3))]), 3)
    for i in range(1, 4):
        c.move_to(x - w / 2 + i * w / 4, top + 8)
        c.line_to(x - w / 2 + i * w / 4, y - 8)
    cv.stroke(shade(colour, -0.3), 1.5, 0.6)
    if broken:
        cv.polygon([(x - w / 2 - 4, top), (x - w / 4, top - 14), (x + w / 8, top - 4), (x + w / 2 + 4, top - 18),
                    (x + w / 2 + 4, top + 4), (x - w / 2 - 4, top + 4)])
        cv.outlined(colour, 3)
    else:
        cv.rounded_rect(x - w / 2 - 8, top - 14, w + 16, 16, 4)
        cv.outlined(shade(colour, 0.2), 3)
    cv.rounded_rect(x - w / 2 - 6, y - 10, w + 12, 12, 3)
    cv.outlined(shade(colour, -0.1), 3)


def _mushroom(cv, x, y, s, cap, stem="#fff0dc"):
    c = cv.ctx
    cv.rounded_rect(x - s * 0.14, y - s * 0.9, s * 0.28, s * 0.9, s * 0.1)
    cv.outlined(stem, 3)
    c.move_to(x - s * 0.6, y - s * 0.8)
    c.curve_to(x - s * 0.6, y - s * 1.5, x + s * 0.6, y - s * 1.5, x + s * 0.6, y - s * 0.8)
    c.close_path()
    cv.outlined(cv.linear(0, y - s * 1.4, 0, y - s * 0.8, [(0, shade(cap, 0.3)), (1, shade(cap, -0.15))]), 3)
    for dx, dy, r in ((-0.3, -1.05, 0.09), (0.1, -1.25, 0.08), (0.32, -0.95, 0.07)):
        cv.circle(x + dx * s, y + dy * s, r * s)
        cv.fill("#ffffff", 0.85)


def _tower(cv, x, y, w, h, colour, roof):
    cv.ctx.rectangle(x - w / 2, y - h, w, h)
    cv.outlined(cv.linear(x - w / 2, 0, x + w / 2, 0, [(0, shade(colour, 0.2)), (1, shade(colour, -0.3))]), 3)
    for i in range(3):
        cv.ctx.rectangle(x - w / 2 + i * w / 3 + 2, y - h - 12, w / 3 - 6, 14)
        cv.outlined(colour, 2.5)
    cv.polygon([(x - w / 2 - 8, y - h - 12), (x, y - h - w * 1.1), (x + w / 2 + 8, y - h - 12)])
    cv.outlined(roof, 3)
    cv.rounded_rect(x - 7, y - h * 0.6, 14, 22, 7)
    cv.fill("#ffe070", 0.9)


def _scene_features(cv, key, rng):
    c = cv.ctx
    sides = [(40, 330), (600, 320), (95, 250), (545, 255)]
    if key in ("meadow", "blossom"):
        leaves = "#5cc94a" if key == "meadow" else "#ff9ac8"
        _cloud(cv, 130, 70, 34)
        _cloud(cv, 500, 110, 26)
        for x, y in sides:
            _round_tree(cv, x, y, 70 if y > 300 else 46, leaves)
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 20, 620)
            if abs(x - W / 2) < 120:
                continue
            cv.circle(x, y, 4)
            cv.fill(rng.choice(["#ffffff", "#ffe070", "#ff8ab8"]))
        if key == "blossom":
            for _ in range(30):
                x, y = rng.uniform(0, W), rng.uniform(0, 600)
                cv.ellipse(x, y, 5, 3)
                cv.fill("#ffd0e6", 0.9)
    elif key in ("forest", "starlight"):
        colour = "#2f8a4a" if key == "forest" else "#2a3a7a"
        for i in range(9):
            x = i * 80 + rng.uniform(-15, 15)
            if abs(x - W / 2) < 70:
                continue
            _pine(cv, x, HORIZON + 30 + rng.uniform(0, 20), 60, shade(colour, -0.15))
        for x, y in sides:
            _pine(cv, x, y + 30, 95 if y > 300 else 70, colour)
        if key == "starlight":
            for _ in range(50):
                x, y = rng.uniform(0, W), rng.uniform(HORIZON, 640)
                cv.circle(x, y, 2.5)
                cv.fill("#fff8a0", 0.8)
    elif key == "coast":
        c.rectangle(0, HORIZON - 60, W, 70)
        cv.fill_with(cv.linear(0, HORIZON - 60, 0, HORIZON + 10, [(0, "#3aa8e8"), (1, "#8ae0ff")]))
        for i in range(6):
            y = HORIZON - 50 + i * 11
            c.move_to(0, y)
            for x in range(0, W + 40, 40):
                c.curve_to(x + 10, y - 4, x + 30, y + 4, x + 40, y)
            cv.stroke("#ffffff", 2, 0.5)
        _cloud(cv, 480, 60, 30)
        for x, lean in ((60, 0.3), (590, -0.3)):
            c.move_to(x, 360)
            c.curve_to(x + lean * 60, 280, x + lean * 90, 220, x + lean * 100, 170)
            cv.stroke(OUTLINE, 14)
            c.move_to(x, 360)
            c.curve_to(x + lean * 60, 280, x + lean * 90, 220, x + lean * 100, 170)
            cv.stroke("#b07a3a", 10)
            tx, ty = x + lean * 100, 170
            for a in range(6):
                ang = a * math.pi / 3 + 0.3
                cv.ellipse(tx + math.cos(ang) * 40, ty + math.sin(ang) * 16, 44, 12)
                cv.outlined("#4fbf4a", 3)
        for _ in range(8):
            x, y = rng.uniform(20, W - 20), rng.uniform(520, 640)
            cv.star(x, y, 9, 4)
            cv.outlined("#ff9a8a", 2)
    elif key == "desert":
        cv.circle(520, 90, 48)
        cv.fill("#fff3b0")
        _hills(cv, "#e8b060", rng, HORIZON + 10, 70, 4)
        c.move_to(430, HORIZON)
        c.line_to(500, HORIZON - 120)
        c.line_to(570, HORIZON)
        c.close_path()
        cv.outlined(cv.linear(430, 0, 570, 0, [(0, "#f0c070"), (1, "#b07a30")]), 3)
        for x, y in sides:
            s = 60 if y > 300 else 40
            cv.rounded_rect(x - s * 0.2, y - s * 1.6, s * 0.4, s * 1.6, s * 0.2)
            cv.outlined("#5cae4a", 3)
            cv.rounded_rect(x - s * 0.6, y - s * 1.15, s * 0.22, s * 0.6, s * 0.11)
            cv.outlined("#5cae4a", 3)
            cv.rounded_rect(x + s * 0.38, y - s * 1.3, s * 0.22, s * 0.6, s * 0.11)
            cv.outlined("#5cae4a", 3)
    elif key == "cavern":
        for i in range(12):
            x = i * 58 + rng.uniform(-10, 10)
            cv.polygon([(x - 26, 0), (x, rng.uniform(80, 190)), (x + 26, 0)])
            cv.outlined("#3a3070", 3)
        for x, y in sides:
            for k, col in enumerate(("#7fe6ff", "#c070ff", "#ff8ad8")):
                _crystal(cv, x + (k - 1) * 26, y + 20, 80 - k * 15 if y > 300 else 55, col, (k - 1) * 0.35)
        for _ in range(24):
            x, y = rng.uniform(0, W), rng.uniform(100, 600)
            cv.circle(x, y, 3)
            cv.fill("#a0f0ff", 0.7)
    elif key == "marsh":
        for x, y in sides:
            c.move_to(x, y)
            c.line_to(x + 6, y - 130)
            c.move_to(x + 4, y - 80)
            c.line_to(x + 40, y - 120)
            c.move_to(x + 5, y - 100)
            c.line_to(x - 30, y - 140)
            cv.stroke("#3a2a2a", 9)
        for _ in range(7):
            x, y = rng.uniform(0, W), rng.uniform(320, 620)
            if abs(x - W / 2) < 100:
                continue
            cv.ellipse(x, y, 50, 14)
            cv.fill("#4a7a8a", 0.7)
        for i in range(4):
            cv.ctx.rectangle(0, 180 + i * 90, W, 50)
            cv.fill("#ffffff", 0.12)
    elif key == "frost":
        _hills(cv, "#dce8ff", rng, HORIZON + 10, 180, 4, jagged=True)
        for x, y in sides:
            _pine(cv, x, y + 30, 90 if y > 300 else 65, "#3a8a6a", snow=True)
        for _ in range(70):
            x, y = rng.uniform(0, W), rng.uniform(0, 700)
            cv.circle(x, y, rng.uniform(1.5, 4))
            cv.fill("#ffffff", 0.9)
    elif key in ("ruins", "citadel"):
        cv.circle(500, 90, 40)
        cv.fill("#fff6d0" if key == "ruins" else "#ff8a8a")
        _stars(cv, rng, 40, HORIZON - 40)
        colour = "#9a94b0" if key == "ruins" else "#4a4058"
        if key == "citadel":
            for x, w, h in ((200, 60, 200), (320, 80, 260), (440, 60, 210)):
                _tower(cv, x, HORIZON + 10, w, h, "#2a2438", "#5a1a3a")
        for x, y in sides:
            _pillar(cv, x, y + 20, 44 if y > 300 else 32, 170 if y > 300 else 120, colour, broken=(x < W / 2))
    elif key == "ember":
        c.move_to(180, HORIZON)
        c.line_to(300, HORIZON - 170)
        c.line_to(350, HORIZON - 170)
        c.line_to(470, HORIZON)
        c.close_path()
        cv.outlined("#4a1a1a", 3)
        cv.ellipse(325, HORIZON - 170, 40, 10)
        cv.fill("#ffb02f")
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(0, 700)
            cv.circle(x, y, rng.uniform(1.5, 3.5))
            cv.fill(rng.choice(["#ffb02f", "#ff6a2a", "#fff06a"]), 0.9)
        for x in (60, 580):
            c.move_to(x - 40, 900)
            c.curve_to(x - 10, 600, x + 20, 500, x - 20, HORIZON + 20)
            cv.stroke("#ff6a1a", 26, 0.9)
        for x, y in sides:
            _rock(cv, x, y, 55 if y > 300 else 38, "#5a3a2a")
    elif key == "sky":
        for x, y, s in ((120, 60, 40), (480, 130, 34), (300, 200, 26), (70, 220, 22)):
            _cloud(cv, x, y, s)
        for x, y, s in ((110, 170, 70), (530, 200, 60)):
            cv.ellipse(x, y, s, s * 0.25)
            cv.outlined("#7ac858", 3)
            cv.polygon([(x - s, y), (x, y + s * 1.1), (x + s, y)])
            cv.outlined("#a8703e", 3)
        for x, y in sides[:2]:
            _cloud(cv, x, y + 60, 50)
    elif key == "temple":
        for i in range(6):
            x = 60 + i * 110
            c.move_to(x, 0)
            c.line_to(x + 60, 0)
            c.line_to(x + 160, 700)
            c.line_to(x + 100, 700)
            c.close_path()
            cv.fill("#ffffff", 0.08)
        for x, y in sides:
            _pillar(cv, x, y + 20, 44 if y > 300 else 32, 180 if y > 300 else 130, "#5ab0b0", broken=(x > W / 2))
        for _ in range(30):
            x, y = rng.uniform(0, W), rng.uniform(0, 700)
            cv.circle(x, y, rng.uniform(2, 6))
            cv.stroke("#e0ffff", 1.5, 0.8)
        for x in (30, 610):
            for k in range(5):
                c.move_to(x, 700)
                c.curve_to(x + 20, 600 - k * 30, x - 20, 500 - k * 30, x + (k - 2) * 8, 420 - k * 20)
            cv.stroke("#3aa86a", 5)
    elif key == "mushroom":
        for x, y in sides:
            _mushroom(cv, x, y + 20, 90 if y > 300 else 60, rng.choice(["#ff7a5a", "#c070ff", "#ff9b2f"]))
        for _ in range(30):
            x, y = rng.uniform(0, W), rng.uniform(0, 650)
            cv.circle(x, y, 3)
            cv.fill("#fff0a0", 0.7)
    elif key == "thunder":
        for x, y, s in ((100, 60, 46), (330, 40, 52), (560, 70, 44), (230, 130, 34), (470, 140, 36)):
            _cloud(cv, x, y, s, "#5a6088")
        c.move_to(420, 120)
        for x, y in ((400, 170), (430, 175), (395, HORIZON - 10)):
            c.line_to(x, y)
        cv.stroke("#fff8a0", 6)
        for x, y in sides:
            _rock(cv, x, y, 50 if y > 300 else 34, "#7a8098")
        for _ in range(30):
            x, y = rng.uniform(0, W), rng.uniform(300, 680)
            if abs(x - W / 2) < 110:
                continue
            c.move_to(x, y)
            c.line_to(x - 4, y - 16)
            c.move_to(x, y)
            c.line_to(x + 5, y - 14)
            cv.stroke("#4a7a30", 3)
    elif key == "fort":
        _cloud(cv, 140, 70, 30)
        for i in range(16):
            x = i * 42
            cv.polygon([(x, HORIZON + 12), (x, HORIZON - 46), (x + 18, HORIZON - 64), (x + 36, HORIZON - 46),
                        (x + 36, HORIZON + 12)])
            cv.outlined("#8a5a33", 3)
        for x in (90, 550):
            _tower(cv, x, HORIZON + 20, 70, 140, "#9a8a6a", "#c83a3a")
        for x, y in sides[:2]:
            cv.rounded_rect(x - 30, y - 40, 60, 40, 6)
            cv.outlined("#a8703e", 3)
    elif key == "canyon":
        for side in (0, 1):
            c.move_to(0 if side == 0 else W, 0)
            for i in range(7):
                y = i * 110
                x = (140 + rng.uniform(-30, 30)) if side == 0 else (W - 140 + rng.uniform(-30, 30))
                c.line_to(x, y)
            c.line_to(0 if side == 0 else W, 760)
            c.close_path()
            cv.outlined(cv.linear(0, 0, 0, 760, [(0, "#d86a3a"), (1, "#8a3a20")]), 3)
            for i in range(6):
                y = 60 + i * 110
                x0 = 0 if side == 0 else W
                c.move_to(x0, y)
                c.line_to((100 if side == 0 else W - 100), y + 8)
                cv.stroke("#a84a2a", 4)
    elif key == "garden":
        cv.circle(480, 110, 44)
        cv.fill("#ffe0a0")
        for x, y in sides:
            s = 42 if y > 300 else 30
            for dx in (-0.6, 0, 0.6):
                cv.ellipse(x + dx * s, y - s * 0.6, s * 0.5, s * 0.6)
            cv.outlined(cv.linear(0, y - s * 1.2, 0, y, [(0, "#ffb04a"), (1, "#d8641a")]), 3)
            cv.rounded_rect(x - 5, y - s * 1.4, 10, 18, 4)
            cv.outlined("#4a7a2a", 2.5)
        for x in (150, 490):
            c.move_to(x, HORIZON + 20)
            c.curve_to(x - 20, HORIZON - 60, x + 30, HORIZON - 100, x - 10, HORIZON - 150)
            cv.stroke("#2a1a2a", 10)
    elif key == "throne":
        c.rectangle(0, 0, W, HORIZON + 30)
        cv.fill_with(cv.linear(0, 0, 0, HORIZON + 30, [(0, "#1a0a1a"), (1, "#3a1428")]))
        for x in (70, 190, 450, 570):
            _pillar(cv, x, HORIZON + 60, 50, 280, "#3a2a40")
        for x in (130, 510):
            cv.polygon([(x - 30, 40), (x + 30, 40), (x + 30, 200), (x, 175), (x - 30, 200)])
            cv.outlined("#8a1a3a", 3)
            cv.star(x, 100, 14, 6)
            cv.fill("#ffd447")
        cv.rounded_rect(270, HORIZON - 150, 100, 170, 20)
        cv.outlined("#5a1a3a", 3)
        cv.rounded_rect(290, HORIZON - 130, 60, 120, 14)
        cv.fill("#8a1a3a")
        for x in (250, 390):
            cv.ellipse(x, HORIZON - 120, 10, 16)
            cv.fill("#ff9b2f")


def background(area):
    name, _, key = masterdata.AREAS[area]
    sky_top, sky_bottom, far, ground_far, ground_near, path = THEMES[key]
    rng = random.Random(1000 + area)
    cv = Canvas(W, H)
    _sky(cv, sky_top, sky_bottom)
    if key in ("ruins", "starlight", "citadel"):
        _stars(cv, rng, 60, HORIZON - 30)
    if key not in ("frost", "desert", "canyon", "throne", "cavern", "temple"):
        _hills(cv, far, rng, HORIZON + 10, 90, 5)
    _ground(cv, ground_far, ground_near, path)
    _scene_features(cv, key, rng)
    image = cv.image().convert("RGB")
    # a soft vignette keeps the edges quiet behind the monsters
    return image


def stage_button_strip(background_image):
    """StageBtnBg: the scene's horizon band, 288 x 68 points, rounded."""
    w, h = 576, 136
    band = background_image.crop((0, 150, 640, 150 + 151)).resize((w, h), Image.LANCZOS).convert("RGBA")
    shade_layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(shade_layer)
    for x in range(w):
        t = 1.0 - abs(x - w / 2) / (w / 2)
        d.line([(x, 0), (x, h)], fill=(20, 10, 30, int(70 * (0.4 + 0.6 * t))))
    band.alpha_composite(shade_layer)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius=18, fill=255)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(band, (0, 0), mask)
    return out
