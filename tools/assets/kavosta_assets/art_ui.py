"""Boxes, buttons, meters and icons of the menus and the battle screen.

Two materials carry every screen: warm parchment panels in a wooden frame
with a gold rim, and glossy candy buttons. Text on them is drawn by the
game in its bitmap fonts, so the pictures carry none unless noted.
"""

import math

from PIL import Image

from . import art_slot
from .canvas import OUTLINE, Canvas, draw_text, glow, shade

BUTTON_COLOURS = {
    "orange": ("#ffd26a", "#ff9b2f", "#d8641a"),
    "green": ("#b9f57a", "#5cc94a", "#2f8f35"),
    "blue": ("#9fdcff", "#4aa8ff", "#2a62c9"),
    "pink": ("#ffc0dd", "#ff7fb8", "#d83f86"),
    "purple": ("#d7c0ff", "#a070ff", "#5b35b8"),
    "wood": ("#d9a56a", "#a8703e", "#6b4220"),
    "cream": ("#ffffff", "#fff3d6", "#e8cf98"),
}


def panel(w, h, radius=None, frame=10, inner="parchment"):
    """A parchment panel in a wooden frame with a gold rim."""
    r = radius if radius is not None else min(w, h) * 0.12
    cv = Canvas(w, h)
    cv.rounded_rect(2, 4, w - 4, h - 6, r)
    cv.fill(OUTLINE, 0.35)
    cv.rounded_rect(2, 2, w - 4, h - 6, r)
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#c98b4f"), (0.5, "#9a6236"), (1, "#6b4220")]), 3)
    cv.rounded_rect(frame * 0.45, frame * 0.45, w - frame * 0.9, h - frame * 0.9 - 4, r * 0.85)
    cv.stroke("#ffd447", 2.5)
    if inner == "parchment":
        stops = [(0, "#fffaf0"), (0.55, "#fbeccb"), (1, "#f0d59a")]
    elif inner == "night":
        stops = [(0, "#3a3f7a"), (1, "#1e2248")]
    else:
        stops = [(0, "#fff6e0"), (1, "#f7e2b0")]
    cv.rounded_rect(frame, frame, w - 2 * frame, h - 2 * frame - 4, r * 0.7)
    cv.outlined(cv.linear(0, frame, 0, h - frame, stops), 2, "#7a4a26")
    return cv


def button(w, h, colour="orange", radius=None):
    light, mid, dark = BUTTON_COLOURS[colour]
    r = radius if radius is not None else h * 0.42
    cv = Canvas(w, h)
    cv.rounded_rect(2, 5, w - 4, h - 7, r)
    cv.fill(OUTLINE)
    cv.rounded_rect(2, 2, w - 4, h - 8, r)
    cv.outlined(cv.linear(0, 2, 0, h - 6, [(0, light), (0.55, mid), (1, dark)]), 3)
    cv.gloss(8, 6, w - 16, (h - 8) * 0.42, r * 0.7, 0.55)
    return cv


def alert_view():
    return panel(560, 360).image()


def alert_button():
    return button(220, 80, "orange").image()


def alert_cancel_button():
    """The question's safe, secondary choice: a plain cream button beside the orange one."""
    return button(220, 80, "cream").image()


def close_button():
    return button(280, 88, "blue").image()


def send_button():
    return button(280, 88, "green").image()


def ok_button():
    return button(240, 88, "green").image()


def stage_back_button():
    return button(160, 72, "wood", radius=24).image()


def tweet_button():
    return button(360, 88, "blue").image()


def edit_box():
    # Stretched in nine slices behind white text, so it is dark inside; one flat colour, so
    # the stretched middle shows no seam where the slices meet.
    cv = Canvas(64, 64)
    cv.rounded_rect(2, 2, 60, 60, 14)
    cv.outlined("#2a2f64", 3, "#ffd447")
    return cv.image()


def input_box():
    """The friend-ID dialog: title, edit box and both buttons on one panel (280 x 260)."""
    return panel(560, 520).image()


def pause_box():
    return panel(560, 480).image()


def result_box():
    cv = panel(560, 600)
    c = cv.ctx
    # a ribbon behind the title and a soft band behind the rewards
    cv.rounded_rect(40, 22, 480, 70, 30)
    cv.outlined(cv.linear(0, 22, 0, 92, [(0, "#ff8a7a"), (1, "#d63a3a")]), 3)
    cv.gloss(52, 27, 456, 26, 14, 0.45)
    for y in (144, 204):
        cv.rounded_rect(40, y, 480, 50, 16)
        cv.fill("#e2bf7d", 0.45)
    for x in (64, 496):
        cv.star(x, 57, 18, 8)
        cv.outlined("#ffe070", 2)
    c.new_path()
    return cv.image()


