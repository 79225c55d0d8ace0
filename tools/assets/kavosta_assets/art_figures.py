"""The hero (six colours) and the four companions as small walking figures.

Frames are 44 x 48 points; direction 0 faces the player, 1 left, 2 right,
3 away (towards the monsters); frames 0 and 2 are steps, 1 is standing.
"""

import math

from .canvas import OUTLINE, Canvas, shade

W, H = 88, 96
LINE = 2.6

HERO_COLOURS = [
    ("#3f7fe0", "#ffd447"),  # blue tunic, gold trim
    ("#e04a3f", "#ffd447"),
    ("#3fae52", "#fff3d6"),
    ("#8a55d8", "#ffd447"),
    ("#e8a020", "#ffffff"),
    ("#3a3550", "#ff5b4f"),
]

HERO = {
    "skin": "#ffd9b8", "hair": "#7a4a22", "style": "spiky", "hat": "band",
    "item": "sword", "cape": True, "glasses": False, "eyes": "#2b2a4a",
}

COMPANIONS = [
    # 0: Milo the scholar (experience)
    {"skin": "#ffdcc0", "hair": "#5a3a28", "style": "bob", "hat": "scholar", "item": "book",
     "outfit": "#4f9a5a", "trim": "#fff3d6", "cape": False, "glasses": True, "eyes": "#2b2a4a"},
    # 1: Pip the merchant (gold)
    {"skin": "#f5c49a", "hair": "#e07a2a", "style": "spiky", "hat": "cap", "item": "bag",
     "outfit": "#e89a2a", "trim": "#7a4a22", "cape": False, "glasses": False, "eyes": "#3a2a1a"},
    # 2: Rosa the healer (healing)
    {"skin": "#ffe0cc", "hair": "#ff8ab8", "style": "long", "hat": "veil", "item": "wand",
     "outfit": "#fdf6ff", "trim": "#ff6fae", "cape": False, "glasses": False, "eyes": "#6a2a5a"},
    # 3: Zed the mage (attack)
    {"skin": "#ffd9b8", "hair": "#dfe6ff", "style": "bob", "hat": "wizard", "item": "staff",
     "outfit": "#4a4ab8", "trim": "#ffd447", "cape": False, "glasses": False, "eyes": "#2b2a4a"},
]


def hero_look(colour):
    look = dict(HERO)
    look["outfit"], look["trim"] = HERO_COLOURS[colour]
    return look


def figure(look, frame, direction):
    cv = Canvas(W, H)
    c = cv.ctx
    if direction == 2:
        c.translate(W, 0)
        c.scale(-1, 1)
        direction = 1
    step = (-1, 0, 1)[frame]
    bob = 0 if frame == 1 else -1.5
    c.translate(0, bob)
    side = direction == 1
    back = direction == 3

    # shadow on the ground
    cv.ellipse(44, 91 - bob, 20, 4)
    cv.fill("#000000", 0.22)

    if side and not back:
        _item(cv, look, "behind", side, back, step)
    if back:
        _item(cv, look, "front", side, back, step)
    _legs(cv, look, step, side)
    if look.get("cape") and not back:
        _cape(cv, look, side, back)
    _body(cv, look, side, back, step)
    if look.get("cape") and back:
        _cape(cv, look, side, back)
    _arms(cv, look, side, back, step)
    _head(cv, look, side, back)
    if not back:
        _item(cv, look, "front", side, back, step)
    return cv.image()


def _legs(cv, look, step, side):
    boots = shade(look["outfit"], -0.55)
    if side:
        for i, dx in enumerate((step * 5, -step * 5)):
            x = 44 + dx
            cv.rounded_rect(x - 5, 72, 10, 15, 4)
            cv.outlined(shade(look["outfit"], -0.3), LINE)
            cv.ellipse(x - 2, 87, 8, 4.5)
            cv.outlined(boots, LINE)
        return
    for side_sign in (-1, 1):
        lift = 2.5 if step == side_sign else 0
        x = 44 + side_sign * 7
        cv.rounded_rect(x - 5, 72 - lift, 10, 14, 4)
        cv.outlined(shade(look["outfit"], -0.3), LINE)
        cv.ellipse(x, 86 - lift, 7, 4.5)
        cv.outlined(boots, LINE)


