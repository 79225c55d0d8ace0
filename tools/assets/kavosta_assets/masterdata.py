"""Areas, monsters, stages, waves and party members, and their CSV rows.

The numbers follow one curve (docs/balance.md): each area is tuned to the
symbol level S(a) and player level P(a) a player reaches there by clearing
stages and spending the gold they bring.
"""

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

# Enemy types of each wave, left to right, per stage number (all areas). Four waves a
# stage. In common-monster units a stage's hit points climb 8.0, 10.0, 10.75, 11.6, 12.25
# through an area and its heaviest turn 2.25, 2.35, 2.35, 3.1, 3.1, so each stage is a
# little harder than the one before. The first stage of an area hits lightest, which leaves
# room under STEP_MAX for the next area's monsters to hit harder.
WAVES = [
    [[0], [0, 1], [1, 0], [0, 2]],
    [[0, 0], [1, 2], [1, 0], [2, 1]],
    [[1, 1], [0, 2], [2, 1], [1, 2]],
    [[2, 0], [4], [1, 2], [0, 1, 0]],
    [[0, 1, 0], [2, 2], [4], [3]],
]

# Toughness and strength of each type relative to a common monster.
HP_SCALE = {0: 1.0, 1: 1.25, 2: 1.5, 3: 3.4, 4: 2.6, 5: 2.0}
ATK_SCALE = {0: 1.0, 1: 1.1, 2: 1.25, 3: 1.5, 4: 1.45, 5: 1.5}

# The curve: the display levels a player is meant to hold on arriving in area a. The
# tutorial's purse lifts every symbol to about level 5 after the first stage; from there
# the symbols are meant to climb faster than the gold of one clear a stage buys, so from
# the middle of the game on a player replays stages for gold. The player level climbs
# slowly at first, so the monsters' blows (held back by STEP_MAX) keep up with the party's
# hit points.
SYMBOL_LEVEL_FIRST = 1.0
SYMBOL_LEVEL_START = 5.0
SYMBOL_LEVEL_SCALE = 2.2
SYMBOL_LEVEL_POWER = 1.2
PLAYER_LEVEL_START = 1.0
PLAYER_LEVEL_SCALE = 0.9
PLAYER_LEVEL_POWER = 1.45
# A common monster takes HP_SPINS spins of a symbol-level-S player's average damage, so a
# battle is about ten spins and its gold buys little: levels are earned over several
# battles. It hits for ATK_SHARE of the party's hit points at player level P, a share that
# changes by ATK_SHARE_PER_AREA: players run ahead of P early, and the late areas are hard
# enough through their hit points.
HP_SPINS = 0.55
ATK_SHARE = 0.25
ATK_SHARE_PER_AREA = -0.003
# The first stage is played at level 1 before the tutorial's purse: its monsters.
FIRST_AREA_HP = 12
FIRST_AREA_ATK = 9
# The first stage has no elite and no boss, and after it the purse lifts a player to about
# level 5: in the first area those two are this many times their usual share, so the
# area's last stages are a fight and the next area may start near the curve. Per type:
# times the usual hit points, times the usual attack.
FIRST_AREA_BOOST = {4: (3.5, 3.0), 3: (4.0, 4.0)}
# No stage has more than STEP_MAX times the hit points or the heaviest turn of the stage
# before it: each area's monsters are held below the curve until its first stage is within
# that of the last area's boss stage. (The resource check refuses 2x either way.)
STEP_MAX = 1.95
# A stage pays STAGE_EXP_SHARE of the next level's experience at P(a),
# more for later stages of an area.
STAGE_EXP_SHARE = 0.42
# Average damage per spin of one weak-attack level unit (a Monte Carlo
# estimate of the reels' expectation, counting lines).
DAMAGE_PER_SPIN_UNIT = 14.5


def symbol_level(area):
    if area == 0:
        return SYMBOL_LEVEL_FIRST
    return SYMBOL_LEVEL_START + SYMBOL_LEVEL_SCALE * area ** SYMBOL_LEVEL_POWER


def player_level(area):
    return PLAYER_LEVEL_START + PLAYER_LEVEL_SCALE * area ** PLAYER_LEVEL_POWER


def _level_value(formula, level):
    # Interpolate the integer formulas between display levels.
    low = int(level)
    frac = level - low
    return (1 - frac) * formula(max(low, 1)) + frac * formula(low + 1)


def _type_scales(area):
    hp, atk = dict(HP_SCALE), dict(ATK_SCALE)
    if area == 0:
        for enemy_type, (hp_boost, atk_boost) in FIRST_AREA_BOOST.items():
            hp[enemy_type] *= hp_boost
            atk[enemy_type] *= atk_boost
    return hp, atk


def _stage_units(stage, scales):
    """Hit points and heaviest turn of a stage, in units of the area's common monster."""
    hp_scale, atk_scale = scales
    waves = WAVES[stage]
    hp = sum(hp_scale[t] for wave in waves for t in wave)
    turn = max(sum(atk_scale[t] for t in wave) for wave in waves)
    return hp, turn


def _area_units():
    """Hit points and attack of a common monster in each area, within the step limit."""
    hp, atk = [float(FIRST_AREA_HP)], [float(FIRST_AREA_ATK)]
    last = len(WAVES) - 1
    for area in range(1, len(AREAS)):
        want_hp = HP_SPINS * DAMAGE_PER_SPIN_UNIT * _level_value(pg.point_weak_atack, symbol_level(area))
        share = ATK_SHARE + ATK_SHARE_PER_AREA * area
        want_atk = share * _level_value(pg.point_hp, player_level(area))
        before_hp, before_turn = _stage_units(last, _type_scales(area - 1))
        first_hp, first_turn = _stage_units(0, _type_scales(area))
        # Rounding moves a stage's total by a few hundredths at most.
        hp.append(min(want_hp, 0.99 * STEP_MAX * hp[-1] * before_hp / first_hp))
        atk.append(min(want_atk, 0.99 * STEP_MAX * atk[-1] * before_turn / first_turn))
    return hp, atk


AREA_HP, AREA_ATK = _area_units()


def enemy_stats(area, enemy_type):
    hp_scale, atk_scale = _type_scales(area)
    hp = max(4, round(hp_scale[enemy_type] * AREA_HP[area]))
    atk = max(2, round(atk_scale[enemy_type] * AREA_ATK[area]))
    return hp, atk


def stage_exp(area, stage):
    need = _level_value(pg.point_next_level_exp, player_level(area))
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