def message_button():
    """Row button of lists and shops: 300 x 48 points (rows stand 50 apart)."""
    return button(600, 96, "cream", radius=28).image()


def party_button():
    """Party row: 300 x 96 points (four rows fit between box and tabs)."""
    cv = button(600, 192, "cream", radius=32)
    cv.rounded_rect(14, 16, 104, 158, 22)
    cv.fill("#e8cf98", 0.6)
    return cv.image()


def stage_button():
    """Area and stage row: 300 x 80 points; the area picture sits inside."""
    cv = Canvas(600, 160)
    cv.rounded_rect(2, 6, 596, 152, 26)
    cv.fill(OUTLINE, 0.5)
    cv.rounded_rect(2, 2, 596, 150, 26)
    cv.outlined(cv.linear(0, 0, 0, 152, [(0, "#ffe98a"), (0.5, "#e0a020"), (1, "#9a5a12")]), 3)
    cv.rounded_rect(10, 10, 580, 134, 18)
    cv.fill("#3b2718")
    return cv.image()


def stage_bar():
    """Battle top bar, 268 x 30 points."""
    w, h = 536, 60
    cv = Canvas(w, h)
    cv.rounded_rect(2, 4, w - 4, h - 6, 22)
    cv.fill(OUTLINE, 0.5)
    cv.rounded_rect(2, 2, w - 4, h - 6, 22)
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#4a3a7a"), (1, "#221a44")]), 3)
    cv.rounded_rect(8, 6, w - 16, 16, 8)
    cv.fill("#ffffff", 0.15)
    # separators between stage, wave and gold
    for x in (0.33 * w, 0.66 * w):
        cv.ctx.rectangle(x - 1.5, 12, 3, h - 28)
        cv.fill("#ffd447", 0.6)
    return cv.image()


def player_state_box():
    """Menu status box at the top: 320 x 70 points."""
    w, h = 640, 140
    cv = Canvas(w, h)
    cv.ctx.rectangle(0, 0, w, h)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#5b4590"), (1, "#2d2257")]))
    cv.ctx.rectangle(0, h - 8, w, 8)
    cv.fill_with(cv.linear(0, h - 8, 0, h, [(0, "#ffe070"), (1, "#b97512")]))
    cv.ctx.rectangle(0, h - 9, w, 2)
    cv.fill(OUTLINE)
    # a round window behind the hero and two wells for the balances
    cv.circle(83, 62, 52)
    cv.outlined(cv.radial(83, 50, 4, 56, [(0, "#9ad7ff"), (1, "#3f6bc2")]), 3, "#ffd447")
    cv.rounded_rect(462, 20, 170, 44, 20)
    cv.fill("#000000", 0.3)
    cv.rounded_rect(462, 72, 170, 44, 20)
    cv.fill("#000000", 0.3)
    cv.rounded_rect(176, 82, 264, 38, 18)
    cv.fill("#000000", 0.25)
    return cv.image()


def fever_box():
    """Full-window fever overlay: a glowing frame and a banner at the top, the pill with
    "FEVER!" and beside it the dark tab that holds the counter, drawn by the game at
    (515, 128) px from the top left. Both stay above the monsters' hit-point bars."""
    w, h = 640, 1136
    cv = Canvas(w, h)
    for i, (wd, alpha) in enumerate(((34, 0.22), (20, 0.35), (8, 0.9))):
        cv.rounded_rect(8, 8, w - 16, h - 16, 36)
        cv.stroke("#ffd447" if i < 2 else "#fff6c0", wd, alpha)
    image = cv.image()
    image = glow(image, 10, "#ff9b2f", 1.2)
    banner = Canvas(w, 110)
    b = banner
    b.rounded_rect(420, 10, 190, 86, 30)
    b.outlined(b.linear(0, 10, 0, 96, [(0, "#8a1036"), (0.45, "#5a0c2c"), (1, "#3a0820")]), 5)
    b.rounded_rect(30, 4, 380, 96, 48)
    b.outlined(b.linear(0, 4, 0, 100, [(0, "#ff6fb0"), (0.5, "#ff3d6e"), (1, "#b8123f")]), 5)
    b.gloss(44, 11, 352, 36, 24, 0.5)
    for x, y, r in ((52, 20, 18), (388, 20, 18), (30, 88, 13), (410, 86, 13)):
        b.star(x, y, r, r * 0.42)
        b.outlined("#ffe070", 3)
    bimg = b.image()
    draw_text(bimg, (220, 51), "FEVER!", 64, gradient=[(0, "#fffbe0"), (0.5, "#ffe070"), (1, "#ff9b2f")],
              outline_width=7)
    # the banner stands just below the battle's top bar
    image.alpha_composite(bimg, (0, 76))
    return image


