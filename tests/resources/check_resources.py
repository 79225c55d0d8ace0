#!/usr/bin/python3
"""Checks Resources/HD against what the game loads by name.

Usage: /usr/bin/python3 tests/resources/check_resources.py <repo-root>
Prints each problem, then "N passed, M failed"; exits non-zero on a failure.
"""

import json
import os
import re
import sqlite3
import struct
import sys
import wave
import xml.etree.ElementTree as ET

from PIL import Image

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
HD = os.path.join(ROOT, "Resources", "HD")
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
from kavosta_assets import manifest  # noqa: E402


class Checks:
    def __init__(self):
        self.passed = 0
        self.problems = []

    def check(self, ok, problem):
        if ok:
            self.passed += 1
        else:
            self.problems.append(problem)
        return ok


checks = Checks()
check = checks.check


def path(name):
    return os.path.join(HD, name)


def read_text(name):
    with open(path(name), "rb") as f:
        return f.read().decode("utf-8")


# text tables: the game's line rules -----------------------------------------

def parse_text_table(content):
    table = {}
    skipped_entries = []
    for line in content.split("\n"):
        if "/*" in line or "//" in line or "*/" in line:
            if "=" in line and line.lstrip().startswith('"'):
                skipped_entries.append(line)
            continue
        if "=" not in line:
            continue
        key_part, text = line.split("=", 1)
        key = key_part[:-1].strip(" \t").strip('"')
        text = text.strip(" \t").lstrip('"').rstrip(";").rstrip('"')
        text = text.replace("\\n", "\n")
        if key not in table:
            table[key] = text
    return table, skipped_entries


def check_text_tables():
    tables = {}
    for name in manifest.TEXT_TABLES:
        if not os.path.exists(path(name)):
            continue
        content = read_text(name)
        table, skipped = parse_text_table(content)
        tables[name] = table
        check(not skipped, "%s: entry lines skipped as comments: %s" % (name, skipped[:3]))
        missing = [k for k in manifest.TEXT_KEYS if k not in table]
        check(not missing, "%s: missing keys %s" % (name, missing))
        empty = [k for k in manifest.TEXT_KEYS if k in table and not table[k].strip()]
        check(not empty, "%s: empty texts %s" % (name, empty))
        entry = re.compile(r'^"[A-Z_]+" = ".*";$')
        bad = [l for l in content.split("\n") if l and not entry.match(l)]
        check(not bad, "%s: lines not in the entry form: %s" % (name, bad[:3]))
        check("\r" not in content, "%s: carriage returns would become part of texts" % name)
    return tables


# master data ------------------------------------------------------------------

def csv_rows(name):
    content = read_text(name)
    kinds = manifest.CSV_FILES[name]
    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    rows = []
    for n, line in enumerate(lines, start=1):
        fields = line.split(",")
        ok = check(line != "" and all(fields) and len(fields) == 1 + len(kinds),
                   "%s line %d: empty field or %d fields instead of %d: %r" % (name, n, len(fields), 1 + len(kinds), line))
        if not ok:
            continue
        row = []
        for kind, field in zip(kinds, fields[1:]):
            if kind == "i":
                if not check(re.fullmatch(r"-?\d+", field) is not None, "%s line %d: %r is no integer" % (name, n, field)):
                    break
                row.append(int(field))
            else:
                row.append(field)
        else:
            rows.append(row)
    return rows


# Two kinds of step may be larger. The tutorial's purse of 5000 gold comes between stages 1-1
# and 1-2: it lifts a new player from level 1 to about level 4 in every symbol, so 1-2 may ask
# this much more than 1-1. And the first stages of areas 2 to 5 may ask up to 4x the boss
# stage before them: early levels are cheap, and a player grows faster from one early area to
# the next than the ramp inside an area (the same in every area) climbs.
PURSE_STEP_MAX = 16.0
LEAD_STEP_MAX = 4.0
LEAD_STEPS = {("%d-5" % area, "%d-1" % (area + 1)) for area in range(1, 5)}


