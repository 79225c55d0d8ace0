"""The game's progression formulas, used to balance the master data.

Levels passed here are display levels (stored level + 1), as the game passes
them.
"""

import math


def _trunc(x):
    return int(math.trunc(x))


def times(level):
    return level // 10 + 1


def gold_weak_atack(level):
    return _trunc(((math.pow(level, 1.618) * 30.0) * float(level)) * float(times(level)))


def gold_prices(level):
    """Prices of the next level of the five symbols, in slot order."""
    weak = gold_weak_atack(level)
    return [weak, 2 * weak, 4 * weak, 2 * weak, 2 * weak]


def point_next_level_exp(level):
    return _trunc((math.pow(level, 1.618) * 30.0) * float(times(level)))


def point_hp(level):
    return _trunc(math.pow(level, 1.618) * 60.0)


def point_weak_atack(level):
    return _trunc(math.pow(level, 1.618))


def point_hp_cure(level):
    return _trunc(float(point_hp(level)) * 0.1)


def point_get_gold(level):
    total = 11 * gold_weak_atack(level)
    return _trunc((float(total) / (float(times(level)) * 15.0)) * 0.7777777777777778)


def symbol_base(kind, level):
    """Per-symbol value of kinds 0 to 4 at a display level."""
    if kind == 0:
        return point_weak_atack(level)
    if kind == 1:
        return 2 * point_weak_atack(level)
    if kind == 2:
        return 4 * point_weak_atack(level)
    if kind == 3:
        return point_hp_cure(level)
    return point_get_gold(level)


def ability_percent(party_level):
    return (party_level + 50) * 2


def ability_price(party_level):
    return (party_level + 1) // 10 + 1
