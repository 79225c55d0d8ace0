"""Scripted battles played both in the real game (the headless runner's `spin` with the
cells in view given) and in this model, for rules too rare for the statistics to show."""

import json
import os
import random
import subprocess
import tempfile

from battle import Battle, Reels
from campaign import Player

# Reels as the runner writes them: each reel's cells bottom row first.
FEVER = "051 152 253"  # sevens in the middle row only: 5 fever spins
# Top row weak, middle cure, bottom gold: the lines add up over the kinds of a spin, so
# the stock takes weak 3 x 2, cure 3 x 4 and gold 3 x 8.
STACKED = "430 430 430"
QUIET = "444 444 555"  # gold and sevens on no line
SEVENS_ON_GOLD = "454 454 454"
ONE_CURE = "430 440 140"  # a weak line, one cure, four gold
NO_CURE = "410 440 140"
LAST = "124 124 124"  # the fifth fever spin, never used

HINT = "tap-text OK"  # the first stage's hint after waves 1, 2 and 3

CASES = {
    # Stage 1-1: the fever's release kills the slime with its weak stock and pays the gold
    # stock doubled; the stage bar then holds 96 x 2 x 17.
    "stacked lines": [HINT, FEVER] + [STACKED] * 4 + [LAST],
    # Then two quiet turns under the two slimes of wave 2 (60 -> 46 -> 32), and a fever
    # whose weak stock kills both: the two attack kinds after it find nobody, so the cure
    # stock (2) is released undoubled: 32 + 2 x 6 = 44, not 56.
    "cure after an empty attack": [HINT, FEVER] + [STACKED] * 4 + [LAST, HINT] + [QUIET] * 2
    + [SEVENS_ON_GOLD, ONE_CURE] + [NO_CURE] * 3 + [LAST],
}


def window(spin):
    """The model's view[reel][row] of a runner `spin` line."""
    return [[int(c) for c in reel] for reel in spin.split()]


class ScriptedReels(Reels):
    class Done(Exception):
        pass

    """Stops on the given windows (view[reel][row]), one a spin, then ends the battle."""

    def __init__(self, windows):
        super().__init__(random.Random(0))
        self.windows = list(windows)

    def spin(self):
        if not self.windows:
            raise ScriptedReels.Done()
        return self.windows.pop(0)


def in_model(data, steps):
    """Wave on the field, the party's hit points and the stage bar's gold after the spins."""
    battle = Battle(random.Random(0), data, 0, 0, Player(data.party_types))
    battle.reels = ScriptedReels([window(s) for s in steps if s != HINT])
    try:
        battle.play()
    except ScriptedReels.Done:
        pass
    return battle.out.waves, battle.hp, battle.out.gold


def in_game(binary, steps):
    """The same figures from the real game, after the same spins and hints."""
    with tempfile.TemporaryDirectory() as work:
        dump = os.path.join(work, "end.json")
        lines = []
        for step in steps:
            # A hint comes with the next wave, after a fever's release has played out.
            lines += ["wait 14", HINT] if step == HINT else ["wait 3", "spin " + step]
        lines += ["wait 14", "dump " + dump]
        path = os.path.join(work, "script.txt")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        command = [binary, "--headless", "--no-draw", "--language", "en", "--data-dir", work,
                   "--seed", "1", "--battle", "0", "0", "--script", path]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, timeout=120)
        with open(dump) as f:
            return figures(json.load(f))


def figures(tree):
    found = {}

    def walk(node):
        cls = node.get("class")
        if cls == "MainScene":
            found["wave"] = node["state"]["currentWave"]
        elif cls == "LabelOnMeter" and node["state"].get("meterVer") == 1:
            found["hp"] = int(node["state"]["meterStatusNum"])
        elif cls == "StageBar":
            found["gold"] = node["state"]["gold"]
        for child in node.get("children", []):
            walk(child)

    walk(tree)
    return found["wave"], found["hp"], found["gold"]