def check_stage_steps(stages, waves, enemies):
    """No stage, in playing order, asks more than twice or under half of the one before. What a
    stage asks is the sum over its waves of their total hit points times their total attack:
    the blows the party weathers while it wears the waves down."""
    stats = {(r[2], r[3]): (r[4], r[5]) for r in enemies}
    demands = []
    for area, stage, count, *_rest in sorted(stages):
        demand = 0
        for wave in range(count):
            types = [r[2] for r in waves if (r[0], r[1]) == (stage, wave)]
            hp = sum(stats.get((t, area), (0, 0))[0] for t in types)
            atk = sum(stats.get((t, area), (0, 0))[1] for t in types)
            demand += hp * atk
        demands.append(("%d-%d" % (area + 1, stage + 1), demand))
    for (before, d0), (name, d1) in zip(demands, demands[1:]):
        high = 2.0
        if (before, name) == ("1-1", "1-2"):
            high = PURSE_STEP_MAX
        elif (before, name) in LEAD_STEPS:
            high = LEAD_STEP_MAX
        check(d0 > 0 and 0.5 <= d1 / d0 <= high,
              "StageData: stage %s asks %.2fx of %s (hit points times attack, wave by wave), "
              "outside 0.5x to %gx" % (name, d1 / d0 if d0 else float("inf"), before, high))


def check_master_data():
    data = {name: csv_rows(name) for name in manifest.CSV_FILES if os.path.exists(path(name))}
    if len(data) < len(manifest.CSV_FILES):
        return data
    areas = data["AreaData.csv"]
    check(sorted(r[0] for r in areas) == list(range(manifest.AREAS)), "AreaData: areas are not 0..19 once each")
    check(all(r[3] == 0 and r[4] == 0 for r in areas), "AreaData: every area must start locked and uncleared")
    check(all(r[1] and r[2] for r in areas), "AreaData: names missing")

    stages = data["StageData.csv"]
    keys = sorted((r[0], r[1]) for r in stages)
    check(keys == [(a, s) for a in range(manifest.AREAS) for s in range(manifest.STAGES_PER_AREA)],
          "StageData: not one row per area and stage")
    check(all(r[2] >= 1 and r[3] > 0 and r[4] > 0 for r in stages), "StageData: waves, exp and gold must be positive")
    check(all(r[5] == 0 and r[6] == 0 for r in stages), "StageData: every stage must start locked and uncleared")

    waves = data["WaveData.csv"]
    wave_keys = {(r[0], r[1]) for r in waves}
    needed = {(s, w) for (_, s, count, *_rest) in stages for w in range(count)}
    check(needed <= wave_keys, "WaveData: no rows for %s" % sorted(needed - wave_keys)[:5])
    counts = {}
    for s, w in wave_keys:
        counts[(s, w)] = sum(1 for r in waves if (r[0], r[1]) == (s, w))
    check(all(1 <= c <= 3 for c in counts.values()), "WaveData: a wave must hold 1 to 3 enemies")

    enemies = data["EnemyData.csv"]
    enemy_keys = {(r[2], r[3]) for r in enemies}
    wanted = {(t, a) for t in {r[2] for r in waves} for a in range(manifest.AREAS)}
    wanted |= {(manifest.ENDLESS_ENEMY_TYPE, a) for a in range(manifest.AREAS)}
    check(wanted <= enemy_keys, "EnemyData: no row for (type, area) %s" % sorted(wanted - enemy_keys)[:5])
    check(all(r[4] > 0 and r[5] > 0 for r in enemies), "EnemyData: hp and atack must be positive")
    for area in range(1, manifest.AREAS):
        prev = [r for r in enemies if r[3] == area - 1 and r[2] == 0]
        cur = [r for r in enemies if r[3] == area and r[2] == 0]
        if prev and cur:
            check(cur[0][4] > prev[0][4] and cur[0][5] > prev[0][5], "EnemyData: area %d is not harder than %d" % (area, area - 1))

    check_stage_steps(stages, waves, enemies)

    party = data["PartyData.csv"]
    check([r[4] for r in party] == [0, 1, 2, 3], "PartyData: row i must have ability type i, four rows")
    check(all(r[5] == 0 for r in party), "PartyData: every member must start at level 0")
    return data


