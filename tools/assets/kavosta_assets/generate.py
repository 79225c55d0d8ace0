"""Writes every file of Resources/HD from scratch.

Each job draws or synthesises a group of files with fixed seeds, so two runs
give the same bytes. Jobs run in parallel; the result replaces the folder.
"""

import multiprocessing
import os
import shutil
import sys
import time

from . import (art_effects, art_figures, art_monsters, art_scenes, art_slot, art_title, art_ui, atlas, audio,
               bmfont, fallback_font, manifest, masterdata, seed, texts)


def _save(out, name, image):
    atlas.save_png(image, os.path.join(out, name))
    return name


def _write_text(out, name, content):
    with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
    return name


def job_texts(out):
    return [_write_text(out, name, texts.render(name)) for name in manifest.TEXT_TABLES]


def job_data(out):
    names = [_write_text(out, name, content) for name, content in masterdata.csv_files().items()]
    names.append(_write_text(out, manifest.SEED_SCRIPT, seed.default_sql()))
    names.append(_write_text(out, manifest.CONFIG_FILE, seed.config_json()))
    return names


def font_character_sets():
    tables = {name: {k: texts.runtime_text(v) for k, v in texts.table(name)} for name in manifest.TEXT_TABLES}
    csv_texts = []
    for content in masterdata.csv_files().values():
        for line in content.splitlines():
            csv_texts += [f for f in line.split(",")[1:] if f and not f.lstrip("-").isdigit()]
    return {name: manifest.font_characters(name, tables, csv_texts) for name in manifest.FONTS}


def job_fonts(out):
    names = []
    for font_name, chars in font_character_sets().items():
        stem = font_name[: -len(".fnt")]
        pages = bmfont.build(out, stem, chars)
        names += [font_name] + pages
    return names


def job_fallback_font(out):
    return fallback_font.build(out, manifest.FALLBACK_FONT)


def job_slot(out):
    names = [_save(out, "SlotMarkSmall_%d.png" % k, art_slot.small_mark(k)) for k in range(6)]
    names += [_save(out, "SlotMarkFrame_%d.png" % k, art_slot.mark_frame(k)) for k in range(6)]
    pictures = {
        "Box_SlotMarkBar.png": art_slot.mark_bar,
        "Slot_Area.png": art_slot.slot_area,
        "Slot_Bar_0.png": lambda: art_slot.slot_bar(False),
        "Slot_Bar_1.png": lambda: art_slot.slot_bar(True),
        "Slot_CurrentMark.png": art_slot.current_mark,
        "SlotLamp.png": art_slot.slot_lamp,
        "SlotTexture.png": art_slot.slot_texture,
        "Slot_Align_Straight.png": art_slot.align_straight,
        "Slot_Align_Slant.png": art_slot.align_slant,
    }
    names += [_save(out, name, draw()) for name, draw in pictures.items()]
    atlas.write_sheet(out, "SlotMark", [(f, art_slot.mark(k)) for k, f in enumerate(manifest.slot_mark_frames())])
    return names + ["SlotMark.plist", "SlotMark.png"]


UI_PICTURES = {
    "AlertView.png": art_ui.alert_view,
    "AlertViewBtn.png": art_ui.alert_button,
    "AlertViewBtn_Cancel.png": art_ui.alert_cancel_button,
    "Bg_Menu.png": art_ui.menu_backdrop,
    "Box_CloseBtn.png": art_ui.close_button,
    "Box_EditBox.png": art_ui.edit_box,
    "Box_Fever_568.png": art_ui.fever_box,
    "Box_InputBox.png": art_ui.input_box,
    "Box_MessageBtn.png": art_ui.message_button,
    "Box_OkBtn.png": art_ui.ok_button,
    "Box_PartyBtn.png": art_ui.party_button,
    "Box_PauseBox.png": art_ui.pause_box,
    "Box_PlayerState.png": art_ui.player_state_box,
    "Box_ResultBox.png": art_ui.result_box,
    "Box_SendBtn.png": art_ui.send_button,
    "Box_StageBackBtn.png": art_ui.stage_back_button,
    "Box_StageBar.png": art_ui.stage_bar,
    "Box_StageBtn.png": art_ui.stage_button,
    "Box_TweetBtn.png": art_ui.tweet_button,
    "Icon_Arrow.png": art_ui.arrow_icon,
    "Icon_Gamecenter.png": art_ui.trophy_icon,
    "Icon_Gold.png": art_ui.gold_icon,
    "Icon_Heart_0.png": lambda: art_ui.heart_icon(False),
    "Icon_Heart_1.png": lambda: art_ui.heart_icon(True),
    "Icon_Jewel.png": art_ui.jewel_icon,
    "Icon_Menu.png": art_ui.menu_icon,
    "Icon_Other.png": art_ui.other_icon,
    "Icon_Reccomend.png": art_ui.recommend_icon,
    "Icon_Sound_Off.png": lambda: art_ui.sound_icon(False),
    "Icon_Sound_On.png": lambda: art_ui.sound_icon(True),
    "Icon_Stage_Boss.png": lambda: art_ui.stage_badge("boss"),
    "Icon_Stage_Clear.png": lambda: art_ui.stage_badge("clear"),
    "Icon_Stage_New.png": lambda: art_ui.stage_badge("new"),
    "Icon_Target.png": art_ui.target_icon,
    "Icon_Treasure.png": art_ui.treasure_icon,
    "Icon_Twitter.png": art_ui.share_icon,
}


