"""Areas, monsters, stages, waves and party members, and their CSV rows.

The numbers follow one curve (docs/balance.md): each area is tuned to the
symbol level S(a) and player level P(a) a player holds on arriving there, as
the balance simulator measures them.
"""

import itertools
import math

from . import progression as pg

# English name, Japanese name, scene key (art/scenes.py)
AREAS = [
    ("Greenwood Meadow", "みどりの草原", "meadow"),
    ("Whisperwood", "ささやきの森", "forest"),
    ("Coral Coast", "サンゴの海岸", "coast"),
    ("Amber Desert", "こはく色の砂漠", "desert"),
    ("Crystal Cavern", "水晶の洞くつ", "cavern"),
    ("Misty Marsh", "霧の沼地", "marsh"),
    ("Blossom Valley", "花咲く谷", "blossom"),
    ("Frostpeak", "氷の山", "frost"),
    ("Haunted Ruins", "ゆうれい遺跡", "ruins"),
    ("Ember Gorge", "溶岩の谷", "ember"),
    ("Cloudtop Isles", "雲の上の島", "sky"),
    ("Sunken Temple", "海底神殿", "temple"),
    ("Mushroom Hollow", "キノコの森", "mushroom"),
    ("Thunder Plains", "いかずちの平原", "thunder"),
    ("Goblin Fort", "ゴブリンの砦", "fort"),
    ("Dragon Canyon", "竜の峡谷", "canyon"),
    ("Starlight Grove", "星降る森", "starlight"),
    ("Witch's Garden", "魔女の庭", "garden"),
    ("Shadow Citadel", "影の城塞", "citadel"),
    ("Throne of Night", "夜の玉座", "throne"),
]

# Enemy types: 0-2 common monsters, 4 the elite, 3 the area boss, 5 the
# champion the endless mode sends.
COMMON_TYPES = (0, 1, 2)
ELITE_TYPE = 4
BOSS_TYPE = 3
ENDLESS_TYPE = 5
ENEMY_TYPES = (0, 1, 2, 3, 4, 5)

