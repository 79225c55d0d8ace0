#!/usr/bin/python3
"""Known values of the formulas and of the battle's rules, and the master data reader, checked
against the model; given the game's executable (test_rules.py [KAVOSTA]), also scripted
battles played in both. Runs in about a second."""

import os
import random
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import formulas as f  # noqa: E402
from battle import Battle, Reels, cells_of, lines_of  # noqa: E402
from campaign import Player, play_campaign  # noqa: E402
from game_cases import CASES, ScriptedReels, in_game, in_model  # noqa: E402
from masterdata import MasterData  # noqa: E402
from replay import gold_won  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


class Formulas(unittest.TestCase):
    def test_values_by_level(self):
        # L, times, weak, hp, cure, next exp, weak price, gold symbol
        table = [
            (1, 1, 1, 60, 6, 30, 30, 17),
            (2, 1, 3, 184, 18, 92, 184, 104),
            (10, 2, 41, 2489, 248, 2489, 24897, 7100),
            (11, 2, 48, 2904, 290, 2904, 31953, 9112),
            (100, 11, 1721, 103312, 10331, 568216, 56821662, 2946308),
        ]
        for row in table:
            level = row[0]
            got = (level, f.times(level), f.point_weak(level), f.point_hp(level), f.point_cure(level),
                   f.next_level_exp(level), f.gold_weak(level), f.point_gold(level))
            self.assertEqual(got, row)

    def test_multiples_of_the_truncated_weak_value(self):
        self.assertEqual(f.base_value(2, 10), 164)
        self.assertEqual(f.gold_price(2, 10), 4 * 24897)
        self.assertEqual([f.gold_price(k, 1) for k in range(5)], [30, 60, 120, 60, 60])

    def test_companions(self):
        self.assertEqual((f.ability_percent(0), f.ability_percent(10)), (100, 120))
        self.assertEqual([f.ability_price(n) for n in (1, 8, 9, 19)], [1, 1, 2, 3])

    def test_action_values(self):
        cases = [
            # count, lines, base, percent, amount
            (3, 1, 1, 100, 6),  # a weak line: 6 x base
            (9, 5, 1, 100, 288),  # nine alike: 9 x 32
            (4, 1, 41, 110, 360),  # trunc(328 x 1.1 in single precision)
            (3, 1, 6, 100, 36),  # three cures in the middle row
            (2, 0, 17, 100, 34),  # two gold symbols off a line
            (16777217, 0, 1, 100, 16777216),  # single precision shows above 2^24
        ]
        for count, lines, base, percent, amount in cases:
            self.assertEqual(f.action_amount(count, lines, base, percent), amount)
        self.assertEqual(f.stage_exp(100, 110), 110)


def view(rows):
    """Window from three rows written top to bottom, as the reels show it."""
    top, middle, bottom = [[int(c) for c in row] for row in rows]
    return [[bottom[r], middle[r], top[r]] for r in range(3)]


class Judging(unittest.TestCase):
    def test_lines_and_cells(self):
        w = view(["012", "345", "000"])
        self.assertEqual((lines_of(w, 0), cells_of(w, 0)), (1, 4))
        w = view(["505", "050", "505"])  # both diagonals of sevens
        self.assertEqual(lines_of(w, 5), 2)
        w = view(["151", "555", "151"])
        self.assertEqual((lines_of(w, 5), lines_of(w, 1)), (1, 0))

    def test_draw_shares_and_fever_draws(self):
        reels = Reels(random.Random(1))
        draws = [reels.draw() for _ in range(20000)]
        self.assertAlmostEqual(draws.count(0) / 20000, 0.3808, delta=0.015)
        self.assertAlmostEqual(draws.count(5) / 20000, 0.048, delta=0.006)
        reels.fever = True
        self.assertNotIn(5, [reels.draw() for _ in range(2000)])


class Data:
    """Master data of one stage of `waves` waves of one enemy (hp, atack)."""

    def __init__(self, waves, enemy, wave_count=None):
        self.stages = {(0, 0): (wave_count or len(waves), 10)}
        self._waves = waves
        self.enemy = enemy

    def wave(self, area, stage, index):
        return [self.enemy] * self._waves[index] if index < len(self._waves) else []