def check_seed_script():
    if not os.path.exists(path(manifest.SEED_SCRIPT)):
        return
    db = sqlite3.connect(":memory:")
    db.execute("create table PlayerParameter ( id integer primary key autoincrement, "
               "name nvarchar(32), value INTEGER DEFAULT 0 )")
    lines = read_text(manifest.SEED_SCRIPT).split("\n")
    statements = [l for l in lines if ";" in l]
    for _ in range(3):  # the game runs it after every table's creation
        for line in statements:
            try:
                db.executescript(line)
            except sqlite3.Error:
                pass
    rows = dict(db.execute("select name, value from PlayerParameter").fetchall())
    count = db.execute("select count(*) from PlayerParameter").fetchone()[0]
    check(count == 17 and sorted(rows) == sorted(manifest.PLAYER_PARAMETERS),
          "default.sql: %d rows, keys %s" % (count, sorted(rows)))
    check(all(re.search(r"VALUES \(\d+,", l) for l in statements), "default.sql: every insert needs an explicit id")
    check(rows.get("Heart") == 5, "default.sql: Heart must start at 5")
    check(all(rows.get(k) == 0 for k in ("RecoverTime", "PushPresent", "Invitation", "AppBGTime")),
          "default.sql: RecoverTime, PushPresent, Invitation and AppBGTime must start at 0")
    check(rows.get("BGM") in (0, 1) and rows.get("SE") in (0, 1) and 0 <= rows.get("PlayerColor", -1) <= 5,
          "default.sql: BGM, SE or PlayerColor out of range")
    check(all(rows.get(k) == 0 for k in ("Level", "Exp", "WeakAtackLevel", "NormalAtackLevel", "StrongAtackLevel",
                                         "HPCureLevel", "GetGoldLevel")), "default.sql: levels must start at 0")


def check_config():
    if not os.path.exists(path(manifest.CONFIG_FILE)):
        return
    try:
        config = json.loads(read_text(manifest.CONFIG_FILE))
    except ValueError as e:
        check(False, "config.json does not parse: %s" % e)
        return
    check(all(k in config for k in manifest.CONFIG_KEYS), "config.json: missing %s"
          % [k for k in manifest.CONFIG_KEYS if k not in config])
    check(config.get("serverBaseUrl") == "", "config.json: the server base URL must be empty (offline)")


# pictures and sheets ------------------------------------------------------------

def load_png(name):
    try:
        with Image.open(path(name)) as im:
            im.load()
            return im.copy()
    except Exception as e:  # any decoding failure is the finding
        checks.problems.append("%s does not decode: %s" % (name, e))
        return None


