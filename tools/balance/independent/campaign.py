"""A player of the `cheapest` habits through the stages: the tutorial's gifts, the result of a
clear, the two shops, which stage to play next and when to continue."""

from battle import Battle
from formulas import ability_percent, ability_price, gold_price, next_level_exp, stage_exp

STAGES = 5
JEWEL_RESERVE = 2
# Companions are levelled evenly, magic first, then gold, healing, experience.
COMPANION_ORDER = (3, 1, 2, 0)
REPLAY_LEVELS = 8
REPLAYS_MIN, REPLAYS_MAX = 1, 15


class Player:
    def __init__(self, party_types):
        self.gold = 100
        self.jewels = 5
        self.level = 0
        self.exp = 0
        self.symbol = [0] * 5
        self.party = {t: 0 for t in party_types}
        self.cleared = set()
        self.unlocked_areas = 1

    @property
    def tutorial_retry(self):
        return (0, 0) not in self.cleared

    def wants_continue(self, last_wave):
        return last_wave and self.jewels >= 1

    def symbol_levels(self):
        return sum(self.symbol)

    def buy_symbols(self):
        """The cheapest next level of the five, for as long as the purse holds."""
        while True:
            price, kind = min((gold_price(k, self.symbol[k] + 1), k) for k in range(5))
            if price > self.gold:
                return
            self.gold -= price
            self.symbol[kind] += 1

    def buy_companions(self):
        while self.party:
            t = min((t for t in COMPANION_ORDER if t in self.party),
                    key=lambda t: (self.party[t], COMPANION_ORDER.index(t)))
            price = ability_price(self.party[t] + 1)
            if self.jewels - price < JEWEL_RESERVE:
                return
            self.jewels -= price
            self.party[t] += 1

    def tutorial_gifts(self):
        """After the first clear: the slot page's and the party page's tutorials."""
        self.gold += 30
        self.gold -= gold_price(0, self.symbol[0] + 1)
        self.symbol[0] += 1
        if 0 in self.party:
            self.jewels += 1
            self.jewels -= ability_price(self.party[0] + 1)
            self.party[0] += 1
        self.jewels += 3
        self.gold += 5000

    def clear(self, data, area, stage, gold):
        self.gold += gold
        exp = stage_exp(data.stages[(area, stage)][1], ability_percent(self.party.get(0, 0)))
        while True:
            threshold = next_level_exp(self.level + 1)
            self.exp += exp
            exp = 0
            if self.exp < threshold:
                break
            self.level += 1
            self.exp -= threshold
        self.cleared.add((area, stage))
        if stage == STAGES - 1 and (area, "area") not in self.cleared:
            self.cleared.add((area, "area"))
            self.jewels += 1


def stage_of(index):
    return index // STAGES, index % STAGES


def play_campaign(rng, data, last_area=19, max_battles=3000):
    """Yields (row, area_row) per battle; area_row is None unless an area was just cleared."""
    player = Player(data.party_types)
    frontier = 0
    end = (last_area + 1) * STAGES
    tried = set()
    replay = None  # (stage index, symbol levels at the defeat, replays so far)
    battles = since_area = 0
    while frontier < end and battles < max_battles:
        index = replay[0] if replay else frontier
        area, stage = stage_of(index)
        first_try = index == frontier and index not in tried
        tried.add(index)
        first_battle = not player.cleared
        out = Battle(rng, data, area, stage, player).play()
        battles += 1
        since_area += 1
        row = {"battle": battles, "area": area, "stage": stage, "first_try": first_try, "out": out}
        area_row = None
        if out.cleared:
            player.clear(data, area, stage, out.gold)
            if index == frontier:
                frontier += 1
                if stage == STAGES - 1:
                    area_row = {"area": area, "battles": since_area, "level": player.level + 1,
                                "symbols": [s + 1 for s in player.symbol]}
                    since_area = 0
        if first_battle and out.cleared:
            player.tutorial_gifts()
        player.buy_companions()
        player.buy_symbols()
        if replay:
            stage_index, levels_at, replays = replay
            replays += 1
            bought = player.symbol_levels() - levels_at
            done = replays >= REPLAYS_MAX or (replays >= REPLAYS_MIN and bought >= REPLAY_LEVELS)
            replay = None if done else (stage_index, levels_at, replays)
        elif not out.cleared and frontier > 0:
            replay = (frontier - 1, player.symbol_levels(), 0)
        yield row, area_row
