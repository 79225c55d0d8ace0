"""The progression formulas: how a stored level becomes hit points, damage, prices."""

import math
import struct

# The double literal, not the golden ratio to more places.
EXPONENT = 1.618
SEVEN_NINTHS = 0.7777777777777778


def single(x):
    """Rounds a double to the nearest single-precision value."""
    return struct.unpack("f", struct.pack("f", x))[0]


def trunc(x):
    return int(math.trunc(x))


def times(level):
    return level // 10 + 1


def gold_weak(level):
    return trunc(((math.pow(level, EXPONENT) * 30.0) * level) * times(level))


def gold_price(kind, level):
    """Gold price of the next level of symbol kind 0..4, at L = stored level + 1."""
    return gold_weak(level) * (1, 2, 4, 2, 2)[kind]


def next_level_exp(level):
    return trunc((math.pow(level, EXPONENT) * 30.0) * times(level))


def point_hp(level):
    return trunc(math.pow(level, EXPONENT) * 60.0)


def point_weak(level):
    return trunc(math.pow(level, EXPONENT))


def point_cure(level):
    return trunc(point_hp(level) * 0.1)


def point_gold(level):
    return trunc((11 * gold_weak(level) / (times(level) * 15.0)) * SEVEN_NINTHS)


def base_value(kind, level):
    """What one symbol of kind 0..4 is worth before lines and companions."""
    if kind < 3:
        return point_weak(level) * (1, 2, 4)[kind]
    return point_cure(level) if kind == 3 else point_gold(level)


def ability_percent(party_level):
    return (party_level + 50) * 2


def ability_price(n):
    """Jewel price of the next companion level, for n = stored level + 1."""
    return (n + 1) // 10 + 1


def action_amount(count, lines, base, percent):
    """Damage, healing or gold of one action: each line doubles, the companion's percent
    is applied through a single-precision product, then truncated."""
    v = count * (trunc(math.pow(2.0, lines)) if lines else 1)
    return trunc(single(single(float(v * base)) * single(percent * 0.01)))


def stage_exp(exp, exp_percent):
    return trunc(single(single(float(exp)) * single(exp_percent * 0.01)))