def parse_pair(text):
    return [int(float(v)) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def parse_plist(name):
    root = ET.parse(path(name)).getroot()
    top = root.find("dict")

    def as_dict(node):
        out = {}
        children = list(node)
        for k, v in zip(children[::2], children[1::2]):
            if v.tag == "dict":
                out[k.text] = as_dict(v)
            elif v.tag in ("true", "false"):
                out[k.text] = v.tag == "true"
            else:
                out[k.text] = v.text
        return out

    return as_dict(top)


def check_sheet(stem, required_frames, exact=False):
    plist = stem + ".plist"
    if not os.path.exists(path(plist)):
        return {}
    try:
        data = parse_plist(plist)
    except ET.ParseError as e:
        check(False, "%s does not parse: %s" % (plist, e))
        return {}
    meta = data.get("metadata", {})
    frames = data.get("frames", {})
    check(meta.get("format") == "2", "%s: metadata format is not 2" % plist)
    texture_name = meta.get("textureFileName", "")
    texture = load_png(texture_name) if os.path.exists(path(texture_name)) else None
    if not check(texture is not None, "%s: texture %r missing" % (plist, texture_name)):
        return frames
    check(parse_pair(meta.get("size", "")) == list(texture.size), "%s: metadata size differs from the texture" % plist)
    outside = []
    for fname, f in frames.items():
        x, y, w, h = parse_pair(f.get("frame", ""))
        if f.get("rotated"):
            w, h = h, w
        sw, sh = parse_pair(f.get("sourceSize", ""))
        if x < 0 or y < 0 or x + w > texture.width or y + h > texture.height or w > sw and not f.get("rotated"):
            outside.append(fname)
    check(not outside, "%s: frames outside the texture: %s" % (plist, outside[:5]))
    missing = [n for n in required_frames if n not in frames]
    check(not missing, "%s: missing frames %s" % (plist, missing[:5]))
    if exact:
        extra = sorted(set(frames) - set(required_frames))
        check(not extra, "%s: unexpected frames %s" % (plist, extra[:5]))
    return frames


def frame_size(frames, name):
    return parse_pair(frames[name]["sourceSize"]) if name in frames else None


def check_pictures(frames_by_sheet):
    sizes = {}
    for name in sorted(os.listdir(HD)):
        if name.endswith(".png"):
            im = load_png(name)
            if check(im is not None and im.width > 0, "%s is empty" % name):
                sizes[name] = im.size
    for name, size in manifest.PICTURES.items():
        if size is not None and name in sizes:
            check(sizes[name] == tuple(size), "%s is %s pixels, the layout needs %s" % (name, sizes[name], size))
    layout = [
        ("Box_MessageBtn.png", lambda s: s[1] <= 100, "at most 50 points high (rows stand 50 apart)"),
        ("Box_PartyBtn.png", lambda s: s[1] <= 198, "at most 99 points high (four rows)"),
        ("Box_PlayerState.png", lambda s: 120 <= s[1] <= 160 and s[0] <= 640, "about 70 points high"),
        ("Box_StageBtn.png", lambda s: s[0] <= 640, "no wider than the window"),
    ]
    for name, rule, text in layout:
        if name in sizes:
            check(rule(sizes[name]), "%s (%s pixels) must be %s" % (name, sizes[name], text))
    if "Slot_Area.png" in sizes and "Slot_Bar_0.png" in sizes:
        check(abs(sizes["Slot_Bar_0.png"][0] * 3 - sizes["Slot_Area.png"][0]) <= 3,
              "Slot_Bar_0.png must be one reel (a third of Slot_Area.png) wide")
    marks = frames_by_sheet.get("SlotMark", {})
    check(all(frame_size(marks, n) == [100, 100] for n in manifest.slot_mark_frames()),
          "slot marks must be 50 x 50 points")
    if "Slot_Area.png" in sizes:
        check(sizes["Slot_Area.png"][1] == 3 * 100, "Slot_Area.png must be three marks high")
    for sheet, names in (("Player", manifest.player_frames()), ("Character", manifest.character_frames())):
        frames = frames_by_sheet.get(sheet, {})
        wide = [n for n in names if n in frames and frame_size(frames, n)[0] > 96]
        check(not wide, "%s frames wider than 48 points: %s" % (sheet, wide[:3]))
    enemies = frames_by_sheet.get("Enemy", {})
    odd = [n for n in enemies if not 120 <= frame_size(enemies, n)[0] <= 220]
    check(not odd, "enemy frames outside 60..110 points wide: %s" % odd[:3])


# fonts ---------------------------------------------------------------------------

def parse_fnt(name):
    info = {"pages": {}, "chars": {}}
    for line in read_text(name).split("\n"):
        tag, _, rest = line.partition(" ")
        attrs = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', rest))
        attrs = {k: v.strip('"') for k, v in attrs.items()}
        if tag == "common":
            info["common"] = attrs
        elif tag == "page":
            info["pages"][int(attrs["id"])] = attrs["file"]
        elif tag == "char":
            info["chars"][int(attrs["id"])] = {k: int(v) for k, v in attrs.items()}
    return info


def check_fonts(tables, data):
    csv_texts = []
    for name, kinds in manifest.CSV_FILES.items():
        for row in data.get(name, []):
            csv_texts += [v for kind, v in zip(kinds, row) if kind == "t"]
    for font_name in manifest.FONTS:
        if not os.path.exists(path(font_name)):
            continue
        info = parse_fnt(font_name)
        common = info.get("common", {})
        check(int(common.get("pages", 0)) == len(info["pages"]) > 0, "%s: page count does not match" % font_name)
        pages = {}
        for pid, fname in info["pages"].items():
            if check(os.path.exists(path(fname)), "%s: page %s missing" % (font_name, fname)):
                pages[pid] = load_png(fname)
        outside = []
        for cid, ch in info["chars"].items():
            page = pages.get(ch.get("page", 0))
            if page is None or ch["x"] + ch["width"] > page.width or ch["y"] + ch["height"] > page.height:
                outside.append(chr(cid))
        check(not outside, "%s: glyphs outside their page: %s" % (font_name, "".join(outside[:10])))
        need = manifest.font_characters(font_name, tables, csv_texts)
        missing = sorted(c for c in need if ord(c) not in info["chars"])
        check(not missing, "%s: lacks characters %r" % (font_name, "".join(missing[:40])))
    check_text_fonts(tables)
    check(os.path.exists(path(manifest.FALLBACK_FONT)), "%s missing" % manifest.FALLBACK_FONT)


LABEL_DEFAULT_FONT = "LevelUp.fnt"


def text_fonts():
    """key -> fonts its labels use, read from the game's sources: a statement naming a
    text key and a font draws that key in that font; keys shown without a font named
    beside them go through the game's own labels, which use LevelUp.fnt."""
    fonts = {}
    classes = os.path.join(ROOT, "Classes")
    for folder, _, files in os.walk(classes):
        for file_name in files:
            if not file_name.endswith(".cpp"):
                continue
            with open(os.path.join(folder, file_name), encoding="utf-8") as f:
                source = f.read()
            for statement in source.split(";"):
                keys = re.findall(r'LocalizedString\(\s*"(\w+)"', statement)
                named = re.findall(r'"(\w+\.fnt)"', statement)
                for key in keys:
                    fonts.setdefault(key, set()).update(named)
    return fonts


def check_text_fonts(tables):
    """Every string of every text table draws in the font its labels use."""
    glyphs = {}
    fonts = text_fonts()
    for table_name, table in sorted(tables.items()):
        for key, text in sorted(table.items()):
            for font_name in sorted(fonts.get(key) or {LABEL_DEFAULT_FONT}):
                if font_name not in glyphs:
                    glyphs[font_name] = set(parse_fnt(font_name)["chars"]) if os.path.exists(path(font_name)) else set()
                lacking = sorted(set(c for c in text if c not in "\n\r" and ord(c) not in glyphs[font_name]))
                check(not lacking, "%s %s: %s cannot draw %r" % (table_name, key, font_name, "".join(lacking)))


# sounds --------------------------------------------------------------------------

MP3_BITRATES = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]


