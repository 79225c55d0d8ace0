"""Review pages: every picture and every sheet frame with its name, samples
of each bitmap font, and a battle screen put together from the pieces."""

import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

from . import manifest
from .canvas import FONT_BOLD

PAGE_W, PAGE_H = 2000, 2400
CELL = 200
LABEL = ImageFont.truetype(FONT_BOLD, 15)


def _pairs(text):
    return [int(float(v)) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def sheet_frames(hd, stem):
    root = ET.parse(os.path.join(hd, stem + ".plist")).getroot().find("dict")
    items = list(root)
    frames = dict(zip([k.text for k in items[::2]], items[1::2]))["frames"]
    texture = Image.open(os.path.join(hd, stem + ".png")).convert("RGBA")
    out = []
    kids = list(frames)
    for key, node in zip(kids[::2], kids[1::2]):
        f = dict(zip([k.text for k in list(node)[::2]], list(node)[1::2]))
        x, y, w, h = _pairs(f["frame"].text)
        sx, sy, _, _ = _pairs(f["sourceColorRect"].text)
        sw, sh = _pairs(f["sourceSize"].text)
        frame = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
        frame.paste(texture.crop((x, y, x + w, y + h)), (sx, sy))
        out.append((key.text, frame))
    return out


def bmfont_render(hd, font_file, text, scale=1.0):
    chars, pages, common = {}, {}, {}
    for line in open(os.path.join(hd, font_file), encoding="utf-8"):
        tag, _, rest = line.strip().partition(" ")
        attrs = {k: v.strip('"') for k, v in re.findall(r'(\w+)=("[^"]*"|\S+)', rest)}
        if tag == "char":
            chars[int(attrs["id"])] = {k: int(v) for k, v in attrs.items()}
        elif tag == "page":
            pages[int(attrs["id"])] = Image.open(os.path.join(hd, attrs["file"])).convert("RGBA")
        elif tag == "common":
            common = attrs
    line_h = int(common["lineHeight"])
    width = sum(chars.get(ord(c), {"xadvance": 0})["xadvance"] for c in text) + 20
    image = Image.new("RGBA", (max(width, 1), line_h + 10), (0, 0, 0, 0))
    x = 5
    for c in text:
        ch = chars.get(ord(c))
        if ch is None:
            continue
        if ch["width"]:
            glyph = pages[ch["page"]].crop((ch["x"], ch["y"], ch["x"] + ch["width"], ch["y"] + ch["height"]))
            image.alpha_composite(glyph, (x + ch["xoffset"], 5 + ch["yoffset"]))
        x += ch["xadvance"]
    if scale != 1.0:
        image = image.resize((int(image.width * scale), int(image.height * scale)), Image.LANCZOS)
    return image


def _checker(w, h, dark=False):
    image = Image.new("RGBA", (w, h), (40, 44, 60, 255) if dark else (205, 205, 210, 255))
    d = ImageDraw.Draw(image)
    step = 16
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle((x, y, x + step - 1, y + step - 1), fill=(50, 54, 72, 255) if dark else (230, 230, 235, 255))
    return image


def grid_pages(items, title, dark=False):
    pages = []
    cols = PAGE_W // CELL
    rows = (PAGE_H - 60) // (CELL + 24)
    per_page = cols * rows
    for start in range(0, len(items), per_page):
        page = _checker(PAGE_W, PAGE_H, dark)
        d = ImageDraw.Draw(page)
        d.text((20, 15), "%s (%d-%d of %d)" % (title, start + 1, min(start + per_page, len(items)), len(items)),
               font=ImageFont.truetype(FONT_BOLD, 28), fill=(255, 255, 255) if dark else (20, 20, 30))
        for i, (label, image) in enumerate(items[start:start + per_page]):
            cx, cy = (i % cols) * CELL, 60 + (i // cols) * (CELL + 24)
            thumb = image.copy()
            thumb.thumbnail((CELL - 10, CELL - 10), Image.LANCZOS)
            page.alpha_composite(thumb, (cx + (CELL - thumb.width) // 2, cy + (CELL - thumb.height) // 2))
            d.rectangle((cx + 2, cy + 2, cx + CELL - 3, cy + CELL - 3), outline=(120, 120, 140))
            d.text((cx + 4, cy + CELL + 2), "%s %dx%d" % (label, image.width, image.height), font=LABEL,
                   fill=(255, 255, 255) if dark else (10, 10, 20))
        pages.append(page)
    return pages


def battle_mock(hd):
    """A battle screen from the pieces, at the layout's positions."""
    def img(name):
        return Image.open(os.path.join(hd, name)).convert("RGBA")

    frames = {}
    for stem in ("SlotMark", "Player", "Character", manifest.enemy_sheet(0)):
        frames.update(dict(sheet_frames(hd, stem)))
    screen = img("Background_0.png")

    def put(image, x_pt, y_pt, anchor=(0.5, 0.5)):
        x = int(round(x_pt * 2 - image.width * anchor[0]))
        y = int(round((568 - y_pt) * 2 - image.height * (1 - anchor[1])))
        screen.alpha_composite(image, (x, y))

    put(img("Banner_En.png"), 0, 0, (0, 0))
    tex = img("SlotTexture.png")
    put(tex, tex.width / 4, 50 + tex.height / 4)
    area = img("Slot_Area.png")
    drum_x, drum_y = 40, 60
    put(area, drum_x + 120, drum_y + 85)
    for reel in range(3):
        for row, kind in enumerate((reel, 5 if reel == 1 else 3, 4 - reel)):
            put(frames["Slot_Mark_%d.png" % kind], drum_x + reel * 80 + 40, drum_y + row * 50 + 25 + 10)
        for i in range(21):
            small = img("SlotMarkSmall_%d.png" % (i % 6)).resize((14, 14), Image.LANCZOS)
            put(small, drum_x + reel * 80 + 3.6, drum_y + 10 + i * 150 / 21 + 3.6)
        put(img("Slot_Bar_1.png"), drum_x + reel * 80 + 40, drum_y + 165)
        put(img("Slot_Bar_0.png"), drum_x + reel * 80 + 40, drum_y + 5)
    for y in (55, 95, 145, 195, 235):
        put(img("SlotLamp.png"), 320 * 0.035, y)
        put(img("SlotLamp.png"), 320 * 0.967, y)
    put(img("Slot_Align_Straight.png"), 160, 145)
    put(img("MeterFrame_1.png"), 160, 250)
    put(img("MeterMax_1.png"), 160, 250)
    put(bmfont_render(hd, "LevelUp.fnt", "HP", 0.8), 160 - 140 * 0.9, 248)
    put(bmfont_render(hd, "LevelUp.fnt", "48/60", 0.8), 160 + 110, 248)
    bar = img("Box_SlotMarkBar.png")
    put(bar, 160, 280)
    bw = bar.width / 2
    for i in range(6):
        x0 = 160 - bw / 2
        put(img("SlotMarkFrame_%d.png" % i), x0 + 18 + i * bw / 6, 280)
        put(frames["Slot_Mark_%d.png" % i].resize((45, 45), Image.LANCZOS), x0 + 18 + i * bw / 6, 280 + 0.1 * 44)
        put(img("SlotMarkSmall_%d.png" % i), x0 + i * bw / 6 + 0.33 * 32 + 18, 280 + 0.3 * 44)
        if i < 5:
            put(bmfont_render(hd, "LevelUp_En.fnt", "Lv.%d" % (i + 1), 0.6), x0 + 18 + i * bw / 6, 280 - 0.3 * 44)
    for i, t in enumerate((0, 1, 0)):
        e = frames[manifest.enemy_frame(0, t)]
        put(e, 320 / 4 * (i + 1), 568 * 0.73)
        put(img("MeterFrame_0.png"), 320 / 4 * (i + 1), 568 * 0.73 + e.height / 2 * 0.6)
        put(img("MeterMax_0.png"), 320 / 4 * (i + 1), 568 * 0.73 + e.height / 2 * 0.6)
    put(img("Icon_Target.png"), 80, 568 * 0.73)
    put(frames["Player_0_1_3.png"], 160, 568 * 0.585)
    for x, v in zip((0.35, 0.65, 0.2, 0.8), range(4)):
        put(frames["Character_%d_1_3.png" % v], 320 * x, 568 * 0.585)
        put(bmfont_render(hd, "LevelUp.fnt", "Lv.1", 0.6), 320 * x, 568 * 0.585 - 48 * 0.1 - 20)
    stage_bar = img("Box_StageBar.png")
    put(stage_bar, 320 * 0.42, 568 - stage_bar.height / 2 * 0.65)
    sy = 568 - stage_bar.height / 2 * 0.65
    put(bmfont_render(hd, "LevelUp_En.fnt", "STAGE 1-1", 0.9), 320 * 0.42 - 134 + 40, sy)
    put(bmfont_render(hd, "LevelUp_En.fnt", "BATTLE 1/3", 0.9), 320 * 0.42 - 134 + 130, sy)
    put(img("Icon_Gold.png"), 320 * 0.42 + 134 - 14, sy)
    put(bmfont_render(hd, "LevelUp_En.fnt", "120", 0.9), 320 * 0.42 + 134 - 45, sy)
    menu = img("Icon_Menu.png")
    put(menu, 320 - menu.width / 4, 568 - menu.height / 4)
    return screen.convert("RGB")


def font_page(hd):
    page = _checker(PAGE_W, 1200, dark=True)
    y = 20
    samples = [
        ("LevelUp.fnt", "Stage1. Greenwood Meadow   Level 1 -> 2   100％ -> 102％"),
        ("LevelUp.fnt", "ステージクリア！ ジュエル3個と5000ゴールドをプレゼント！"),
        ("LevelUp.fnt", "魔女の庭 夜の玉座 キングスライム ゼド 回復 魔法"),
        ("LevelUp_En.fnt", "STAGE 12-5  BATTLE 3/5  Level 27  Lv.9  1234567890"),
        ("Eisu.fnt", "0123456789 ABCDEFGHIJ abcdefghij"),
        ("Yelow_Eisu.fnt", "LEVEL UP!   レベルアップ！"),
    ]
    d = ImageDraw.Draw(page)
    for font_file, text in samples:
        d.text((20, y), font_file, font=LABEL, fill=(255, 255, 255))
        image = bmfont_render(hd, font_file, text, 1.5 if font_file == "Eisu.fnt" else 1.0)
        page.alpha_composite(image, (20, y + 20))
        y += image.height + 50
    return page


def main(repo_root, out_dir):
    hd = os.path.join(repo_root, "Resources", "HD")
    os.makedirs(out_dir, exist_ok=True)
    sheet_stems = set(manifest.SHEETS)
    font_pages = set()
    for name in os.listdir(hd):
        if name.endswith(".fnt"):
            font_pages |= set(re.findall(r'file="([^"]+)"', open(os.path.join(hd, name), encoding="utf-8").read()))
    pictures = [(n, Image.open(os.path.join(hd, n)).convert("RGBA")) for n in sorted(os.listdir(hd))
                if n.endswith(".png") and n[:-4] not in sheet_stems and n not in font_pages]
    written = []

    def save(pages, stem):
        for i, page in enumerate(pages):
            p = os.path.join(out_dir, "%s_%d.png" % (stem, i + 1))
            page.convert("RGB").save(p)
            written.append(p)

    save(grid_pages(pictures, "Pictures"), "pictures")
    figures = sheet_frames(hd, "SlotMark") + sheet_frames(hd, "Player") + sheet_frames(hd, "Character")
    save(grid_pages(figures, "Marks and figures"), "figures")
    monsters = []
    for stem in manifest.ENEMY_SHEETS:
        monsters += sheet_frames(hd, stem)
    save(grid_pages(monsters, "Monsters"), "monsters")
    effects = []
    for stem, _, _ in manifest.EFFECT_SHEETS:
        effects += sheet_frames(hd, stem)
    save(grid_pages(effects, "Effects", dark=True), "effects")
    save([font_page(hd)], "fonts")
    save([battle_mock(hd)], "battle_mock")
    for p in written:
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
