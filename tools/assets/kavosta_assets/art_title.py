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