def mp3_seconds(data):
    i = 0
    if data[:3] == b"ID3":
        size = data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9]
        i = 10 + size
    frames = 0
    while i + 4 <= len(data):
        h = struct.unpack(">I", data[i:i + 4])[0]
        if h >> 21 != 0x7FF or (h >> 19) & 3 != 3 or (h >> 17) & 3 != 1:
            return None
        rate = [44100, 48000, 32000, 0][(h >> 10) & 3]
        bitrate = MP3_BITRATES[(h >> 12) & 15] * 1000
        if not rate or not bitrate:
            return None
        i += 144 * bitrate // rate + ((h >> 9) & 1)
        frames += 1
    return frames * 1152 / 44100.0


def check_sounds():
    for name in manifest.SOUND_EFFECTS:
        if not os.path.exists(path(name)):
            continue
        try:
            with wave.open(path(name)) as w:
                ok = w.getframerate() == 44100 and w.getsampwidth() == 2
                frames = w.readframes(w.getnframes())
                seconds = w.getnframes() / float(w.getframerate())
        except (wave.Error, EOFError) as e:
            check(False, "%s does not parse: %s" % (name, e))
            continue
        samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
        peak = max(abs(s) for s in samples) if samples else 0
        check(ok and 0.03 <= seconds <= 3.0, "%s: not a short 44.1 kHz 16-bit effect (%.2f s)" % (name, seconds))
        check(0 < peak < 32767, "%s: silent or clipping (peak %d)" % (name, peak))
    for name in manifest.MUSIC:
        if not os.path.exists(path(name)):
            continue
        with open(path(name), "rb") as f:
            seconds = mp3_seconds(f.read())
        low, high = manifest.MUSIC_SECONDS
        check(seconds is not None and low <= seconds <= high + 0.5,
              "%s: not an MP3 loop of %d-%d s (%s)" % (name, low, high, seconds))


def main():
    if not check(os.path.isdir(HD), "no folder %s" % HD):
        return finish()
    for name in manifest.required_files():
        check(os.path.exists(path(name)), "missing %s" % name)
    tables = check_text_tables()
    data = check_master_data()
    check_seed_script()
    check_config()
    frames = {
        "SlotMark": check_sheet("SlotMark", manifest.slot_mark_frames()),
        "Player": check_sheet("Player", manifest.player_frames()),
        "Character": check_sheet("Character", manifest.character_frames()),
        "Enemy": {},
    }
    # the game loads a monster's frame from its own area's sheet
    enemy_rows = data.get("EnemyData.csv", [])
    for area in range(manifest.AREAS):
        needed = [manifest.enemy_frame(r[3], r[2]) for r in enemy_rows if r[3] == area]
        frames["Enemy"].update(check_sheet(manifest.enemy_sheet(area), needed))
    for stem, count, _ in manifest.EFFECT_SHEETS:
        check_sheet(stem, manifest.effect_frames(stem, count), exact=True)
    check_pictures(frames)
    check_fonts(tables, data)
    check_sounds()
    total = sum(os.path.getsize(path(n)) for n in os.listdir(HD))
    check(total < manifest.RESOURCE_BUDGET_BYTES, "Resources/HD is %.1f MB, over the 60 MB budget" % (total / 1e6))
    return finish()


def finish():
    for problem in checks.problems:
        print("FAIL: " + problem)
    print("%d passed, %d failed" % (checks.passed, len(checks.problems)))
    return 1 if checks.problems else 0


if __name__ == "__main__":
    sys.exit(main())