def meter_bar(kind):
    """MeterMax_k: the filling. 0 monster hit points, 1 party, 2 experience."""
    w, h = [(120, 16), (560, 28), (200, 20)][kind]
    colours = [("#ffb0a0", "#ff4d3d", "#b3201a"), ("#d8ff9a", "#6fd35b", "#2f8f35"),
               ("#c8f4ff", "#4ad0ff", "#1e78c8")][kind]
    cv = Canvas(w, h)
    cv.rounded_rect(0, 0, w, h, h / 2)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, colours[0]), (0.45, colours[1]), (1, colours[2])]))
    cv.rounded_rect(h * 0.3, 2, w - h * 0.6, h * 0.32, h * 0.16)
    cv.fill("#ffffff", 0.55)
    return cv.image()


def meter_frame(kind):
    """MeterFrame_k: the dark trough with a rim, a little larger than the bar."""
    bw, bh = [(120, 16), (560, 28), (200, 20)][kind]
    pad = 4 if kind != 1 else 5
    w, h = bw + 2 * pad, bh + 2 * pad
    cv = Canvas(w, h)
    cv.rounded_rect(1, 1, w - 2, h - 2, h / 2)
    cv.outlined("#2a1a10", 2.5, "#ffe8a0" if kind == 1 else OUTLINE)
    cv.rounded_rect(pad, pad, bw, bh, bh / 2)
    cv.fill("#000000", 0.55)
    return cv.image()


# icons -----------------------------------------------------------------------

def _icon_canvas(size=80):
    return Canvas(size, size)


def gold_icon():
    big = art_slot.mark(4, 96, simple=False)
    return big.resize((48, 48), Image.LANCZOS)


def jewel_icon():
    s = 96
    cv = Canvas(s, s)
    pts = [(s * 0.5, s * 0.9), (s * 0.1, s * 0.4), (s * 0.28, s * 0.14), (s * 0.72, s * 0.14), (s * 0.9, s * 0.4)]
    cv.polygon(pts)
    cv.outlined(cv.linear(0, s * 0.1, 0, s * 0.9, [(0, "#ffd6f2"), (0.4, "#ff5fc0"), (1, "#a01878")]), 4)
    c = cv.ctx
    c.move_to(s * 0.1, s * 0.4)
    c.line_to(s * 0.9, s * 0.4)
    c.move_to(s * 0.28, s * 0.14)
    c.line_to(s * 0.38, s * 0.4)
    c.line_to(s * 0.5, s * 0.9)
    c.line_to(s * 0.62, s * 0.4)
    c.line_to(s * 0.72, s * 0.14)
    cv.stroke("#ffffff", 2.5, 0.7)
    cv.polygon([(s * 0.3, s * 0.18), (s * 0.48, s * 0.18), (s * 0.36, s * 0.37), (s * 0.18, s * 0.37)])
    cv.fill("#ffffff", 0.7)
    cv.star(s * 0.78, s * 0.2, s * 0.1, s * 0.03, 4)
    cv.fill("#ffffff")
    return cv.image()


def heart_icon(filled):
    s = 36
    cv = Canvas(s, s)
    cv.heart(s / 2, s / 2 + 1, s * 0.86)
    if filled:
        cv.outlined(cv.radial(s * 0.4, s * 0.4, 1, s * 0.5, [(0, "#ffb0c8"), (1, "#e8335a")]), 2.5)
        cv.ellipse(s * 0.34, s * 0.36, 3.5, 2.5)
        cv.fill("#ffffff", 0.9)
    else:
        cv.outlined("#5a4a6a", 2.5)
        cv.heart(s / 2, s / 2 + 1, s * 0.5)
        cv.fill("#3a2f48")
    return cv.image()