def _body(cv, look, side, back, step):
    c = cv.ctx
    outfit, trim = look["outfit"], look["trim"]
    robe = look["item"] in ("book", "staff", "wand")
    bottom = 84 if robe else 78
    half_top, half_bottom = (12, 18) if robe else (12, 15)
    if side:
        half_top, half_bottom = half_top - 2, half_bottom - 3
    c.move_to(44 - half_top, 54)
    c.line_to(44 + half_top, 54)
    c.line_to(44 + half_bottom, bottom)
    c.curve_to(44 + 6, bottom + 3, 44 - 6, bottom + 3, 44 - half_bottom, bottom)
    c.close_path()
    cv.outlined(cv.linear(0, 54, 0, bottom, [(0, shade(outfit, 0.2)), (1, shade(outfit, -0.2))]), LINE)
    # belt or sash
    cv.ctx.rectangle(44 - half_top - 1.5, 66, 2 * half_top + 3, 4)
    cv.fill(trim)
    if not back and not side:
        c.move_to(44, 56)
        c.line_to(44, bottom - 2)
        cv.stroke(shade(outfit, -0.3), 1.5, 0.6)
        cv.circle(44, 68, 2.5)
        cv.outlined("#ffe070", 1.2)


def _cape(cv, look, side, back):
    col = look["trim"] if look["trim"] != "#ffffff" else "#ff5b4f"
    c = cv.ctx
    if back:
        c.move_to(32, 54)
        c.line_to(56, 54)
        c.curve_to(60, 66, 60, 76, 58, 82)
        c.curve_to(50, 85, 38, 85, 30, 82)
        c.curve_to(28, 76, 28, 66, 32, 54)
        c.close_path()
        cv.outlined(cv.linear(0, 54, 0, 84, [(0, shade(col, 0.15)), (1, shade(col, -0.25))]), LINE)
    elif side:
        c.move_to(48, 54)
        c.curve_to(58, 62, 62, 74, 60, 82)
        c.line_to(50, 80)
        c.close_path()
        cv.outlined(shade(col, -0.1), LINE)
    else:
        for sgn in (-1, 1):
            c.move_to(44 + sgn * 11, 54)
            c.curve_to(44 + sgn * 19, 64, 44 + sgn * 19, 74, 44 + sgn * 17, 80)
            c.line_to(44 + sgn * 13, 78)
            c.close_path()
            cv.outlined(shade(col, -0.15), LINE)


def _arms(cv, look, side, back, step):
    sleeve = shade(look["outfit"], 0.05)
    if side:
        swing = step * 6
        cv.ctx.save()
        cv.rounded_rect(40 + swing * 0.4, 56, 9, 17, 4.5)
        cv.outlined(sleeve, LINE)
        cv.circle(44 + swing * 0.6, 74, 4.5)
        cv.outlined(look["skin"], LINE)
        cv.ctx.restore()
        return
    for sgn in (-1, 1):
        swing = (step * sgn) * 2.5
        x = 44 + sgn * 15
        cv.rounded_rect(x - 4.5, 56 + swing, 9, 15, 4.5)
        cv.outlined(sleeve, LINE)
        cv.circle(x, 72 + swing, 4.5)
        cv.outlined(look["skin"], LINE)


def _head(cv, look, side, back):
    c = cv.ctx
    hair, skin = look["hair"], look["skin"]
    cx, cy, r = 44, 33, 22
    style = look["style"]
    # hair behind the head
    if style == "long":
        cv.rounded_rect(cx - r - 2, cy - 4, 2 * r + 4, 32, 12)
        cv.outlined(shade(hair, -0.1), LINE)
    if back:
        cv.circle(cx, cy, r)
        cv.outlined(cv.radial(cx - 6, cy - 8, 2, r + 4, [(0, shade(hair, 0.25)), (1, shade(hair, -0.15))]), LINE)
        c.move_to(cx, cy - r + 6)
        c.line_to(cx, cy + 8)
        cv.stroke(shade(hair, -0.3), 1.6, 0.7)
        _hat(cv, look, side, back)
        return
    # face
    if side:
        cv.ellipse(cx - 1, cy + 1, r - 1, r - 1)
    else:
        cv.ellipse(cx, cy + 1, r, r - 1)
    cv.outlined(skin, LINE)
    # hair cap over the face
    if side:
        c.move_to(cx - r + 2, cy - 2)
        c.curve_to(cx - r, cy - r - 4, cx + r + 4, cy - r - 6, cx + r + 1, cy + 4)
        c.curve_to(cx + r, cy + 14, cx + 12, cy + 16, cx + 8, cy + 10)
        c.curve_to(cx + 10, cy, cx + 2, cy - 8, cx - 6, cy - 10)
        c.curve_to(cx - 12, cy - 6, cx - 16, cy - 6, cx - r + 2, cy - 2)
        c.close_path()
    else:
        c.move_to(cx - r - 1, cy + 4)
        c.curve_to(cx - r - 2, cy - r - 4, cx + r + 2, cy - r - 4, cx + r + 1, cy + 4)
        if style == "spiky":
            for i in range(5, -1, -1):
                x = cx - r + i * (2 * r / 5.0)
                c.line_to(x + 4, cy - 4 - (i % 2) * 3)
                c.line_to(x, cy - 10)
        else:
            c.curve_to(cx + r - 4, cy - 6, cx - r + 4, cy - 6, cx - r - 1, cy + 4)
        c.close_path()
    cv.outlined(cv.linear(0, cy - r, 0, cy, [(0, shade(hair, 0.25)), (1, hair)]), LINE)
    # eyes, blush, mouth
    eyes = look["eyes"]
    if side:
        cv.ellipse(cx - 11, cy + 5, 3.6, 5)
        cv.fill(eyes)
        cv.circle(cx - 12, cy + 3, 1.4)
        cv.fill("#ffffff")
        cv.ellipse(cx - 6, cy + 12, 3.5, 2.2)
        cv.fill("#ff8a9a", 0.55)
        c.move_to(cx - 18, cy + 13)
        c.line_to(cx - 14, cy + 14)
        cv.stroke(OUTLINE, 1.6)
        if look["glasses"]:
            cv.circle(cx - 11, cy + 5, 6)
            cv.stroke(OUTLINE, 1.8)
    else:
        for sgn in (-1, 1):
            cv.ellipse(cx + sgn * 9, cy + 5, 3.8, 5.2)
            cv.fill(eyes)
            cv.circle(cx + sgn * 9 - 1.2, cy + 3, 1.5)
            cv.fill("#ffffff")
            cv.ellipse(cx + sgn * 14, cy + 12, 3.5, 2.2)
            cv.fill("#ff8a9a", 0.55)
        c.move_to(cx - 3, cy + 13)
        c.curve_to(cx - 1, cy + 15.5, cx + 1, cy + 15.5, cx + 3, cy + 13)
        cv.stroke(OUTLINE, 1.6)
        if look["glasses"]:
            for sgn in (-1, 1):
                cv.circle(cx + sgn * 9, cy + 5, 6.5)
                cv.stroke(OUTLINE, 1.8)
            c.move_to(cx - 2.5, cy + 5)
            c.line_to(cx + 2.5, cy + 5)
            cv.stroke(OUTLINE, 1.6)
    _hat(cv, look, side, back)


