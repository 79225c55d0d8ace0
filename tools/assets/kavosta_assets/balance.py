"""A simulated player working through the master data, for docs/balance.md.

The battle rules are the game's (symbol draw, five lines, doubling per line,
single target unless a line is aligned, fever, enemy turn, gold counted as at
least 30, experience and level-ups); the player stops every reel at a random
moment, spends all gold keeping the five symbols level, puts every jewel into
the attack companion, and replays the last cleared stage after a defeat.
"""

import random

import numpy as np

from . import masterdata as md
from . import progression as pg

LINES = [((0, 0), (1, 0), (2, 0)), ((0, 0), (1, 1), (2, 2)), ((0, 1), (1, 1), (2, 1)),
         ((0, 2), (1, 2), (2, 2)), ((0, 2), (1, 1), (2, 0))]
THRESHOLDS = [(3808, 0), (5712, 1), (6664, 2), (8092, 3), (9520, 4), (10000, 5)]


def draw(rng, fever):
    while True:
        x = rng.randrange(10000)
        for limit, kind in THRESHOLDS:
            if x < limit:
                break
        if kind == 5 and fever:
            continue
        return kind


def spin(rng, fever):
    return [[draw(rng, fever) for _ in range(3)] for _ in range(3)]


def counts(window, kind):
    cells = sum(row.count(kind) for row in window)
    lines = sum(1 for line in LINES if all(window[r][c] == kind for r, c in line))
    return cells, lines


class Player:
    def __init__(self):
        self.level = 0
        self.exp = 0
        self.gold = 100
        self.jewel = 5
        self.symbols = [0] * 5
        self.party = [0, 0, 0, 0]

    def percent(self, ability):
        return pg.ability_percent(self.party[ability])

    def spend(self):
        while True:
            kind = min(range(5), key=lambda k: (self.symbols[k], k))
            price = pg.gold_prices(self.symbols[kind] + 1)[kind]
            if price > self.gold:
                return
            self.gold -= price
            self.symbols[kind] += 1

    def spend_jewels(self):
        while self.jewel >= pg.ability_price(self.party[3] + 1):
            self.jewel -= pg.ability_price(self.party[3] + 1)
            self.party[3] += 1


def amount(value, base, percent):
    # single precision, as the game computes it
    return int(np.float32(np.float32(value * base) * np.float32(percent * 0.01)))


def battle(rng, player, area, stage):
    """Returns (won, spins, gold collected)."""
    hp_max = pg.point_hp(player.level + 1)
    hp = hp_max
    gold = 0
    spins = 0
    for types in md.WAVES[stage]:
        enemies = [list(md.enemy_stats(area, t)) for t in types]
        while any(e[0] > 0 for e in enemies):
            spins += 1
            if spins > 400:
                return False, spins, 0
            window = spin(rng, False)
            sevens = counts(window, 5)[1]
            if sevens:
                fever_gold, heal = fever(rng, player, enemies, sevens)
                gold += fever_gold
                hp = min(hp_max, hp + heal)
                continue
            for kind in range(5):
                cells, lines = counts(window, kind)
                if not cells:
                    continue
                value = cells * (2 ** lines if lines else 1)
                base = pg.symbol_base(kind, player.symbols[kind] + 1)
                if kind < 3:
                    alive = [e for e in enemies if e[0] > 0]
                    if not alive:
                        continue
                    damage = amount(value, base, player.percent(3))
                    for e in (alive if lines else alive[:1]):
                        e[0] -= damage
                elif kind == 3:
                    hp = min(hp_max, hp + amount(value, base, player.percent(2)))
                else:
                    gold += max(30, amount(value, base, player.percent(1)))
            for e in enemies:
                if e[0] > 0:
                    hp -= e[1]
                    if hp <= 0:
                        return False, spins, 0
    return True, spins, gold


