"""Splash screens and the title banners, in English and Japanese."""

from PIL import Image, ImageFilter

from . import art_figures, art_monsters, art_scenes, art_slot
from .canvas import Canvas, draw_text, paste_centered

LOGO_GRADIENT = [(0, "#fffbe0"), (0.45, "#ffd447"), (1, "#ff8a1a")]
TAGLINE = {
    "en": "Spin the reels, save the realm!",
    "ja": "スロットで冒険RPG",
}
SUBTITLE = {"en": "KAVOSTA", "ja": "カヴォスタ"}


def splash(language):
    image = art_scenes.background(0).convert("RGBA").filter(ImageFilter.GaussianBlur(3))
    shade = Canvas(640, 1136)
    shade.ctx.rectangle(0, 0, 640, 1136)
    shade.fill_with(shade.linear(0, 0, 0, 1136, [(0, "#1a1040", 0.55), (0.5, "#1a1040", 0.1), (1, "#1a1040", 0.6)]))
    image.alpha_composite(shade.image())
    # the title over three sevens
    for i, x in enumerate((170, 320, 470)):
        paste_centered(image, art_slot.mark(5, 150), x, 330 + (20 if i != 1 else 0))
    draw_text(image, (320, 200), "KAVOSTA", 120, gradient=LOGO_GRADIENT, outline_width=10)
    if language == "ja":
        draw_text(image, (320, 470), SUBTITLE["ja"], 56, outline_width=6)
    draw_text(image, (320, 540 if language == "ja" else 480), TAGLINE[language], 40 if language == "ja" else 34,
              fill="#fff6e0", outline_width=5)
    # the party facing the monsters
    for i, x in enumerate((180, 460)):
        paste_centered(image, art_monsters.monster(0, i), x, 700)
    paste_centered(image, art_monsters.monster(0, 3), 320, 660)
    hero = art_figures.figure(art_figures.hero_look(0), 1, 0)
    paste_centered(image, hero, 320, 860, 2.0)
    for i, x in enumerate((170, 470)):
        paste_centered(image, art_figures.figure(art_figures.COMPANIONS[i * 3], 1, 0), x, 880, 1.6)
    return image.convert("RGB")


def banner(language):
    """The strip under the tabs and the slot: 320 x 50 points."""
    w, h = 640, 100
    cv = Canvas(w, h)
    cv.ctx.rectangle(0, 0, w, h)
    cv.fill_with(cv.linear(0, 0, 0, h, [(0, "#4a2a7a"), (1, "#22123e")]))
    cv.ctx.rectangle(0, 0, w, 6)
    cv.fill_with(cv.linear(0, 0, 0, 6, [(0, "#fff2a8"), (1, "#d9921c")]))
    for x, y, r in ((24, 30, 6), (610, 70, 7), (200, 80, 4), (450, 22, 5)):
        cv.star(x, y, r, r * 0.4, 4)
        cv.fill("#fff6c0")
    image = cv.image()
    paste_centered(image, art_slot.mark(5, 80), 64, 54)
    paste_centered(image, art_slot.mark(5, 80), 576, 54)
    draw_text(image, (320, 38), "KAVOSTA", 46, gradient=LOGO_GRADIENT, outline_width=5)
    draw_text(image, (320, 78), TAGLINE[language], 24 if language == "ja" else 22, fill="#fff6e0", outline_width=3,
              shadow=False)
    return image.convert("RGB")


def app_icon():
    """The window's icon: the slot's three reels, a seven on each, on the
    banner's violet in a rounded square with a gold rim, 256 x 256."""
    s = 256
    cv = Canvas(s, s)
    cv.rounded_rect(6, 10, s - 12, s - 14, 52)
    cv.fill("#1a1020", 0.4)
    cv.rounded_rect(6, 6, s - 12, s - 14, 52)
    cv.outlined(cv.linear(0, 6, 0, s - 8, [(0, "#6a3aa8"), (0.55, "#4a2a7a"), (1, "#22123e")]), 5)
    cv.rounded_rect(15, 15, s - 30, s - 32, 44)
    cv.stroke("#ffd447", 5)
    for x, y, r in ((44, 40, 8), (212, 40, 6), (44, 210, 6), (212, 210, 8)):
        cv.star(x, y, r, r * 0.4, 4)
        cv.fill("#fff6c0")
    # the reel window: three ivory reels in a gold frame, large enough to read at 32 x 32
    left, top, width, height = 30, 60, s - 60, 130
    reel = width / 3
    cv.rounded_rect(left - 6, top - 6, width + 12, height + 12, 14)
    cv.outlined(cv.linear(0, top, 0, top + height, [(0, "#fff2a8"), (0.5, "#ffc93a"), (1, "#d9921c")]), 4)
    c = cv.ctx
    for i in range(3):
        c.rectangle(left + i * reel, top, reel, height)
        cv.fill_with(cv.linear(0, top, 0, top + height,
                               [(0, "#cdbb9a"), (0.2, "#fffaf0"), (0.5, "#ffffff"), (0.8, "#fffaf0"), (1, "#cdbb9a")]))
    for i in (1, 2):
        c.rectangle(left + i * reel - 2.5, top, 5, height)
        cv.fill("#6a4326")
    c.rectangle(left, top, width, height)
    cv.stroke("#6a4326", 3)
    image = cv.image()
    seven = art_slot.mark(5, 120)
    for i in range(3):
        paste_centered(image, seven, left + (i + 0.5) * reel, top + height / 2, 0.82)
    return image