# Per area and type: species (art/monsters.py), English name, Japanese name.
# Colours and extras come from the species' variant for that area.
MONSTERS = [
    {0: ("slime", "Slime", "スライム"), 1: ("mushroom", "Toadstool", "キノコン"),
     2: ("bee", "Buzzbee", "ブンブン"), 4: ("treant", "Stumpy", "きりかぶ"),
     3: ("slime", "King Slime", "キングスライム"), 5: ("imp", "Meadow Imp", "草原インプ")},
    {0: ("mushroom", "Spore Cap", "ドクキノコ"), 1: ("bat", "Twig Bat", "コウモリ"),
     2: ("plant", "Snapvine", "パクパク草"), 4: ("treant", "Oakling", "オークの子"),
     3: ("ogre", "Forest Ogre", "森のオーガ"), 5: ("wisp", "Leaf Wisp", "木の葉の精")},
    {0: ("crab", "Sand Crab", "スナガニ"), 1: ("jelly", "Jellyfloat", "クラゲ"),
     2: ("fish", "Leapfish", "トビウオ"), 4: ("snake", "Sea Serpent", "ウミヘビ"),
     3: ("crab", "Crab Emperor", "カニ大王"), 5: ("slime", "Tide Slime", "しおスライム")},
    {0: ("cactus", "Cactoon", "サボテン"), 1: ("snake", "Dune Snake", "砂ヘビ"),
     2: ("crab", "Scorpion", "サソリ"), 4: ("golem", "Sandstone Golem", "砂岩ゴーレム"),
     3: ("dragon", "Sand Wyrm", "砂漠の竜"), 5: ("skull", "Desert Skull", "砂漠のドクロ")},
    {0: ("crystal", "Shardling", "水晶の子"), 1: ("bat", "Cave Bat", "洞くつコウモリ"),
     2: ("slime", "Gem Slime", "宝石スライム"), 4: ("eye", "Glimmer Eye", "光る目玉"),
     3: ("golem", "Crystal Golem", "水晶ゴーレム"), 5: ("wisp", "Cave Wisp", "洞くつの精")},
    {0: ("slime", "Bog Slime", "沼スライム"), 1: ("plant", "Marsh Lily", "沼ユリ"),
     2: ("eye", "Swamp Eye", "沼の目玉"), 4: ("snake", "Bog Serpent", "沼ヘビ"),
     3: ("ogre", "Mire Troll", "沼トロル"), 5: ("ghost", "Fog Spirit", "霧の霊")},
    {0: ("bee", "Honeybee", "ミツバチ"), 1: ("plant", "Petal Biter", "花パクリ"),
     2: ("bird", "Songbird", "歌う小鳥"), 4: ("treant", "Blossom Tree", "花の木"),
     3: ("dragon", "Petal Dragon", "花びら竜"), 5: ("imp", "Pixie Imp", "ピクシー")},
    {0: ("slime", "Frost Slime", "こおりスライム"), 1: ("bird", "Snow Owl", "雪フクロウ"),
     2: ("crystal", "Icicle", "つらら"), 4: ("golem", "Ice Golem", "氷ゴーレム"),
     3: ("dragon", "Frost Dragon", "氷竜"), 5: ("ghost", "Snow Ghost", "雪の霊")},
    {0: ("ghost", "Boo", "オバケ"), 1: ("skull", "Skull", "ドクロ"),
     2: ("bat", "Night Bat", "夜コウモリ"), 4: ("knight", "Hollow Knight", "亡霊騎士"),
     3: ("ghost", "Phantom King", "亡霊王"), 5: ("eye", "Ruin Eye", "遺跡の目玉")},
    {0: ("wisp", "Ember", "火の玉"), 1: ("imp", "Fire Imp", "火のインプ"),
     2: ("golem", "Magma Golem", "マグマゴーレム"), 4: ("snake", "Lava Serpent", "溶岩ヘビ"),
     3: ("dragon", "Fire Dragon", "炎竜"), 5: ("slime", "Magma Slime", "マグマスライム")},
    {0: ("bird", "Sky Chick", "空ヒヨコ"), 1: ("jelly", "Cloud Puff", "くもクラゲ"),
     2: ("wisp", "Gust Wisp", "風の精"), 4: ("knight", "Sky Knight", "天空騎士"),
     3: ("dragon", "Storm Wyvern", "嵐のワイバーン"), 5: ("bee", "Sky Hornet", "空スズメバチ")},
    {0: ("fish", "Reef Fish", "サンゴウオ"), 1: ("jelly", "Deep Jelly", "深海クラゲ"),
     2: ("crab", "Temple Crab", "神殿ガニ"), 4: ("snake", "Moray", "ウツボ"),
     3: ("eye", "Abyss Eye", "深淵の目"), 5: ("skull", "Drowned Skull", "沈んだドクロ")},
    {0: ("mushroom", "Puffcap", "フワキノコ"), 1: ("slime", "Moss Slime", "コケスライム"),
     2: ("bee", "Spore Bee", "胞子バチ"), 4: ("plant", "Giant Flytrap", "大食い草"),
     3: ("mushroom", "Mushroom King", "キノコ王"), 5: ("bat", "Hollow Bat", "洞コウモリ")},
    {0: ("wisp", "Spark", "スパーク"), 1: ("bird", "Thunderbird", "雷鳥"),
     2: ("golem", "Storm Golem", "嵐ゴーレム"), 4: ("knight", "Bolt Knight", "雷の騎士"),
     3: ("dragon", "Thunder Dragon", "雷竜"), 5: ("eye", "Storm Eye", "嵐の目")},
    {0: ("imp", "Goblin", "ゴブリン"), 1: ("knight", "Goblin Guard", "ゴブリン兵"),
     2: ("skull", "Bone Head", "ホネあたま"), 4: ("ogre", "Brute", "ならず者"),
     3: ("imp", "Goblin King", "ゴブリン王"), 5: ("bat", "Fort Bat", "砦コウモリ")},
    {0: ("snake", "Rock Viper", "岩ヘビ"), 1: ("bat", "Red Bat", "赤コウモリ"),
     2: ("imp", "Kobold", "コボルト"), 4: ("knight", "Dragon Rider", "竜騎士"),
     3: ("dragon", "Elder Dragon", "古代竜"), 5: ("crystal", "Dragon Gem", "竜の宝石")},
    {0: ("wisp", "Starlight", "星あかり"), 1: ("bird", "Moon Owl", "月フクロウ"),
     2: ("crystal", "Star Shard", "星のかけら"), 4: ("treant", "Night Elder", "夜の古木"),
     3: ("treant", "Moon Treant", "月の大樹"), 5: ("ghost", "Night Shade", "夜の影")},
    {0: ("plant", "Pumpkin Vine", "カボチャづる"), 1: ("mushroom", "Witch Cap", "魔女キノコ"),
     2: ("ghost", "Lantern Ghost", "ランタンの霊"), 4: ("imp", "Witch Cat", "魔女ネコ"),
     3: ("ogre", "Garden Troll", "庭のトロル"), 5: ("slime", "Potion Slime", "薬スライム")},
    {0: ("knight", "Dark Knight", "暗黒騎士"), 1: ("skull", "Skull Mage", "ドクロ魔導士"),
     2: ("ghost", "Wraith", "レイス"), 4: ("eye", "Watcher", "見張りの目"),
     3: ("dragon", "Shadow Dragon", "影の竜"), 5: ("imp", "Shadow Imp", "影のインプ")},
    {0: ("imp", "Demon", "デーモン"), 1: ("knight", "Night Knight", "夜の騎士"),
     2: ("wisp", "Soul Flame", "魂の炎"), 4: ("dragon", "Night Dragon", "夜の竜"),
     3: ("ogre", "Demon Lord", "魔王"), 5: ("eye", "Void Eye", "虚無の目")},
]