def arrow_icon():
    """Tutorial pointer; pointing down when unrotated."""
    w, h = 80, 96
    cv = Canvas(w, h)
    pts = [(28, 6), (52, 6), (52, 44), (72, 44), (40, 88), (8, 44), (28, 44)]
    cv.polygon(pts)
    cv.outlined(cv.linear(0, 0, 0, h, [(0, "#fff3a0"), (0.5, "#ffc93a"), (1, "#ff7a1a")]), 5)
    cv.polygon([(32, 10), (42, 10), (42, 46), (32, 46)])
    cv.fill("#ffffff", 0.5)
    return glow(cv.image(), 3, "#ffffff", 1.0)


def target_icon():
    s = 72
    cv = Canvas(s, s)
    c = cv.ctx
    cx = cy = s / 2
    for start in range(4):
        a0 = start * math.pi / 2 + 0.25
        c.new_sub_path()
        c.arc(cx, cy, 28, a0, a0 + math.pi / 2 - 0.5)
        cv.stroke(OUTLINE, 9)
        c.new_sub_path()
        c.arc(cx, cy, 28, a0, a0 + math.pi / 2 - 0.5)
        cv.stroke("#ff4d3d", 5)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.move_to(cx + dx * 18, cy + dy * 18)
        c.line_to(cx + dx * 34, cy + dy * 34)
        cv.stroke(OUTLINE, 8)
        c.move_to(cx + dx * 18, cy + dy * 18)
        c.line_to(cx + dx * 34, cy + dy * 34)
        cv.stroke("#fff06a", 4)
    return cv.image()


def menu_icon():
    """The battle's menu (pause) button, top right."""
    s = 80
    cv = Canvas(s, s)
    cv.circle(s / 2, s / 2 + 2, s / 2 - 4)
    cv.fill(OUTLINE)
    cv.circle(s / 2, s / 2, s / 2 - 4)
    cv.outlined(cv.linear(0, 0, 0, s, [(0, "#ffe98a"), (0.55, "#ffb830"), (1, "#d8741a")]), 3)
    cv.ellipse(s / 2, s * 0.3, s * 0.26, s * 0.12)
    cv.fill("#ffffff", 0.45)
    for y in (28, 40, 52):
        cv.rounded_rect(24, y - 4, 32, 8, 4)
        cv.outlined("#ffffff", 2.5)
    return cv.image()


def _round_badge(cv, colour, s):
    light, mid, dark = BUTTON_COLOURS[colour]
    cv.circle(s / 2, s / 2 + 2, s / 2 - 4)
    cv.fill(OUTLINE)
    cv.circle(s / 2, s / 2, s / 2 - 4)
    cv.outlined(cv.linear(0, 0, 0, s, [(0, light), (0.55, mid), (1, dark)]), 3)
    cv.ellipse(s / 2, s * 0.28, s * 0.28, s * 0.12)
    cv.fill("#ffffff", 0.4)


def trophy_icon():
    s = 80
    cv = _icon_canvas(s)
    _round_badge(cv, "purple", s)
    c = cv.ctx
    c.move_to(24, 20)
    c.line_to(56, 20)
    c.curve_to(56, 42, 48, 48, 40, 48)
    c.curve_to(32, 48, 24, 42, 24, 20)
    c.close_path()
    cv.outlined(cv.linear(0, 20, 0, 48, [(0, "#fff3a6"), (1, "#e09a18")]), 2.5)
    for side in (-1, 1):
        c.new_sub_path()
        c.arc(40 + side * 17, 28, 6, 0, 2 * math.pi)
        cv.stroke(OUTLINE, 5)
        c.new_sub_path()
        c.arc(40 + side * 17, 28, 6, 0, 2 * math.pi)
        cv.stroke("#ffd447", 2.5)
    cv.rounded_rect(35, 47, 10, 8, 2)
    cv.outlined("#e0a020", 2)
    cv.rounded_rect(28, 54, 24, 8, 3)
    cv.outlined("#ffd447", 2.5)
    cv.star(40, 32, 7, 3)
    cv.fill("#ffffff")
    return cv.image()


def treasure_icon():
    s = 80
    cv = _icon_canvas(s)
    _round_badge(cv, "pink", s)
    cv.rounded_rect(18, 36, 44, 26, 4)
    cv.outlined(cv.linear(0, 36, 0, 62, [(0, "#c98b4f"), (1, "#7a4a26")]), 3)
    c = cv.ctx
    c.move_to(18, 38)
    c.curve_to(18, 18, 62, 18, 62, 38)
    c.close_path()
    cv.outlined(cv.linear(0, 20, 0, 38, [(0, "#e0a868"), (1, "#9a6236")]), 3)
    cv.ctx.rectangle(36, 22, 8, 40)
    cv.fill("#ffd447")
    cv.rounded_rect(34, 36, 12, 12, 3)
    cv.outlined("#ffe98a", 2)
    for x, y in ((24, 24), (58, 22)):
        cv.star(x, y, 6, 2.2, 4)
        cv.fill("#ffffff")
    return cv.image()


