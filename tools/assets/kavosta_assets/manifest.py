"""Every resource the game loads by name from Resources/HD.

Pure data with no third-party imports: the generator writes exactly these
files and tests/resources/check_resources.py checks them against it.
"""

AREAS = 20
STAGES_PER_AREA = 5
PLAYER_COLOURS = 6
CHARACTER_VERSIONS = 4
FIGURE_FRAMES = 3
FIGURE_DIRECTIONS = 4
SLOT_MARK_KINDS = 6
ENDLESS_ENEMY_TYPE = 5

# Sizes are in pixels: the art is authored at twice the point size.
CONTENT_SCALE = 2
WINDOW_PX = (640, 1136)
RESOURCE_BUDGET_BYTES = 60 * 1000 * 1000

# (stem, frame count, normal blending instead of additive)
EFFECT_SHEETS = [
    ("DarkChara", 4, True),
    ("darkMagicCircle", 11, True),
    ("darkmokusei", 7, True),
    ("darkthunder", 8, True),
    ("PurpleLight", 7, False),
    ("SlashFire", 27, False),
    ("fenix", 17, False),
    ("sword", 9, False),
    ("ice", 30, False),
    ("Fire_0", 10, False),
    ("Fire_1", 10, False),
    ("Fire_2", 8, False),
    ("Blast_0", 8, False),
    ("Blast_1", 7, False),
    ("Blast_2", 10, False),
    ("Ice_0", 8, False),
    ("Ice_1", 8, False),
    ("Ice_2", 8, False),
    ("IceRing", 8, False),
    ("Water_0", 8, False),
    ("Water_1", 15, False),
    ("Water_2", 7, False),
    ("Wind_0", 8, False),
    ("Wind_1", 8, False),
    ("Wind_2", 15, False),
    ("Dark_0", 10, False),
    ("Dark_1", 8, False),
    ("Dark_2", 10, False),
    ("Lightning_0", 8, False),
    ("Lightning_1", 7, False),
    ("Lightning_2", 15, False),
    ("magicCircle", 11, False),
    ("thunder", 8, False),
    ("mokusei", 7, False),
    ("lightSmall", 10, False),
]

MUSIC = [
    "BGM_Battle.mp3",
    "BGM_Boss_0.mp3",
    "BGM_Boss_1.mp3",
    "BGM_Clear.mp3",
    "BGM_Fever.mp3",
    "BGM_Start.mp3",
]
MUSIC_SECONDS = (30.0, 90.0)

SOUND_EFFECTS = [
    "Slot_Align.wav",
    "Slot_Gold.wav",
    "Slot_Recover.wav",
    "Slot_Start.wav",
    "Slot_Stop.wav",
    "System_AdventEnemy.wav",
    "System_Alert.wav",
    "System_BtnPush.wav",
    "System_Cancel.wav",
    "System_Damage.wav",
    "System_Dead.wav",
    "System_GameStart.wav",
    "System_Recover.wav",
    "System_StageClear.wav",
    "Effect_Blast_0.wav",
    "Effect_Blast_1.wav",
    "Effect_Blast_2.wav",
    "Effect_Dark_0.wav",
    "Effect_Dark_1.wav",
    "Effect_Dark_2.wav",
    "Effect_Dark_3.wav",
    "Effect_Dark_4.wav",
    "Effect_Fenix_0.wav",
    "Effect_Fire_0.wav",
    "Effect_Fire_1.wav",
    "Effect_Fire_2.wav",
    "Effect_Ice_0.wav",
    "Effect_Ice_1.wav",
    "Effect_Ice_2.wav",
    "Effect_Lightning_0.wav",
    "Effect_Lightning_1.wav",
    "Effect_Lightning_2.wav",
    "Effect_Slash_0.wav",
    "Effect_Water_0.wav",
    "Effect_Water_1.wav",
    "Effect_Water_2.wav",
    "Effect_Wind_0.wav",
    "Effect_Wind_1.wav",
    "Effect_Wind_2.wav",
]

TEXT_TABLES = ["Localized_en", "Localized_ja"]

