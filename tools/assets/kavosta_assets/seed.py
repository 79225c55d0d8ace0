"""The first-start seed script and the build configuration."""

import json

from . import manifest

# A new player: five hearts and no recovery pending (hearts would never come
# back otherwise), sound on, a little gold and a few jewels for a first
# continue or heart refill.
STARTING_PARAMETERS = {
    "Gold": 100,
    "Jewel": 5,
    "Level": 0,
    "Exp": 0,
    "Heart": 5,
    "RecoverTime": 0,
    "WeakAtackLevel": 0,
    "NormalAtackLevel": 0,
    "StrongAtackLevel": 0,
    "HPCureLevel": 0,
    "GetGoldLevel": 0,
    "BGM": 1,
    "SE": 1,
    "PlayerColor": 0,
    "PushPresent": 0,
    "Invitation": 0,
    "AppBGTime": 0,
}


def default_sql():
    # The script runs after every table's creation; the explicit ids make a
    # repeat fail on the primary key, and lines for tables that do not exist
    # yet fail harmlessly. Lines without a semicolon are never run.
    lines = ["-- Player parameters of a new player, one statement a line"]
    for row_id, name in enumerate(manifest.PLAYER_PARAMETERS, start=1):
        lines.append(
            "INSERT INTO PlayerParameter (id, name, value) VALUES (%d, '%s', %d);"
            % (row_id, name, STARTING_PARAMETERS[name])
        )
    return "\n".join(lines) + "\n"


# Build configuration. An empty server base URL means no game server: the
# game plays offline. docs/assets.md describes every key.
CONFIG = {
    "serverBaseUrl": "",
    "serverApiKey": "",
    "serverCaFile": "",
    "storeProductIdPrefix": "kavosta.jewel",
    "androidPackageId": "game.kavosta",
    "appStoreDetailsUrlFormat": "https://store.kavosta.invalid/details?id=%s",
    "reviewUrlIos": "https://store.kavosta.invalid/review/kavosta",
    "reviewUrlAndroid": "https://store.kavosta.invalid/details?id=game.kavosta",
    "reviewUrlLinux": "https://www.kavosta.invalid/Kavosta/review?platform=linux",
    "leaderboardLevelId": "kavosta.leaderboard.level",
    "leaderboardEndlessId": "kavosta.leaderboard.endless",
    "makerWebUrl": "https://www.kavosta.invalid/",
    "gameWebUrl": "https://www.kavosta.invalid/Kavosta/",
    "shareWebUrl": "https://www.kavosta.invalid/",
    "supportMailAddress": "support@kavosta.invalid",
    "messengerShareScheme": "",
    "messengerShareText": "スロットで戦うRPG「カヴォスタ」で一緒に冒険しよう！  https://www.kavosta.invalid/Kavosta/?la=ja",
    "sheetServiceEndpoint": "",
    "sheetBookId": "",
    "desktopInstalledApps": [],
    # A desktop sells nothing; "sandbox" (tests, development) answers from the prices below.
    "desktopStore": "none",
    "sandboxStorePrices": {
        "kavosta.jewel.1": "$0.99",
        "kavosta.jewel.5": "$4.99",
        "kavosta.jewel.15": "$12.99",
        "kavosta.jewel.30": "$24.99",
        "kavosta.jewel.50": "$39.99",
        "kavosta.jewel.100": "$74.99",
        "kavosta.jewel.250": "$179.99",
    },
    "sandboxStoreOutcome": "success",
}


def config_json():
    assert list(CONFIG) == manifest.CONFIG_KEYS
    return json.dumps(CONFIG, ensure_ascii=False, indent=2) + "\n"