def job_ui(out):
    names = [_save(out, name, draw()) for name, draw in UI_PICTURES.items()]
    for k in range(3):
        names.append(_save(out, "MeterMax_%d.png" % k, art_ui.meter_bar(k)))
        names.append(_save(out, "MeterFrame_%d.png" % k, art_ui.meter_frame(k)))
    party_face = art_figures.figure(art_figures.hero_look(0), 1, 0)
    names += [_save(out, "Icon_Tab_%d.png" % i, art_ui.tab(i, party_face)) for i in range(5)]
    return names


def job_titles(out):
    return [
        _save(out, "Splash_en.png", art_title.splash("en")),
        _save(out, "Splash_ja.png", art_title.splash("ja")),
        _save(out, "Banner_En.png", art_title.banner("en")),
        _save(out, "Banner.png", art_title.banner("ja")),
    ]


def job_players(out):
    atlas.write_sheet(out, "Player", art_figures.hero_frames())
    return ["Player.plist", "Player.png"]


def job_characters(out):
    atlas.write_sheet(out, "Character", art_figures.companion_frames())
    return ["Character.plist", "Character.png"]


def job_enemies(out, area):
    stem = manifest.enemy_sheet(area)
    atlas.write_sheet(out, stem, art_monsters.enemy_frames(area))
    return [stem + ".plist", stem + ".png"]


def job_scene(out, area):
    image = art_scenes.background(area)
    return [
        _save(out, "Background_%d.png" % area, image),
        _save(out, "StageBtnBg_%d.png" % area, art_scenes.stage_button_strip(image)),
    ]


def job_effect(out, stem, count):
    atlas.write_sheet(out, stem, art_effects.effect_frames(stem, count))
    return [stem + ".plist", stem + ".png"]


def job_sound_effects(out):
    names = []
    for name, samples in audio.sound_effects().items():
        audio.write_wav(os.path.join(out, name), samples)
        names.append(name)
    return names


def job_music(out, name):
    audio.write_mp3(os.path.join(out, name), audio.song(name))
    return [name]


def jobs():
    # the slowest first, so the pool stays busy
    out = [("music %s" % n, job_music, (n,)) for n in manifest.MUSIC]
    out += [("enemies %d" % a, job_enemies, (a,)) for a in range(manifest.AREAS)]
    out += [("fonts", job_fonts, ()), ("fallback font", job_fallback_font, ()),
            ("sound effects", job_sound_effects, ())]
    out += [("effect %s" % s, job_effect, (s, c)) for s, c, _ in manifest.EFFECT_SHEETS]
    out += [("scene %d" % a, job_scene, (a,)) for a in range(manifest.AREAS)]
    out += [("players", job_players, ()), ("companions", job_characters, ()), ("ui", job_ui, ()),
            ("slot", job_slot, ()), ("titles", job_titles, ()), ("texts", job_texts, ()), ("data", job_data, ())]
    return out


def _run(args):
    label, fn, extra, out = args
    start = time.time()
    names = fn(out, *extra)
    return label, names, time.time() - start


def main(repo_root, workers=None):
    target = os.path.join(repo_root, "Resources", "HD")
    staging = target + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(staging)
    work = [(label, fn, extra, staging) for label, fn, extra in jobs()]
    workers = workers or min(len(work), max(1, os.cpu_count() or 1))
    started = time.time()
    written = []
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        for i, (label, names, took) in enumerate(pool.imap_unordered(_run, work), start=1):
            written += names
            print("[%2d/%d] %-26s %3d files %6.1fs" % (i, len(work), label, len(names), took), flush=True)
    missing = sorted(set(manifest.required_files()) - set(written))
    if missing:
        raise SystemExit("generator did not write: %s" % ", ".join(missing))
    shutil.rmtree(target, ignore_errors=True)
    os.rename(staging, target)
    total = sum(os.path.getsize(os.path.join(target, n)) for n in os.listdir(target))
    print("wrote %d files, %.1f MB, in %.0fs" % (len(os.listdir(target)), total / 1e6, time.time() - started))
    if total > manifest.RESOURCE_BUDGET_BYTES:
        raise SystemExit("Resources/HD is over its %d MB budget" % (manifest.RESOURCE_BUDGET_BYTES // 1000000))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