# English name, Japanese name, ability (English, Japanese); row i has ability
# type i: 0 experience, 1 gold, 2 healing, 3 attack.
PARTY = [
    ("Milo", "ミロ", "EXP", "経験値"),
    ("Pip", "ピップ", "Gold", "ゴールド"),
    ("Rosa", "ローザ", "Heal", "回復"),
    ("Zed", "ゼド", "Magic", "魔法"),
]

# Toughness and strength of each type relative to the area's common monster (type 0).
HP_SCALE = {0: 1.0, 1: 1.2, 2: 1.4, 3: 3.0, 4: 2.2, 5: 2.0}
ATK_SCALE = {0: 1.0, 1: 1.12, 2: 1.3, 3: 1.8, 4: 1.5, 5: 1.5}

# The curve: the display levels a player holds on arriving in area a, calibrated against the
# balance simulator's areas.csv (tools/balance). Stage 1-1 is played at level 1; the tutorial's
# purse after it buys about level SYMBOL_LEVEL_PURSE of every symbol, which the rest of the
# first area asks for. Areas 1 to 3 lead in; from area GEOMETRIC_FROM on the levels grow by a
# constant factor an area. Player levels come from the stages' experience, which follows P(a);
# symbol levels from the gold of the battles, which the monsters' hit points set.
SYMBOL_LEVEL_FIRST = 1.0
SYMBOL_LEVEL_PURSE = 3.3
SYMBOL_LEVEL_LEAD = (5.3, 8.6, 11.6)
SYMBOL_LEVEL_GEOMETRIC = 13.6
SYMBOL_LEVEL_GROWTH = 1.115
PLAYER_LEVEL_FIRST = 1.0
PLAYER_LEVEL_PURSE = 1.15
PLAYER_LEVEL_LEAD = (2.2, 4.0, 6.1)
PLAYER_LEVEL_GEOMETRIC = 8.0
PLAYER_LEVEL_GROWTH = 1.14
GEOMETRIC_FROM = 4
# A common monster takes HP_SPINS spins of a symbol-level-S player's average damage and hits
# for ATK_SHARE of the party's hit points at player level P. Both change by a constant factor
# an area from GEOMETRIC_FROM on: battles grow longer and blows lighter. A level's price grows
# with times(L) faster than a gold symbol's pay, so a battle must last longer for its gold to
# keep buying levels; and a replay after a defeat that buys a few levels keeps a stop short.
HP_SPINS = 0.40
HP_SPINS_GROWTH = 1.19
ATK_SHARE = 0.32
ATK_SHARE_GROWTH = 0.905
# In the first area the elite and the boss are this many times their usual hit points and
# attack: the purse's levels are cheap to add to, and 1-4 and 1-5 should still bite.
FIRST_AREA_BOOST = {4: 1.6, 3: 1.9}
# Stage 1-1, before the purse: its monster (type 0 is the only one it sends).
FIRST_AREA_HP = 12
FIRST_AREA_ATK = 7
# No stage asks more than STEP_MAX times the stage before it (its demand: the sum over its
# waves of their hit points times their attack, what the party must weather); the resource
# check refuses 2x. Two exceptions: the step over the tutorial's purse, from 1-1 to 1-2, and
# the first stages of the areas that lead in, which may ask STEP_MAX_LEAD times the last
# area's boss stage: early on a player's levels are cheap and grow faster from one area to the
# next than a ramp fit for the rest of the game allows within an area.
STEP_MAX = 2.0
STEP_MAX_LEAD = 4.0
# A stage pays STAGE_EXP_SHARE of the next level's experience at P(a), more for later stages.
STAGE_EXP_SHARE = 0.40
# Average damage per spin of one weak-attack level unit (a Monte Carlo
# estimate of the reels' expectation, counting lines).
DAMAGE_PER_SPIN_UNIT = 14.5
WAVES_PER_STAGE = 4
# Where each of an area's five stages stands on the way to the next area, in fifths of the
# area's growth. The boss stage stands higher than an even ramp: a player comes to it after
# the replays the stages before it brought, and a lone big monster wastes less of a blow.
STAGE_RAMP = (0, 0.7, 1.5, 2.7, 4.7)