TEXT_KEYS = [
    "TUTORIAL_SLOT_REEL", "TUTORIAL_SLOT_MARK", "TUTORIAL_SLOT_ALIGN",
    "ALERT_GAME_CONTINUE_TITLE", "ALERT_GAME_CONTINUE_TITLE_ENDLESS",
    "ALERT_GAME_CONTINUE_PRE", "ALERT_GAME_CONTINUE_SUF", "ALERT_GAME_CONTINUE_SUF_ONE",
    "ALERT_GAME_LOST", "ALERT_GAME_LOST_GOLD_PRE", "ALERT_GAME_LOST_GOLD_SUF",
    "ALERT_GAME_CONTINUE_SHORT_JEWEL", "ALERT_REPLAY_HINT", "TUTORIAL_CONTINUE",
    "PAUSE_TITLE", "PAUSE_GAME_END", "PAUSE_GAME_RESUME", "PAUSE_TWEET",
    "TWEET_STRING_PRE", "TWEET_STRING_SU",
    "RESULT_TITLE", "RESULT_GOLD_TITLE", "RESULT_EXP_TITLE",
    "RESULT_STAGE_UNLOCK", "RESULT_AREA_UNLOCK", "RESULT_LEVEL_UP",
    "HEART_PRE_LBL", "HEART_RECOVER", "HEART_MIN", "HEART_SEC", "HEART_FULL",
    "STAGE_ENDLESS", "TUTORIAL_FIRST",
    "STAGE_RECOVER_HEART", "STAGE_SHORT_HEART", "STAGE_SHORT_JEWEL",
    "PARTY_LEVELUP", "PARTY_LEVELUP_SHORT_JEWEL", "TUTORIAL_PARTY",
    "TUTORIAL_END", "JEWEL",
    "SLOT_MARK_LEVELUP", "SLOT_MARK_SHORT_GOLD", "TUTORIAL_SLOT_LEVEL",
    "TREASURE_PUSH_PRESENT_PRE", "TREASURE_PUSH_PRESENT_SU",
    "TREASURE_PUSH_PRESENT_ALERT_SUCCESS", "TREASURE_PUSH_PRESENT_ALERT_FAILED",
    "INVITATION_ID_LBL", "INVITATION_ID_INPUT_BTN", "INVITATION_ID_INPUT_LBL",
    "INVITATION_ID_INPUT_POST", "INVITATION_ID_EMPTY", "ALERT_SERVER_UNREACHABLE",
    "MENU_BACK", "POST_SNS_STRING",
    "MENU_RECCOMEND_ZRAPP_DL_PREFIX", "MENU_RECCOMEND_ZRAPP_DL_SUFIX",
    "MENU_RECCOMEND_ZRAPP_DL_OK_PREFIX", "MENU_RECCOMEND_ZRAPP_DL_OK_SUFIX",
    "MENU_RECCOMEND_ZRAPP_DL_ALERT_PREFIX", "MENU_RECCOMEND_ZRAPP_DL_ALERT_SUFIX",
    "SETTING_TREASURE", "SETTING_SOUND", "SETTING_SCORE", "SETTING_RECCOMEND",
    "SETTING_OTHER", "SETTING_SOUND_BGM_ON", "SETTING_SOUND_BGM_OFF",
    "SETTING_SOUND_SE_ON", "SETTING_SOUND_SE_OFF", "SETTING_SCORE_LEVEL",
    "SETTING_SCORE_ENDLESS", "SETTING_OTHER_ZRAPP_WEB", "SETTING_OTHER_REVIEW",
    "SETTING_OTHER_BUG", "SETTING_OTHER_LINE",
    "MENU_BUY_POTION_STR", "MENU_BUY_POTION_MESSAGE",
    "PURCHASE_BUY_POTION_ALERT_OK", "PURCHASE_BUY_POTION_ALERT_NO",
    "PURCHASE_CREDITED_PRE", "PURCHASE_CREDITED_SUF", "PURCHASE_CREDITED_SUF_ONE",
    "PURCHASE_BALANCE_PRE", "PURCHASE_BALANCE_SUF",
    "PURCHASE_STORE_NO_ANSWER", "SERVER_ALERT_TIMEOUT", "SERVER_ALERT_OFFLINE",
    "ALERT_SAVE_FAILED",
]