def sound_icon(on):
    s = 80
    cv = _icon_canvas(s)
    _round_badge(cv, "blue" if on else "wood", s)
    c = cv.ctx
    cv.polygon([(18, 32), (28, 32), (40, 20), (40, 60), (28, 48), (18, 48)])
    cv.outlined("#ffffff", 3)
    if on:
        for r in (10, 18):
            c.new_sub_path()
            c.arc(42, 40, r, -0.8, 0.8)
            cv.stroke(OUTLINE, 6)
            c.new_sub_path()
            c.arc(42, 40, r, -0.8, 0.8)
            cv.stroke("#ffffff", 3.5)
    else:
        for a, b in (((48, 30), (62, 50)), ((62, 30), (48, 50))):
            c.move_to(*a)
            c.line_to(*b)
            cv.stroke(OUTLINE, 8)
            c.move_to(*a)
            c.line_to(*b)
            cv.stroke("#ff5b4f", 4.5)
    return cv.image()


def recommend_icon():
    s = 80
    cv = _icon_canvas(s)
    _round_badge(cv, "orange", s)
    cv.star(40, 41, 22, 10)
    cv.outlined(cv.linear(0, 18, 0, 62, [(0, "#ffffff"), (1, "#fff0a0")]), 3)
    return cv.image()


def other_icon():
    s = 80
    cv = _icon_canvas(s)
    _round_badge(cv, "green", s)
    for x in (24, 40, 56):
        cv.circle(x, 41, 6)
        cv.outlined("#ffffff", 2.5)
    return cv.image()


def share_icon():
    s = 64
    cv = Canvas(s, s)
    c = cv.ctx
    cv.rounded_rect(6, 8, 52, 36, 14)
    c.move_to(18, 42)
    c.line_to(14, 56)
    c.line_to(30, 43)
    cv.outlined("#ffffff", 3)
    cv.rounded_rect(6, 8, 52, 36, 14)
    cv.fill("#ffffff")
    for x in (20, 32, 44):
        cv.circle(x, 26, 4)
        cv.fill("#4aa8ff")
    return cv.image()


def stage_badge(kind):
    """NEW, CLEAR and BOSS badges at the ends of the stage buttons."""
    s = 88
    cv = Canvas(s, s)
    if kind == "boss":
        c = cv.ctx
        cv.circle(44, 48, 34)
        cv.outlined(cv.radial(40, 40, 4, 40, [(0, "#ff8a7a"), (1, "#a81c1c")]), 3)
        for side in (-1, 1):
            cv.polygon([(44 + side * 16, 22), (44 + side * 34, 4), (44 + side * 28, 30)])
            cv.outlined("#fff3d6", 3)
        cv.ellipse(44, 50, 18, 16)
        cv.outlined("#fff6e0", 3)
        for side in (-1, 1):
            cv.ellipse(44 + side * 7, 47, 4.5, 5.5)
            cv.fill(OUTLINE)
        cv.rounded_rect(36, 60, 16, 9, 3)
        cv.fill("#fff6e0")
        c.move_to(40, 60)
        c.line_to(40, 69)
        c.move_to(48, 60)
        c.line_to(48, 69)
        cv.stroke(OUTLINE, 2)
        image = cv.image()
        return image
    colour = "green" if kind == "new" else "orange"
    cv.star(44, 46, 42, 30, 12, rotation=0)
    light, mid, dark = BUTTON_COLOURS[colour]
    cv.outlined(cv.linear(0, 4, 0, 88, [(0, light), (0.5, mid), (1, dark)]), 3)
    image = cv.image()
    draw_text(image, (44, 47), "NEW" if kind == "new" else "CLEAR", 30 if kind == "new" else 21,
              outline_width=4, shadow=False)
    return image


TAB_ICONS = ["map", "slot", "party", "shop", "menu"]
TAB_CAPTIONS = ["MAP", "SLOT", "PARTY", "SHOP", "MENU"]
TAB_COLOURS = ["#5cc94a", "#ff9b2f", "#4aa8ff", "#ff7fb8", "#a070ff"]