class Turns(unittest.TestCase):
    def battle(self, windows, waves, enemy, player=None):
        player = player or Player([0, 1, 2, 3])
        player.cleared.add((0, 0))
        b = Battle(random.Random(0), Data(waves, enemy), 0, 0, player)
        b.reels = ScriptedReels(windows)
        return b, b.play()

    def test_line_hits_every_enemy_and_a_single_symbol_the_leftmost(self):
        # Two enemies of 6 hp: a weak line (6) kills both; the wave is cleared at once.
        b, out = self.battle([view(["123", "411", "000"])], [2], (6, 50))
        self.assertTrue(out.cleared)
        self.assertEqual(out.spins, 1)
        self.assertEqual(out.gold, 30)  # one gold symbol of 17, counted as 30

    def test_monsters_strike_back_and_the_party_falls(self):
        miss = view(["012", "340", "123"])
        player = Player([0, 1, 2, 3])
        player.jewels = 0
        b, out = self.battle([miss], [1], (1000, 60), player)  # the party's whole 60
        self.assertFalse(out.cleared)
        self.assertEqual(out.defeats, 1)

    def test_fever_stocks_all_but_the_last_spin_and_releases_doubled(self):
        sevens = view(["012", "555", "340"])
        # Lines add up over the kinds of a spin: weak 3 x 2, cure 3 x 4, gold 3 x 8.
        stocked = view(["000", "333", "444"])
        windows = [sevens] + [stocked] * 4 + [view(["000", "000", "000"])]
        # Four stocked spins: weak 24, released doubled on every monster: 48 each.
        b, out = self.battle(windows, [3], (48, 1))
        self.assertTrue(out.cleared)
        self.assertEqual((out.fevers, out.spins), (1, 6))
        # Gold 96, doubled, at 17 a symbol.
        self.assertEqual(out.gold, 96 * 2 * 17)


class MasterDataReader(unittest.TestCase):
    def test_empty_fields_shift_and_short_lines_are_skipped(self):
        with tempfile.TemporaryDirectory() as d:
            files = {
                "EnemyData.csv": "1,Slime,,1,0,30,5,9\n2,Slime,,1,0,30,5\n3,Bat,Bat,0,0,12,7\r\n",
                "AreaData.csv": "a,0,A,A,0,0\n",
                "StageData.csv": "s,0,0,4,13,9,0,0\n\n",
                "WaveData.csv": "w,0,0,0\nw,0,0,0\n",
                "PartyData.csv": "p,A,A,E,E,0,0\n",
            }
            for name, text in files.items():
                with open(os.path.join(d, name), "w") as out:
                    out.write(text)
            data = MasterData(d)
        self.assertEqual(data.enemies, {(0, 30): (5, 9), (0, 0): (12, 7)})
        self.assertEqual(data.stages, {(0, 0): (4, 13)})
        self.assertEqual(data.wave(0, 0, 0), [(12, 7), (12, 7)])


class Campaign(unittest.TestCase):
    def test_a_player_clears_the_first_area_of_the_shipped_data(self):
        data = MasterData(os.path.join(ROOT, "Resources", "HD"))
        rows = list(play_campaign(random.Random(1), data, last_area=0))
        self.assertTrue(rows[0][0]["out"].cleared)  # the free retry: 1-1 is always won
        self.assertEqual(rows[-1][1]["area"], 0)

    def test_companions_are_levelled_evenly_above_the_reserve(self):
        player = Player([0, 1, 2, 3])
        player.party[0] = 1
        player.jewels = 8
        player.buy_companions()
        self.assertEqual((player.party, player.jewels), ({0: 1, 1: 2, 2: 2, 3: 2}, 2))

    def test_gold_won_counts_the_levels_bought_between_two_battles(self):
        row = {"player": "0", "battle": "2", "gold": "500", "weak": "4", "normal": "4", "strong": "3",
               "cure": "4", "gold_level": "3"}
        after = dict(row, battle="3", gold="100", weak="5", gold_level="4")
        spent = f.gold_price(0, 4) + f.gold_price(4, 3)
        self.assertEqual(gold_won(row, after), 100 + spent - 500)
        self.assertIsNone(gold_won(dict(row, battle="1"), after))


GAME = sys.argv.pop(1) if len(sys.argv) > 1 and os.access(sys.argv[1], os.X_OK) else None


@unittest.skipUnless(GAME, "needs the game's executable")
class AgainstTheGame(unittest.TestCase):
    def test_scripted_battles_end_alike(self):
        data = MasterData(os.path.join(ROOT, "Resources", "HD"))
        for name, steps in CASES.items():
            with self.subTest(name):
                self.assertEqual(in_model(data, steps), in_game(GAME, steps))


if __name__ == "__main__":
    unittest.main()