def _geometric(area):
    return area - GEOMETRIC_FROM


def _level_curve(area, after_purse, first, purse, lead, geometric, growth):
    """Area 0 before and after the tutorial's purse, the lead-in areas as listed, then geometric."""
    if area == 0:
        return purse if after_purse else first
    if area < GEOMETRIC_FROM:
        return lead[area - 1]
    return geometric * growth ** _geometric(area)


def symbol_level(area, after_purse=True):
    return _level_curve(area, after_purse, SYMBOL_LEVEL_FIRST, SYMBOL_LEVEL_PURSE,
                        SYMBOL_LEVEL_LEAD, SYMBOL_LEVEL_GEOMETRIC, SYMBOL_LEVEL_GROWTH)


def player_level(area, after_purse=True):
    return _level_curve(area, after_purse, PLAYER_LEVEL_FIRST, PLAYER_LEVEL_PURSE,
                        PLAYER_LEVEL_LEAD, PLAYER_LEVEL_GEOMETRIC, PLAYER_LEVEL_GROWTH)


def hp_spins(area):
    return HP_SPINS * HP_SPINS_GROWTH ** max(0, _geometric(area))


def atk_share(area):
    return ATK_SHARE * ATK_SHARE_GROWTH ** max(0, _geometric(area))


def _level_value(formula, level):
    # Interpolate the integer formulas between display levels.
    low = int(level)
    frac = level - low
    return (1 - frac) * formula(max(low, 1)) + frac * formula(low + 1)