def fever(rng, player, enemies, sevens):
    stock = [0] * 6
    total = sevens + 4
    for _ in range(total - 1):
        window = spin(rng, True)
        align = 0
        for kind in range(6):
            cells, lines = counts(window, kind)
            align += lines
            stock[kind] += cells * (2 ** align if align else 1)
    gold = 0
    heal = 0
    for kind in range(5):
        base = pg.symbol_base(kind, player.symbols[kind] + 1)
        value = stock[kind] * 2
        if kind < 3:
            damage = amount(value, base, player.percent(3))
            for e in enemies:
                if e[0] > 0:
                    e[0] -= damage
        elif kind == 3:
            heal = amount(value, base, player.percent(2))
        else:
            gold += max(30, amount(value, base, player.percent(1)))
    return gold, heal


def clear(player, area, stage, gold):
    player.gold += gold
    exp = int(np.float32(md.stage_exp(area, stage)) * np.float32(player.percent(0) * 0.01))
    while True:
        need = pg.point_next_level_exp(player.level + 1)
        player.exp += exp
        exp = 0
        if player.exp >= need:
            player.level += 1
            player.exp -= need
        else:
            break


def play_through(seed):
    rng = random.Random(seed)
    player = Player()
    report = []
    last = None
    for area in range(len(md.AREAS)):
        row = {"area": area, "battles": 0, "defeats": 0, "spins": 0, "wins": 0,
               "start_level": player.level + 1, "start_symbol": player.symbols[0] + 1}
        for stage in range(len(md.WAVES)):
            while True:
                won, spins, gold = battle(rng, player, area, stage)
                row["battles"] += 1
                row["spins"] += spins
                if won:
                    row["wins"] += 1
                    clear(player, area, stage, gold)
                    if (area, stage) == (0, 0):
                        player.gold += 30 + 5000
                        player.jewel += 1 + 3
                    if stage == 4:
                        player.jewel += 1
                    player.spend()
                    player.spend_jewels()
                    last = (area, stage)
                    break
                row["defeats"] += 1
                if last is None or row["defeats"] > 200:
                    row["stuck"] = True
                    report.append(row)
                    return report, player
                won, spins, gold = battle(rng, player, *last)
                row["battles"] += 1
                row["spins"] += spins
                if won:
                    clear(player, last[0], last[1], gold)
                    player.spend()
        row["end_level"] = player.level + 1
        row["end_symbol"] = player.symbols[0] + 1
        report.append(row)
    return report, player


def first_attempt_win_rate(seed, area, stage, symbol, level, tries=200):
    rng = random.Random(seed)
    player = Player()
    player.symbols = [symbol - 1] * 5
    player.level = level - 1
    wins = 0
    for _ in range(tries):
        wins += battle(rng, player, area, stage)[0]
    return wins / tries


def report(seeds=(1, 2, 3, 4, 5, 6, 7, 8)):
    """Markdown table: per area, the monsters' numbers and how the simulated
    players fared (averaged over the seeds)."""
    runs = [play_through(seed)[0] for seed in seeds]
    lines = [
        "| area | common hp / atk | boss hp / atk | stage exp (0-4) | arrive at Lv | symbols Lv | battles | defeats | spins per battle |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    for area in range(len(md.AREAS)):
        rows = [run[area] for run in runs if len(run) > area]
        hp0, atk0 = md.enemy_stats(area, 0)
        hp3, atk3 = md.enemy_stats(area, 3)
        exps = "%d-%d" % (md.stage_exp(area, 0), md.stage_exp(area, 4))
        n = len(rows)
        lines.append("| %d %s | %d / %d | %d / %d | %s | %.1f | %.1f | %.1f | %.1f | %.1f |" % (
            area, md.AREAS[area][0], hp0, atk0, hp3, atk3, exps,
            sum(r["start_level"] for r in rows) / n, sum(r["start_symbol"] for r in rows) / n,
            sum(r["battles"] for r in rows) / n, sum(r["defeats"] for r in rows) / n,
            sum(r["spins"] for r in rows) / max(1, sum(r["battles"] for r in rows))))
    totals = [sum(r["battles"] for r in run) for run in runs]
    lines.append("")
    lines.append("Battles to clear all 100 stages: %s (mean %.0f)." % (", ".join(map(str, totals)),
                                                                    sum(totals) / len(totals)))
    return "\n".join(lines)


if __name__ == "__main__":
    print("tutorial stage, new player: %.0f %% of first tries won" % (100 * first_attempt_win_rate(9, 0, 0, 1, 1)))
    print(report())
