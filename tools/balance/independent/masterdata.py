"""Reads the master data CSVs the way the game imports them: no header, no quoting, empty
fields dropped, field 0 a label, integers read like the C library's decimal conversion."""

import os
import re
from collections import defaultdict

LEADING_INT = re.compile(r"[ \t\n\v\f\r]*([+-]?\d+)")


def atoi(text):
    m = LEADING_INT.match(text)
    return int(m.group(1)) if m else 0


def lines(path):
    """Each line's non-empty fields after the label; callers skip lines too short for them."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for line in text.split("\n"):
        fields = [x for x in line.split(",") if x]
        if fields:
            yield fields[1:]


class MasterData:
    def __init__(self, folder):
        self.enemies = {}  # (type, area) -> (hp, atack); the last matching row wins
        for f in lines(os.path.join(folder, "EnemyData.csv")):
            if len(f) >= 6:
                self.enemies[(atoi(f[2]), atoi(f[3]))] = (atoi(f[4]), atoi(f[5]))
        self.stages = {}  # (area, stage) -> (waves, exp)
        for f in lines(os.path.join(folder, "StageData.csv")):
            if len(f) >= 7:
                self.stages[(atoi(f[0]), atoi(f[1]))] = (atoi(f[2]), atoi(f[3]))
        self.waves = defaultdict(list)  # (stage, wave) -> enemy types, in table order
        for f in lines(os.path.join(folder, "WaveData.csv")):
            if len(f) >= 3:
                self.waves[(atoi(f[0]), atoi(f[1]))].append(atoi(f[2]))
        self.party_types = []
        for f in lines(os.path.join(folder, "PartyData.csv")):
            if len(f) >= 6:
                self.party_types.append(atoi(f[4]))
        self.areas = sum(1 for f in lines(os.path.join(folder, "AreaData.csv")) if len(f) >= 5)

    def wave(self, area, stage, index):
        """The (hp, atack) of each enemy of wave `index` (from 0); a missing record is left out."""
        return [self.enemies[(t, area)] for t in self.waves.get((stage, index), [])
                if (t, area) in self.enemies]