def _want_units(area):
    """Hit points and attack of the area's common monster on the curve."""
    hp = hp_spins(area) * DAMAGE_PER_SPIN_UNIT * _level_value(pg.point_weak_atack, symbol_level(area))
    atk = atk_share(area) * _level_value(pg.point_hp, player_level(area))
    return hp, atk


# The waves ------------------------------------------------------------------------------
# One wave layout per stage number serves every area, so the ramp through an area's five
# stages is the same everywhere: it is chosen to match the curve's growth from one area to
# the next, so that stage 5 of an area leads into stage 1 of the next as any stage leads
# into the one after it. A stage's demand is the sum over its waves of their hit points
# times their attack: the blows the party weathers while it wears the waves down.

def _stage_units(waves):
    """Hit points, demand and heaviest turn of a stage, in units of the area's common monster."""
    hp = sum(HP_SCALE[t] for wave in waves for t in wave)
    demand = sum(sum(HP_SCALE[t] for t in wave) * sum(ATK_SCALE[t] for t in wave) for wave in waves)
    turn = max(sum(ATK_SCALE[t] for t in wave) for wave in waves)
    return hp, demand, turn


def _stage_candidates(stage):
    """Every four-wave layout a stage may have: stage 1 of an area sends its common monster
    alone (stage 1-1, the tutorial, is fought before the purse, the others after it), the
    others the two stronger kinds, the fourth stage an elite, the fifth the elite and the boss
    last; no stage but the first repeats a wave."""
    fixed_options = {3: [((4,),), ((1, 4),)], 4: [((4,), (3,)), ((4,), (1, 3)), ((1, 4), (3,))]}
    types = (0,) if stage == 0 else (1, 2)
    pool = [c for n in (1, 2, 3) for c in itertools.combinations_with_replacement(types, n)]
    pick = itertools.combinations_with_replacement if stage == 0 else itertools.combinations
    out = []
    for fixed in fixed_options.get(stage, [()]):
        for combo in pick(range(len(pool)), WAVES_PER_STAGE - len(fixed)):
            waves = sorted((pool[i] for i in combo), key=lambda w: (_stage_units([w])[1], w))
            waves += list(fixed)
            out.append((_stage_units(waves), waves))
    return out


def _choose_waves():
    """The layouts whose hit points, demand and heaviest turn climb closest to the curve's
    growth, each stage at its STAGE_RAMP fifths of it."""
    hp_growth = _want_units(GEOMETRIC_FROM + 1)[0] / _want_units(GEOMETRIC_FROM)[0]
    atk_growth = _want_units(GEOMETRIC_FROM + 1)[1] / _want_units(GEOMETRIC_FROM)[1]
    hp_step, demand_step, atk_step = hp_growth ** 0.2, (hp_growth * atk_growth) ** 0.2, atk_growth ** 0.2
    candidates = [_stage_candidates(stage) for stage in range(5)]
    best = None
    for (hp0, demand0, turn0), first in candidates[0]:
        # 1-1 opens with one monster (its first hint comes after that wave); a stage is about
        # ten monsters' worth.
        if len(first[0]) != 1 or not 9 <= hp0 <= 11:
            continue
        picks, error = [first], 0.0
        for stage in range(1, 5):
            def miss(candidate):
                (hp, demand, turn), _ = candidate
                at = STAGE_RAMP[stage]
                return (math.log(hp / (hp0 * hp_step ** at)) ** 2
                        + math.log(demand / (demand0 * demand_step ** at)) ** 2
                        + math.log(turn / (turn0 * atk_step ** at)) ** 2)
            chosen = min(candidates[stage], key=miss)
            error += miss(chosen)
            picks.append(chosen[1])
        if best is None or error < best[0]:
            best = (error, picks)
    return [[list(w) for w in waves] for waves in best[1]]


WAVES = _choose_waves()