def _hat(cv, look, side, back):
    c = cv.ctx
    hat = look["hat"]
    cx, cy, r = 44, 33, 22
    trim = look["trim"]
    if hat == "band":
        c.move_to(cx - r + 1, cy - 7)
        c.curve_to(cx - 8, cy - 13, cx + 8, cy - 13, cx + r - 1, cy - 7)
        cv.stroke(OUTLINE, 7)
        c.move_to(cx - r + 1, cy - 7)
        c.curve_to(cx - 8, cy - 13, cx + 8, cy - 13, cx + r - 1, cy - 7)
        cv.stroke(look["outfit"], 4)
        if back or side:
            bx = cx + (r - 2 if side else 0)
            c.move_to(bx, cy - 8)
            c.curve_to(bx + 8, cy - 4, bx + 10, cy + 2, bx + 6, cy + 8)
            cv.stroke(OUTLINE, 6)
            c.move_to(bx, cy - 8)
            c.curve_to(bx + 8, cy - 4, bx + 10, cy + 2, bx + 6, cy + 8)
            cv.stroke(look["outfit"], 3)
    elif hat == "wizard":
        c.move_to(cx - r - 6, cy - 8)
        c.curve_to(cx - 10, cy - 12, cx + 10, cy - 12, cx + r + 6, cy - 8)
        c.curve_to(cx + r, cy - 2, cx - r, cy - 2, cx - r - 6, cy - 8)
        c.close_path()
        cv.outlined(shade(look["outfit"], -0.15), LINE)
        tip = cx + (12 if not side else 18)
        c.move_to(cx - 14, cy - 10)
        c.curve_to(cx - 8, cy - 26, cx, cy - 34, tip, cy - 36)
        c.curve_to(cx + 6, cy - 28, cx + 12, cy - 20, cx + 14, cy - 10)
        c.close_path()
        cv.outlined(cv.linear(0, cy - 36, 0, cy - 8, [(0, shade(look["outfit"], 0.2)), (1, look["outfit"])]), LINE)
        cv.star(cx - 1, cy - 20, 5, 2)
        cv.fill(trim)
    elif hat == "cap":
        c.move_to(cx - r + 1, cy - 6)
        c.curve_to(cx - r, cy - r - 6, cx + r, cy - r - 6, cx + r - 1, cy - 6)
        c.close_path()
        cv.outlined(cv.linear(0, cy - r, 0, cy, [(0, "#6fd35b"), (1, "#2f9a3f")]), LINE)
        if not back:
            vx = -1 if side else 0
            cv.ellipse(cx + vx * 14, cy - 6, 16 if not side else 12, 4.5)
            cv.outlined("#2f9a3f", LINE)
        cv.circle(cx, cy - r + 1, 3)
        cv.outlined("#ffd447", 1.5)
    elif hat == "scholar":
        cv.polygon([(cx - 20, cy - 16), (cx, cy - 24), (cx + 20, cy - 16), (cx, cy - 9)])
        cv.outlined("#3a3550", LINE)
        cv.rounded_rect(cx - 12, cy - 16, 24, 6, 2)
        cv.outlined("#3a3550", LINE)
        c.move_to(cx + 4, cy - 17)
        c.curve_to(cx + 14, cy - 14, cx + 18, cy - 8, cx + 18, cy - 2)
        cv.stroke("#ffd447", 2)
    elif hat == "veil":
        c.move_to(cx - r - 2, cy - 2)
        c.curve_to(cx - r - 2, cy - r - 6, cx + r + 2, cy - r - 6, cx + r + 2, cy - 2)
        c.line_to(cx + r - 2, cy - 4)
        c.curve_to(cx + r - 4, cy - r + 2, cx - r + 4, cy - r + 2, cx - r + 2, cy - 4)
        c.close_path()
        cv.outlined("#ffffff", LINE)
        if not back:
            cv.rounded_rect(cx - 2.5, cy - r - 2, 5, 12, 1.5)
            cv.rounded_rect(cx - 6, cy - r + 1.5, 12, 5, 1.5)
            cv.fill(trim)