# file name -> (field kinds after the row label); "t" text, "i" integer
CSV_FILES = {
    "EnemyData.csv": "ttiiii",
    "AreaData.csv": "ittii",
    "StageData.csv": "iiiiiii",
    "WaveData.csv": "iii",
    "PartyData.csv": "ttttii",
}

SEED_SCRIPT = "default.sql"
CONFIG_FILE = "config.json"

PLAYER_PARAMETERS = [
    "Gold", "Jewel", "Level", "Exp", "Heart", "RecoverTime",
    "WeakAtackLevel", "NormalAtackLevel", "StrongAtackLevel",
    "HPCureLevel", "GetGoldLevel", "BGM", "SE", "PlayerColor",
    "PushPresent", "Invitation", "AppBGTime",
]

CONFIG_KEYS = [
    "serverBaseUrl", "serverApiKey", "serverCaFile",
    "storeProductIdPrefix", "androidPackageId", "appStoreDetailsUrlFormat",
    "reviewUrlIos", "reviewUrlAndroid", "reviewUrlLinux",
    "leaderboardLevelId", "leaderboardEndlessId",
    "makerWebUrl", "gameWebUrl", "shareWebUrl", "supportMailAddress",
    "messengerShareScheme", "messengerShareText",
    "sheetServiceEndpoint", "sheetBookId",
    "desktopInstalledApps", "desktopStore", "sandboxStorePrices", "sandboxStoreOutcome",
]

# Fonts: which texts each must be able to show.
#   "ascii": printable ASCII; "alnum": digits and Latin letters;
#   "texts": every character of both text tables;
#   "csv_names": every character of the text fields of the CSV files;
#   "text:KEY": the characters of that key in both tables;
#   anything else: those literal characters.
FONTS = {
    # "\u2019" is what the game puts in place of an apostrophe in a server present's name.
    "LevelUp.fnt": ["ascii", "texts", "csv_names", "\uff05", "\u2019"],
    "LevelUp_En.fnt": ["ascii"],
    "Eisu.fnt": ["alnum"],
    "Yelow_Eisu.fnt": ["ascii", "text:RESULT_LEVEL_UP"],
}

# The TrueType face labels fall back to for characters their bitmap font lacks.
FALLBACK_FONT = "FallbackGlyphs.otf"


def enemy_sheet(area):
    """One sheet per area, so a battle holds only its own area's monsters."""
    return "Enemy_%d" % (area + 1)


ENEMY_SHEETS = [enemy_sheet(area) for area in range(AREAS)]
SHEETS = ["SlotMark", "Player", "Character"] + ENEMY_SHEETS + [s for s, _, _ in EFFECT_SHEETS]


def slot_mark_frames():
    return ["Slot_Mark_%d.png" % k for k in range(SLOT_MARK_KINDS)]


def player_frames():
    return [
        "Player_%d_%d_%d.png" % (c, f, d)
        for c in range(PLAYER_COLOURS)
        for f in range(FIGURE_FRAMES)
        for d in range(FIGURE_DIRECTIONS)
    ]


def character_frames():
    return [
        "Character_%d_%d_%d.png" % (v, f, d)
        for v in range(CHARACTER_VERSIONS)
        for f in range(FIGURE_FRAMES)
        for d in range(FIGURE_DIRECTIONS)
    ]


def enemy_frame(area, enemy_type):
    return "Enemy_%d_%d.png" % (area + 1, enemy_type + 1)


def effect_frames(stem, count):
    return ["%s_%d.png" % (stem, i) for i in range(count)]


def numbered(pattern, count):
    return [pattern % i for i in range(count)]


# Single pictures with their exact pixel size where the layout fixes it
# (None: free). Families are expanded here so nothing is missed.
PICTURES = {}


def _add(name, size=None):
    PICTURES[name] = size