def tab(index, figure=None):
    """One of the five menu tabs: 64 x 50 points, side by side."""
    w, h = 128, 100
    cv = Canvas(w, h)
    c = cv.ctx
    cv.ctx.rectangle(0, 0, w, h)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#7a4a26"), (1, "#4a2a14")]))
    cv.rounded_rect(5, 5, w - 10, h - 10, 16)
    cv.outlined(cv.linear(0, 5, 0, h - 5, [(0, shade(TAB_COLOURS[index], 0.45)), (0.6, TAB_COLOURS[index]),
                                           (1, shade(TAB_COLOURS[index], -0.35))]), 3)
    cv.gloss(10, 9, w - 20, 28, 12, 0.45)
    c.rectangle(0, 0, 2, h)
    c.rectangle(w - 2, 0, 2, h)
    cv.fill(OUTLINE, 0.8)
    image = cv.image()
    icon = _tab_icon(index, figure)
    image.alpha_composite(icon, ((w - icon.width) // 2, 6))
    draw_text(image, (w / 2, 80), TAB_CAPTIONS[index], 22, outline_width=4, shadow=False)
    return image


def _tab_icon(index, figure):
    s = 64
    kind = TAB_ICONS[index]
    if kind == "slot":
        return art_slot.mark(5, 128).resize((s, s), Image.LANCZOS)
    if kind == "party" and figure is not None:
        icon = figure.crop(figure.getbbox())
        scale = min(s / icon.width, s / icon.height)
        return icon.resize((int(icon.width * scale), int(icon.height * scale)), Image.LANCZOS)
    if kind == "shop":
        return jewel_icon().resize((s, s), Image.LANCZOS)
    cv = Canvas(s, s)
    c = cv.ctx
    if kind == "map":
        cv.polygon([(6, 14), (22, 8), (42, 14), (58, 8), (58, 52), (42, 58), (22, 52), (6, 58)])
        cv.outlined("#fff1c8", 3)
        c.move_to(22, 8)
        c.line_to(22, 52)
        c.move_to(42, 14)
        c.line_to(42, 58)
        cv.stroke("#c9a46a", 2)
        c.move_to(12, 44)
        c.curve_to(20, 30, 30, 46, 38, 30)
        c.curve_to(42, 24, 46, 22, 50, 20)
        c.set_dash([4, 4])
        cv.stroke("#d83f3f", 3)
        c.set_dash([])
        c.move_to(46, 16)
        c.line_to(54, 24)
        c.move_to(54, 16)
        c.line_to(46, 24)
        cv.stroke("#d83f3f", 3.5)
    else:
        # a gear for the settings
        cx = cy = s / 2
        pts = []
        for i in range(16):
            r = 26 if i % 2 == 0 else 19
            a = i * math.pi / 8
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        cv.polygon(pts)
        cv.outlined(cv.linear(0, 6, 0, 58, [(0, "#ffffff"), (1, "#c8c0d8")]), 3)
        cv.circle(cx, cy, 9)
        cv.outlined("#a070ff", 3)
    return cv.image()


def menu_backdrop():
    """Behind every menu page: a dusk sky over the realm's hills, quiet enough for the
    lists and texts on top; bright only at the far horizon, which the rows rarely reach."""
    import random
    w, h = 640, 1136
    cv = Canvas(w, h)
    cv.rounded_rect(0, 0, w, h, 0)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#1b1740"), (0.55, "#2c2460"), (0.8, "#47307a"),
                                        (1, "#6a3f86")]))
    rng = random.Random(21)
    for _ in range(70):
        x, y, r = rng.uniform(0, w), rng.uniform(20, h * 0.7), rng.uniform(1.2, 3.2)
        cv.circle(x, y, r)
        cv.fill("#fff6c0", rng.uniform(0.25, 0.7))
    for x, y, r in ((96, 180, 10), (520, 300, 8), (300, 520, 7), (80, 640, 6), (560, 720, 7)):
        cv.star(x, y, r, r * 0.42)
        cv.fill("#ffe070", 0.55)
    cv.circle(500, 150, 46)
    cv.fill("#fff3cf", 0.85)
    cv.circle(518, 138, 42)
    cv.fill("#1e1944")
    for cx, cy, rx, ry, colour in ((120, 1180, 420, 260, "#2a4a3a"), (560, 1200, 380, 250, "#24403a"),
                                   (330, 1230, 460, 230, "#1d3430")):
        cv.ellipse(cx, cy, rx, ry)
        cv.fill(colour, 0.9)
    return cv.image()

