"""One battle: three reels of 21 cells, five judged lines, the symbol actions in kind order,
the fever, the monsters' answer, and the continue question."""

from formulas import action_amount, base_value, point_hp

STRIP = 21
SEVEN = 5
# Upper bounds of arc4random() % 10000 for kinds 0..4; the rest is a seven.
DRAW_BOUNDS = (3808, 5712, 6664, 8092, 9520)
# Cells (row of the left, centre and right reel) of lines 0..4; row 0 is the bottom.
LINES = ((0, 0, 0), (0, 1, 2), (1, 1, 1), (2, 2, 2), (2, 1, 0))
# Companion ability that raises each kind: magic for the attacks, then healing, gold.
ABILITY_OF_KIND = (3, 3, 3, 2, 1)
# A battle that has not ended after this many spins is lost (it never happens on shipped
# data; it keeps a broken variant from hanging a run).
SPIN_LIMIT = 5000


class Reels:
    def __init__(self, rng):
        self.rng = rng
        self.fever = False
        self.strips = [self.new_strip() for _ in range(3)]
        self.stops = [1, 1, 1]

    def draw(self):
        while True:
            x = self.rng.randrange(10000)
            for kind, bound in enumerate(DRAW_BOUNDS):
                if x < bound:
                    return kind
            if not self.fever:
                return SEVEN

    def new_strip(self):
        return [self.draw() for _ in range(STRIP)]

    def reset(self):
        self.strips = [self.new_strip() for _ in range(3)]

    def spin(self):
        """The player cannot aim: each reel stops on any of its 21 positions alike.
        Returns the window as view[reel][row]."""
        self.stops = [self.rng.randrange(STRIP) for _ in range(3)]
        return [[s[(i - 1 + r) % STRIP] for r in range(3)] for s, i in zip(self.strips, self.stops)]

    def restart(self):
        """Between spins the cells in view are drawn again, except sevens."""
        for s, i in zip(self.strips, self.stops):
            for r in range(3):
                p = (i - 1 + r) % STRIP
                if s[p] != SEVEN:
                    s[p] = self.draw()


def lines_of(view, kind):
    return sum(1 for a, b, c in LINES if view[0][a] == view[1][b] == view[2][c] == kind)


def cells_of(view, kind):
    return sum(col.count(kind) for col in view)


class Outcome:
    def __init__(self):
        self.cleared = False
        self.defeats = 0
        self.continues = 0
        self.gold = 0
        self.spins = 0
        self.fevers = 0
        self.waves = 0


class Battle:
    """`player` offers symbol levels (`symbol`, stored), companion levels (`party`), "Level",
    "Jewel", `tutorial_retry` (the first stage never cleared) and `wants_continue(last_wave)`."""

    def __init__(self, rng, data, area, stage, player):
        self.rng = rng
        self.data = data
        self.area = area
        self.stage = stage
        self.player = player
        self.max_wave = data.stages[(area, stage)][0]
        self.hp_max = point_hp(player.level + 1)
        self.hp = self.hp_max
        self.bases = [base_value(k, player.symbol[k] + 1) for k in range(5)]
        self.percents = [2 * (player.party.get(ABILITY_OF_KIND[k], 0) + 50) for k in range(5)]
        self.reels = Reels(rng)
        self.out = Outcome()
        self.enemies = []  # [hp, atack] of the wave on the field, left to right

    def amount(self, kind, count, lines):
        return action_amount(count, lines, self.bases[kind], self.percents[kind])

    def alive(self):
        return [e for e in self.enemies if e[0] > 0]

    def next_wave(self):
        self.enemies = [[hp, atk] for hp, atk in self.data.wave(self.area, self.stage, self.out.waves)]
        self.out.waves += 1

    def attack(self, damage, all_enemies):
        living = self.alive()
        for e in (living if all_enemies else living[:1]):
            e[0] -= damage

    def heal(self, amount):
        self.hp = min(self.hp_max, self.hp + amount)

    def add_gold(self, amount):
        # The stage bar counts a gain below 30 as 30.
        self.out.gold += 30 if amount // 30 < 1 else amount

    def player_turn(self, view):
        for kind in range(5):
            count = cells_of(view, kind)
            if count == 0:
                continue
            lines = lines_of(view, kind)
            value = self.amount(kind, count, lines)
            if kind < 3:
                if self.alive():
                    self.attack(value, lines != 0)
            elif kind == 3:
                self.heal(value)
            else:
                self.add_gold(value)

    def enemy_turn(self):
        """Returns False when the party falls."""
        for e in self.alive():
            self.hp = max(0, self.hp - e[1])
            if self.hp <= 0:
                return False
        return True

    def fever(self, seven_lines):
        self.out.fevers += 1
        spins = seven_lines + 4
        self.reels.fever = True
        self.reels.reset()
        stock = [0] * 6
        # Every spin but the last is stocked; lines add up over the kinds of one spin.
        for _ in range(spins - 1):
            view = self.reels.spin()
            self.out.spins += 1
            lines = 0
            for kind in range(6):
                lines += lines_of(view, kind)
                count = cells_of(view, kind)
                stock[kind] += count * (2 ** lines if lines else 1)
            self.reels.restart()
        self.reels.spin()
        self.out.spins += 1
        # The release: every kind doubled and on every monster, except that an attack
        # finding nobody alive leaves the next kind undoubled.
        lines = 1
        for kind in range(5):
            value = self.amount(kind, stock[kind], lines)
            if kind < 3:
                if self.alive():
                    self.attack(value, lines != 0)
                    lines = 1
                else:
                    lines = 0
            elif kind == 3:
                self.heal(value)
                lines = 1
            else:
                self.add_gold(value)
        self.reels.fever = False
        self.reels.reset()

    def fall(self):
        """The party fell: the first stage's free retry, a continue, or the end."""
        self.out.defeats += 1
        if not self.player.tutorial_retry:
            if not self.player.wants_continue(self.out.waves >= self.max_wave):
                return False
            self.player.jewels -= 1
            self.out.continues += 1
        self.hp = self.hp_max
        self.reels.reset()
        return True

    def play(self):
        self.next_wave()
        while self.out.spins < SPIN_LIMIT:
            view = self.reels.spin()
            self.out.spins += 1
            sevens = lines_of(view, SEVEN)
            if sevens:
                self.fever(sevens)
            else:
                self.player_turn(view)
                if not self.enemy_turn():
                    if not self.fall():
                        return self.out
                    continue
            if self.alive():
                self.reels.restart()
            elif self.out.waves >= self.max_wave:
                self.out.cleared = True
                return self.out
            else:
                self.next_wave()
                self.reels.restart()
        return self.out