def _item(cv, look, layer, side, back, step):
    c = cv.ctx
    item = look["item"]
    hx, hy = (44 + step * 3.5, 74) if side else (59, 72)
    if back:
        hx = 29
    if item == "sword":
        if back:
            # carried on the back
            c.save()
            c.translate(44, 62)
            c.rotate(-0.6)
            cv.rounded_rect(-3, -26, 6, 34, 2)
            cv.outlined("#e8eef8", LINE)
            cv.rounded_rect(-7, 6, 14, 4, 2)
            cv.outlined("#ffd447", LINE)
            c.restore()
            return
        c.save()
        c.translate(hx, hy)
        c.rotate(-0.35 if not side else -0.9)
        cv.polygon([(-3, 0), (3, 0), (3, -24), (0, -29), (-3, -24)])
        cv.outlined(cv.linear(-3, 0, 3, 0, [(0, "#ffffff"), (1, "#aeb8cc")]), LINE)
        cv.rounded_rect(-8, -1, 16, 4, 2)
        cv.outlined("#ffd447", LINE)
        cv.rounded_rect(-2, 3, 4, 7, 1.5)
        cv.outlined("#7a4a22", LINE)
        c.restore()
    elif item in ("staff", "wand"):
        length = 40 if item == "staff" else 24
        c.move_to(hx, hy + 8)
        c.line_to(hx + (2 if not side else -6), hy - length)
        cv.stroke(OUTLINE, 6)
        c.move_to(hx, hy + 8)
        c.line_to(hx + (2 if not side else -6), hy - length)
        cv.stroke("#9a6236", 3)
        tx, ty = hx + (2 if not side else -6), hy - length - 5
        if item == "staff":
            cv.circle(tx, ty, 6.5)
            cv.outlined(cv.radial(tx - 2, ty - 2, 0.5, 7, [(0, "#ffffff"), (1, "#7fe6ff")]), LINE)
        else:
            cv.heart(tx, ty + 1, 12)
            cv.outlined("#ff6fae", LINE)
    elif item == "book" and not back:
        c.save()
        c.translate(hx - 4, hy - 2)
        cv.rounded_rect(-8, -9, 16, 14, 2)
        cv.outlined("#c23a3a", LINE)
        cv.ctx.rectangle(-6, -7, 12, 3)
        cv.fill("#ffd447")
        c.restore()
    elif item == "bag":
        bx = hx - (2 if not side else 0)
        cv.ellipse(bx, hy + 2, 8, 9)
        cv.outlined("#c98b4f", LINE)
        c.move_to(bx - 4, hy - 6)
        c.line_to(bx + 4, hy - 6)
        cv.stroke("#7a4a22", 3)
        cv.circle(bx, hy + 3, 3.5)
        cv.outlined("#ffd447", 1.5)


def hero_frames():
    from . import manifest
    out = []
    for colour in range(manifest.PLAYER_COLOURS):
        look = hero_look(colour)
        for f in range(manifest.FIGURE_FRAMES):
            for d in range(manifest.FIGURE_DIRECTIONS):
                out.append(("Player_%d_%d_%d.png" % (colour, f, d), figure(look, f, d)))
    return out


def companion_frames():
    from . import manifest
    out = []
    for version, look in enumerate(COMPANIONS):
        for f in range(manifest.FIGURE_FRAMES):
            for d in range(manifest.FIGURE_DIRECTIONS):
                out.append(("Character_%d_%d_%d.png" % (version, f, d), figure(look, f, d)))
    return out
