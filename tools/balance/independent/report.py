"""Per-area figures of a set of players, from this model or from a simulator run, and the
tables that print them: the simulator summary's layout, and the two side by side."""

import csv
import math
import os
import statistics
from collections import defaultdict

STAGES = 5


def pct(values, q):
    """The percentile the simulator's summary uses (linear between ranks)."""
    values = sorted(values)
    if not values:
        return float("nan")
    k = (len(values) - 1) * q
    lo = int(k)
    hi = min(lo + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (k - lo)


class Results:
    """Built from one (first_tries, areas, battles, finished) tuple a player: first tries as
    (stage index, won without a fall, spins, fevers), areas cleared as (area, battles since
    the area before, weak-attack level and player level shown after the clear)."""

    def __init__(self, players):
        self.tries = defaultdict(int)  # stage index -> first tries
        self.wins = defaultdict(int)  # stage index -> first tries won without a fall
        self.area_battles = defaultdict(list)  # area -> battles each player took to clear it
        self.spins = defaultdict(int)  # area -> spins of its first tries
        self.fevers = defaultdict(int)  # area -> fevers of its first tries
        self.weak = defaultdict(list)  # area -> weak-attack level at its clear, a player
        self.level = defaultdict(list)  # area -> player level at its clear
        self.totals = []  # battles of each finished player
        self.players = 0
        for first_tries, areas, battles, finished in players:
            self.players += 1
            for index, won, spins, fevers in first_tries:
                self.tries[index] += 1
                self.wins[index] += 1 if won else 0
                self.spins[index // STAGES] += spins
                self.fevers[index // STAGES] += fevers
            for area, count, weak, level in areas:
                self.area_battles[area].append(count)
                self.weak[area].append(weak)
                self.level[area].append(level)
            if finished:
                self.totals.append(battles)

    def stage_rate(self, index):
        return self.wins[index] / self.tries[index] if self.tries[index] else None

    def area_rate(self, area):
        """First tries won without a fall over the area's five stages, and their number."""
        tries = sum(self.tries[area * STAGES + s] for s in range(STAGES))
        wins = sum(self.wins[area * STAGES + s] for s in range(STAGES))
        return (wins / tries if tries else None), tries


def read_run(folder, policy):
    """A tools/balance/run folder, counted as its summary counts it."""
    per_player = defaultdict(lambda: ([], [], 0, False))
    with open(os.path.join(folder, "battles.csv")) as f:
        for r in csv.DictReader(f):
            if r["policy"] != policy:
                continue
            first_tries, areas, battles, finished = per_player[r["player"]]
            if r["first_try"] == "1":
                first_tries.append((int(r["area"]) * STAGES + int(r["stage"]),
                                    r["cleared"] == "1" and r["defeats"] == "0",
                                    int(r["spins"]), int(r["fevers"])))
            per_player[r["player"]] = (first_tries, areas, battles + 1, finished)
    with open(os.path.join(folder, "areas.csv")) as f:
        for r in csv.DictReader(f):
            if r["policy"] == policy:
                per_player[r["player"]][1].append((int(r["area"]), int(r["battles"]), int(r["weak"]),
                                                   int(r["level"])))
    with open(os.path.join(folder, "players.csv")) as f:
        for r in csv.DictReader(f):
            if r["policy"] == policy and r["player"] in per_player:
                first_tries, areas, battles, _ = per_player[r["player"]]
                per_player[r["player"]] = (first_tries, areas, battles, r["finished"] == "1")
    return Results(per_player.values())


def totals_line(results, policy):
    done = results.totals
    short = 100.0 * (results.players - len(done)) / max(results.players, 1)
    if not done:
        return "| %s | %d | %.0f %% | - | - | - |" % (policy, results.players, short)
    return "| %s | %d | %.0f %% | %.0f | %.0f | %.0f |" % (
        policy, results.players, short, statistics.median(done), pct(done, 0.1), pct(done, 0.9))


def area_table(results, policy):
    lines = ["## Battles to finish", "",
             "| policy | players | not finished within the cap | median | p10 | p90 |",
             "|---|---|---|---|---|---|", totals_line(results, policy),
             "", "## Per area, %s policy" % policy, "",
             "| area | battles median (p10-p90) | first-try wins, stages 0-4 (%) | lowest stage |",
             "|---|---|---|---|"]
    for a in sorted(results.area_battles):
        rates = [results.stage_rate(a * STAGES + s) for s in range(STAGES)]
        shown = " / ".join("%.0f" % (100 * r) if r is not None else "-" for r in rates)
        known = [r for r in rates if r is not None]
        battles = results.area_battles[a]
        lines.append("| %d | %.0f (%.0f-%.0f) | %s | %.0f |" % (
            a, statistics.median(battles), pct(battles, 0.1), pct(battles, 0.9), shown,
            100 * min(known) if known else float("nan")))
    first = results.tries[0]
    if first:
        lines += ["", "Stage 1-1 lost at the first try (free retry taken): %d of %d players." % (
            first - results.wins[0], first)]
    return lines


def compare_table(sim, mine):
    """Per area: both first-try rates over the area's five stages, the difference with twice
    its standard error (the noise of both samples), the largest stage difference, and both
    medians of battles to clear the area."""
    lines = ["Simulator: %d players; model: %d players." % (sim.players, mine.players), "",
             "| area | first-try % simulator | model | difference (points) | noise (2 s.e.) "
             "| largest stage difference | battles median simulator | model |",
             "|---|---|---|---|---|---|---|---|"]
    for a in sorted(set(sim.area_battles) | set(mine.area_battles)):
        (p1, n1), (p2, n2) = sim.area_rate(a), mine.area_rate(a)
        if p1 is None or p2 is None:
            continue
        noise = 2 * math.sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2)
        stage_diffs = [(mine.stage_rate(i) - sim.stage_rate(i), i) for i in range(a * STAGES, (a + 1) * STAGES)
                       if mine.stage_rate(i) is not None and sim.stage_rate(i) is not None]
        worst = max(stage_diffs, key=lambda d: abs(d[0])) if stage_diffs else None
        lines.append("| %d | %.1f | %.1f | %+.1f | %.1f | %s | %s | %s |" % (
            a, 100 * p1, 100 * p2, 100 * (p2 - p1), 100 * noise,
            "%+.0f (%d-%d)" % (100 * worst[0], a + 1, worst[1] % STAGES + 1) if worst else "-",
            median_of(sim.area_battles[a]), median_of(mine.area_battles[a])))
    lines += ["", "Finer figures: spins a first try, fevers a thousand spins (first tries), and the "
              "means at each area's clear of the weak-attack level and the player level.", "",
              "| area | spins simulator | model | fevers simulator | model "
              "| weak level simulator | model | player level simulator | model |",
              "|---|---|---|---|---|---|---|---|---|"]
    for a in sorted(set(sim.weak) & set(mine.weak)):
        sim_tries = sum(sim.tries[a * STAGES + s] for s in range(STAGES))
        my_tries = sum(mine.tries[a * STAGES + s] for s in range(STAGES))
        if not sim_tries or not my_tries:
            continue
        lines.append("| %d | %.2f | %.2f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |" % (
            a, sim.spins[a] / sim_tries, mine.spins[a] / my_tries,
            1000 * sim.fevers[a] / max(sim.spins[a], 1), 1000 * mine.fevers[a] / max(mine.spins[a], 1),
            statistics.mean(sim.weak[a]), statistics.mean(mine.weak[a]),
            statistics.mean(sim.level[a]), statistics.mean(mine.level[a])))
    lines += ["", "| campaign | players finished | battles median (p10-p90) |", "|---|---|---|"]
    for name, r in (("simulator", sim), ("model", mine)):
        t = r.totals
        lines.append("| %s | %d of %d | %s |" % (
            name, len(t), r.players,
            "%.0f (%.0f-%.0f)" % (statistics.median(t), pct(t, 0.1), pct(t, 0.9)) if t else "-"))
    return lines


def median_of(values):
    return "%.0f" % statistics.median(values) if values else "-"