def _enemy_stats(area, area_units, enemy_type):
    if area == 0 and enemy_type == 0:
        return FIRST_AREA_HP, FIRST_AREA_ATK
    hp_unit, atk_unit = area_units
    boost = FIRST_AREA_BOOST.get(enemy_type, 1.0) if area == 0 else 1.0
    hp = max(4, round(HP_SCALE[enemy_type] * hp_unit * boost))
    atk = max(2, round(ATK_SCALE[enemy_type] * atk_unit * boost))
    return hp, atk


def stage_demand(stats, stage):
    """The sum over a stage's waves of their hit points times their attack; `stats` gives a
    type's (hit points, attack) in the stage's area."""
    return sum(sum(stats(t)[0] for t in wave) * sum(stats(t)[1] for t in wave) for wave in WAVES[stage])


def _area_units():
    """The common monster of each area, held within STEP_MAX of the stage before the area's
    first stage (hit points and attack scaled down alike)."""
    units = [_want_units(0)]
    for area in range(1, len(AREAS)):
        hp, atk = _want_units(area)
        before = stage_demand(lambda t, a=area - 1, u=units[-1]: _enemy_stats(a, u, t), len(WAVES) - 1)
        first = stage_demand(lambda t, a=area, u=(hp, atk): _enemy_stats(a, u, t), 0)
        # Rounding the first area's small monsters moves a stage's demand by a few percent.
        limit = 0.95 * (STEP_MAX_LEAD if area <= GEOMETRIC_FROM else STEP_MAX) * before
        if first > limit:
            scale = (limit / first) ** 0.5
            hp, atk = hp * scale, atk * scale
        units.append((hp, atk))
    return units


AREA_UNITS = _area_units()


def enemy_stats(area, enemy_type):
    return _enemy_stats(area, AREA_UNITS[area], enemy_type)


def stage_exp(area, stage):
    need = _level_value(pg.point_next_level_exp, player_level(area, after_purse=stage > 0))
    return max(10, round(STAGE_EXP_SHARE * need * (1.0 + 0.2 * stage)))


def stage_gold(area, stage):
    # The gold a player at the intended level can expect from the stage's
    # gold symbols; the game only stores it.
    per_spin = 1.45 * _level_value(pg.point_get_gold, symbol_level(area))
    spins = 4.0 * len(WAVES[stage])
    return max(30, round(per_spin * spins))


def enemy_rows():
    rows = []
    for area in range(len(AREAS)):
        for enemy_type in ENEMY_TYPES:
            _, name, ja_name = MONSTERS[area][enemy_type]
            hp, atk = enemy_stats(area, enemy_type)
            rows.append((name, ja_name, enemy_type, area, hp, atk))
    return rows


def area_rows():
    return [(a, name, ja_name, 0, 0) for a, (name, ja_name, _) in enumerate(AREAS)]


def stage_rows():
    rows = []
    for area in range(len(AREAS)):
        for stage, waves in enumerate(WAVES):
            rows.append((area, stage, len(waves), stage_exp(area, stage), stage_gold(area, stage), 0, 0))
    return rows


def wave_rows():
    rows = []
    for stage, waves in enumerate(WAVES):
        for wave, types in enumerate(waves):
            for enemy_type in types:
                rows.append((stage, wave, enemy_type))
    return rows


def party_rows():
    return [(name, ja, ability, ability_ja, i, 0) for i, (name, ja, ability, ability_ja) in enumerate(PARTY)]


def csv_text(label, rows):
    lines = []
    for i, row in enumerate(rows):
        fields = ["%s%d" % (label, i + 1)] + [str(v) for v in row]
        for field in fields:
            if not field or "," in field or "\n" in field:
                raise ValueError("unusable CSV field %r" % field)
        lines.append(",".join(fields))
    return "\n".join(lines) + "\n"


def csv_files():
    return {
        "EnemyData.csv": csv_text("enemy", enemy_rows()),
        "AreaData.csv": csv_text("area", area_rows()),
        "StageData.csv": csv_text("stage", stage_rows()),
        "WaveData.csv": csv_text("wave", wave_rows()),
        "PartyData.csv": csv_text("party", party_rows()),
    }
