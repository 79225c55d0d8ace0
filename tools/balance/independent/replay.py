"""Replays the battles of a simulator run in this model, each from the state its row
records (player, symbol and companion levels, jewels), so the battle rules are compared
without the habits that led there."""

import csv
import os
import random
import statistics
from collections import defaultdict

from battle import Battle
from campaign import Player
from formulas import gold_price
from masterdata import MasterData

SYMBOL_COLUMNS = ("weak", "normal", "strong", "cure", "gold_level")
COMPANION_COLUMNS = (("exp_companion", 0), ("gold_companion", 1), ("heal_companion", 2),
                     ("magic_companion", 3))


def gold_won(row, after):
    """The gold a battle brought: what the next battle starts with, plus the symbol levels
    bought between the two, less what this one started with. None for the first battle (the
    tutorial's gifts come in between) and the last."""
    if after is None or row["battle"] == "1" or after["player"] != row["player"]:
        return None
    spent = 0
    for kind, column in enumerate(SYMBOL_COLUMNS):
        # The rows show levels as the screens do (stored + 1), and the price of the next
        # level of stored level s is the formula at s + 1.
        for shown in range(int(row[column]), int(after[column])):
            spent += gold_price(kind, shown)
    return int(after["gold"]) + spent - int(row["gold"])


def read_battles(folder, policy):
    with open(os.path.join(folder, "battles.csv")) as f:
        rows = [r for r in csv.DictReader(f) if r["policy"] == policy]
    jobs = []
    for i, r in enumerate(rows):
        after = rows[i + 1] if i + 1 < len(rows) else None
        jobs.append({"area": int(r["area"]), "stage": int(r["stage"]), "first": r["battle"] == "1",
                     "level": int(r["level"]) - 1, "symbols": [int(r[c]) - 1 for c in SYMBOL_COLUMNS],
                     "party": {t: int(r[c]) for c, t in COMPANION_COLUMNS}, "jewels": int(r["jewels"]),
                     "won": r["cleared"] == "1" and r["defeats"] == "0", "cleared": r["cleared"] == "1",
                     "spins": int(r["spins"]), "fevers": int(r["fevers"]), "continues": int(r["continues"]),
                     "gold_known": gold_won(r, after) is not None,
                     "gold": gold_won(r, after) if r["cleared"] == "1" else None})
    return jobs


def play_chunk(task):
    resources, seed, jobs = task
    data = MasterData(resources)
    rng = random.Random(seed)
    results = []
    for job in jobs:
        player = Player(data.party_types)
        player.level = job["level"]
        player.symbol = list(job["symbols"])
        player.party = dict(job["party"])
        player.jewels = job["jewels"]
        if not job["first"]:
            player.cleared.add((0, 0))
        out = Battle(rng, data, job["area"], job["stage"], player).play()
        results.append((out.cleared and out.defeats == 0, out.cleared, out.spins, out.fevers,
                        out.continues, out.gold if out.cleared else None))
    return results


def replay(folder, policy, resources, seed, pool, times=1, chunk=500):
    """Plays each battle of the run `times` times here."""
    jobs = [job for job in read_battles(folder, policy) for _ in range(times)]
    tasks = [(resources, seed + i, jobs[i:i + chunk]) for i in range(0, len(jobs), chunk)]
    mine = [r for part in pool.map(play_chunk, tasks) for r in part]
    return jobs, mine


def replay_table(jobs, mine):
    per_area = defaultdict(lambda: defaultdict(list))
    for job, (won, cleared, spins, fevers, continues, gold) in zip(jobs, mine):
        a = per_area[job["area"]]
        a["sim_won"].append(job["won"])
        a["won"].append(won)
        a["sim_cleared"].append(job["cleared"])
        a["cleared"].append(cleared)
        a["sim_spins"].append(job["spins"])
        a["spins"].append(spins)
        a["sim_fevers"].append(job["fevers"])
        a["fevers"].append(fevers)
        a["sim_continues"].append(job["continues"])
        a["continues"].append(continues)
        if job["gold"] is not None:
            a["sim_gold"].append(job["gold"])
        # Gold is compared over the same battles on both sides: not the first (the tutorial's
        # gifts follow it) nor a player's last.
        if gold is not None and job["gold_known"]:
            a["gold"].append(gold)
    lines = ["Every battle of the run played again here from its recorded state (%d plays)." % len(jobs), "",
             "| area | battles | won without a fall % simulator | model | difference | cleared % simulator "
             "| model | spins a battle simulator | model | fevers a hundred battles simulator | model "
             "| continues a hundred battles simulator | model | gold a clear, model / simulator |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    everything = defaultdict(list)
    for area in sorted(per_area):
        a = per_area[area]
        for key, values in a.items():
            everything[key] += values
        lines.append(row_of(str(area), a))
    lines.append(row_of("all", everything))
    return lines


def row_of(name, a):
    mean = statistics.mean
    ratio = mean(a["gold"]) / mean(a["sim_gold"]) if a["gold"] and a["sim_gold"] else float("nan")
    return "| %s | %d | %.1f | %.1f | %+.1f | %.1f | %.1f | %.2f | %.2f | %.1f | %.1f | %.1f | %.1f | %.3f |" % (
        name, len(a["won"]), 100 * mean(a["sim_won"]), 100 * mean(a["won"]),
        100 * (mean(a["won"]) - mean(a["sim_won"])), 100 * mean(a["sim_cleared"]), 100 * mean(a["cleared"]),
        mean(a["sim_spins"]), mean(a["spins"]), 100 * mean(a["sim_fevers"]), 100 * mean(a["fevers"]),
        100 * mean(a["sim_continues"]), 100 * mean(a["continues"]), ratio)
