"""Sprite sheets: trim, pack, and write the texture and its property list."""

import io
from xml.sax.saxutils import escape

from PIL import Image

PADDING = 2
MAX_SIZE = 2048


def save_png(image, path):
    """PNG bytes that depend on the pixels alone (no time or text chunks)."""
    if image.mode == "RGBA" and image.getchannel("A").getextrema() == (255, 255):
        image = image.convert("RGB")
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


def trim(image):
    """The smallest box holding every visible pixel, grown by a pixel where
    needed so that the frame's offset from the picture centre is whole."""
    box = image.getchannel("A").getbbox()
    if box is None:
        box = (0, 0, min(2, image.width), min(2, image.height))
    x0, y0, x1, y1 = box
    if (image.width - (x1 - x0)) % 2:
        if x1 < image.width:
            x1 += 1
        else:
            x0 -= 1
    if (image.height - (y1 - y0)) % 2:
        if y1 < image.height:
            y1 += 1
        else:
            y0 -= 1
    return x0, y0, x1, y1


class Skyline:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.segments = [(0, 0, width)]

    def place(self, w, h):
        best = None
        for i, (x, _, _) in enumerate(self.segments):
            if x + w > self.width:
                break
            top = 0
            covered = 0
            j = i
            while covered < w:
                sx, sy, sw = self.segments[j]
                top = max(top, sy)
                covered = sx + sw - x
                j += 1
            if top + h > self.height:
                continue
            if best is None or (top, x) < (best[1], best[0]):
                best = (x, top)
        if best is None:
            return None
        x, y = best
        self._raise(x, y + h, w)
        return best

    def _raise(self, x, y, w):
        new = []
        for sx, sy, sw in self.segments:
            end = sx + sw
            if end <= x or sx >= x + w:
                new.append((sx, sy, sw))
                continue
            if sx < x:
                new.append((sx, sy, x - sx))
            if end > x + w:
                new.append((x + w, sy, end - (x + w)))
        new.append((x, y, w))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                px, py, pw = merged[-1]
                merged[-1] = (px, py, pw + seg[2])
            else:
                merged.append(seg)
        self.segments = merged


def _pack(sizes, width, height):
    sky = Skyline(width, height)
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i]
        spot = sky.place(w + PADDING, h + PADDING)
        if spot is None:
            return None
        places[i] = spot
    return places


def pack(sizes):
    """Positions for boxes of the given sizes in the smallest power-of-two
    texture that holds them."""
    candidates = sorted(
        ((w, h) for w in (64, 128, 256, 512, 1024, 2048) for h in (64, 128, 256, 512, 1024, 2048)),
        key=lambda s: (s[0] * s[1], abs(s[0] - s[1]), s),
    )
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    for width, height in candidates:
        if width * height < area:
            continue
        if any(w + PADDING > width or h + PADDING > height for w, h in sizes):
            continue
        places = _pack(sizes, width, height)
        if places is not None:
            return (width, height), places
    raise ValueError("frames do not fit in a %d texture" % MAX_SIZE)


def build_sheet(frames):
    """frames: ordered list of (name, RGBA image). Returns (texture, entries)."""
    trimmed = []
    for name, image in frames:
        box = trim(image)
        trimmed.append((name, image, box, image.crop(box)))
    size, places = pack([(c.width, c.height) for _, _, _, c in trimmed])
    texture = Image.new("RGBA", size, (0, 0, 0, 0))
    entries = []
    for (name, image, box, cropped), (x, y) in zip(trimmed, places):
        px, py = x + PADDING // 2, y + PADDING // 2
        texture.paste(cropped, (px, py))
        w, h = cropped.size
        ox = (box[0] + w / 2) - image.width / 2
        oy = image.height / 2 - (box[1] + h / 2)
        entries.append({
            "name": name,
            "frame": (px, py, w, h),
            "offset": (int(ox), int(oy)),
            "source_color_rect": (box[0], box[1], w, h),
            "source_size": image.size,
        })
    return texture, entries


def plist_text(texture_name, texture_size, entries):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
           "    <key>frames</key>", "    <dict>"]
    for e in entries:
        x, y, w, h = e["frame"]
        sx, sy, _, _ = e["source_color_rect"]
        out += [
            "        <key>%s</key>" % escape(e["name"]),
            "        <dict>",
            "            <key>frame</key>",
            "            <string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "            <key>offset</key>",
            "            <string>{%d,%d}</string>" % e["offset"],
            "            <key>rotated</key>",
            "            <false/>",
            "            <key>sourceColorRect</key>",
            "            <string>{{%d,%d},{%d,%d}}</string>" % (sx, sy, w, h),
            "            <key>sourceSize</key>",
            "            <string>{%d,%d}</string>" % e["source_size"],
            "        </dict>",
        ]
    out += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key>",
        "        <integer>2</integer>",
        "        <key>size</key>",
        "        <string>{%d,%d}</string>" % texture_size,
        "        <key>textureFileName</key>",
        "        <string>%s</string>" % escape(texture_name),
        "    </dict>",
        "</dict>",
        "</plist>",
    ]
    return "\n".join(out) + "\n"


def write_sheet(out_dir, stem, frames):
    import os
    texture, entries = build_sheet(frames)
    save_png(texture, os.path.join(out_dir, stem + ".png"))
    with open(os.path.join(out_dir, stem + ".plist"), "w", encoding="utf-8") as f:
        f.write(plist_text(stem + ".png", texture.size, entries))
    return texture.size