for _name in ["Splash_en.png", "Splash_ja.png"]:
    _add(_name, WINDOW_PX)
for _name in ["Banner.png", "Banner_En.png"]:
    _add(_name, (640, 100))
for _name in numbered("Background_%d.png", AREAS):
    _add(_name, WINDOW_PX)
for _name in numbered("StageBtnBg_%d.png", AREAS):
    _add(_name)
for _name in numbered("Icon_Tab_%d.png", 5):
    _add(_name, (128, 100))
for _name in numbered("MeterMax_%d.png", 3) + numbered("MeterFrame_%d.png", 3):
    _add(_name)
for _name in numbered("SlotMarkFrame_%d.png", SLOT_MARK_KINDS):
    _add(_name)
for _name in numbered("SlotMarkSmall_%d.png", SLOT_MARK_KINDS):
    _add(_name)
for _name in [
    "Icon_Heart_0.png", "Icon_Heart_1.png",
    "AlertView.png", "AlertViewBtn.png", "AlertViewBtn_Cancel.png", "Bg_Menu.png",
    "Icon_Wait.png",
    "Box_CloseBtn.png", "Box_EditBox.png", "Box_InputBox.png",
    "Box_OkBtn.png", "Box_PauseBox.png", "Box_ResultBox.png",
    "Box_SendBtn.png", "Box_SlotMarkBar.png", "Box_StageBackBtn.png",
    "Box_StageBar.png", "Box_StageBtn.png", "Box_TweetBtn.png",
    "Box_MessageBtn.png", "Box_PartyBtn.png", "Box_PlayerState.png",
    "Icon_Arrow.png", "Icon_Gamecenter.png", "Icon_Gold.png", "Icon_Jewel.png",
    "Icon_Menu.png", "Icon_Other.png", "Icon_Reccomend.png",
    "Icon_Sound_Off.png", "Icon_Sound_On.png", "Icon_Stage_Boss.png",
    "Icon_Stage_Clear.png", "Icon_Stage_New.png", "Icon_Target.png",
    "Icon_Treasure.png", "Icon_Twitter.png",
    "SlotLamp.png", "Slot_Align_Slant.png", "Slot_Align_Straight.png",
    "Slot_Bar_1.png", "Slot_CurrentMark.png",
]:
    _add(_name)
_add("Box_Fever_568.png", WINDOW_PX)
_add("SlotTexture.png", (640, 380))
_add("Slot_Area.png", (480, 300))
_add("Slot_Bar_0.png", (160, 20))
# The window's icon, read by the desktop backend rather than by the game.
_add("Icon_App.png", (256, 256))


def required_files():
    """Every file name the game asks for directly (sheets' frames aside)."""
    names = list(PICTURES)
    for sheet in SHEETS:
        names += [sheet + ".plist", sheet + ".png"]
    names += list(FONTS) + [FALLBACK_FONT]
    names += MUSIC + SOUND_EFFECTS + TEXT_TABLES + list(CSV_FILES)
    names += [SEED_SCRIPT, CONFIG_FILE]
    return names


def font_characters(font_name, text_tables, csv_texts):
    """The characters a font must hold.

    text_tables: {table file name: {key: text}}; csv_texts: every text field
    of the CSV files.
    """
    chars = set()
    for item in FONTS[font_name]:
        if item == "ascii":
            chars.update(chr(c) for c in range(0x20, 0x7F))
        elif item == "alnum":
            chars.update("0123456789")
            chars.update(chr(c) for c in range(ord("A"), ord("Z") + 1))
            chars.update(chr(c) for c in range(ord("a"), ord("z") + 1))
        elif item == "texts":
            for table in text_tables.values():
                for text in table.values():
                    chars.update(text)
        elif item == "csv_names":
            for text in csv_texts:
                chars.update(text)
        elif item.startswith("text:"):
            key = item[len("text:"):]
            for table in text_tables.values():
                chars.update(table.get(key, ""))
        else:
            chars.update(item)
    chars.discard("\n")
    chars.discard("\r")
    return chars
