"""One contact sheet of a folder's screenshots: half size, five a row, each named."""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

COLUMNS = 5
THUMB = (320, 568)
CAPTION = 22
GAP = 8


def main(folder, sheet_path, title):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    rows = max(1, (len(names) + COLUMNS - 1) // COLUMNS)
    cell_w, cell_h = THUMB[0] + GAP, THUMB[1] + CAPTION + GAP
    sheet = Image.new("RGB", (COLUMNS * cell_w + GAP, rows * cell_h + GAP + CAPTION), "#202020")
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.load_default()
    draw.text((GAP, 4), "Kavosta screens (%s): %d shots" % (title, len(names)), fill="#ffffff", font=font)
    for i, name in enumerate(names):
        x = GAP + (i % COLUMNS) * cell_w
        y = GAP + CAPTION + (i // COLUMNS) * cell_h
        with Image.open(os.path.join(folder, name)) as shot:
            sheet.paste(shot.convert("RGB").resize(THUMB, Image.LANCZOS), (x, y + CAPTION))
        draw.text((x, y + 4), name[:-4], fill="#ffffff", font=font)
    sheet.save(sheet_path, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
