"""Calendar days of a campaign for two kinds of player, replayed from its battles.

The simulator plays every heart at once, waiting on the clock only when none is left. A real
player plays at set hours: the battles stay the same, only the days they fall on change. Each
battle takes its own length and MENU_SECONDS in the menu, and costs a heart by the game's
rules: at most 5, each spent one back 600 s after the one before it.
"""

HEARTS = 5
HEART_SECONDS = 600
MENU_SECONDS = 20
DAY = 86400


class Hearts:
    def __init__(self):
        self.recover = 0  # when the last missing heart is back; 0 when none is missing

    def available(self, now):
        if self.recover <= now:
            self.recover = 0
            return HEARTS
        return HEARTS - (self.recover - now + HEART_SECONDS - 1) // HEART_SECONDS

    def next_heart(self, now):
        remainder = (self.recover - now) % HEART_SECONDS
        return now + (remainder or HEART_SECONDS)

    def spend(self, now):
        self.recover = self.recover + HEART_SECONDS if self.recover else now + HEART_SECONDS


def keen(now, hearts, _played_today):
    """Every heart from 07:00 to 23:00."""
    day, second = divmod(now, DAY)
    if second < 7 * 3600:
        return day * DAY + 7 * 3600
    if second >= 23 * 3600:
        return (day + 1) * DAY + 7 * 3600
    if hearts.available(now) > 0:
        return now
    wait = hearts.next_heart(now)
    return wait if wait % DAY < 23 * 3600 else (day + 1) * DAY + 7 * 3600


SITTINGS = (8 * 3600, 13 * 3600, 20 * 3600)
SITTING_BATTLES = 5


def casual(now, hearts, played):
    """Three sittings a day of five battles (a full set of hearts), at 08:00, 13:00 and 20:00."""
    day, second = divmod(now, DAY)
    for start in SITTINGS:
        end = start + 3600
        if second < start:
            played.clear()
            return day * DAY + start
        if second < end and played.get((day, start), 0) < SITTING_BATTLES and hearts.available(now) > 0:
            played[(day, start)] = played.get((day, start), 0) + 1
            return now
    played.clear()
    return (day + 1) * DAY + SITTINGS[0]


SCHEDULES = {"keen": keen, "casual": casual}


def replay(battles, schedule):
    """Start and end (seconds from the first start at midnight of day 0) of each battle."""
    hearts = Hearts()
    played = {}
    now = 0
    times = []
    for seconds in battles:
        while True:
            start = schedule(now, hearts, played)
            if start == now:
                break
            now = start
        hearts.spend(now)
        now += int(seconds) + MENU_SECONDS
        times.append((start, now))
    return times


def stops(rows, times):
    """Per stage reached: from the start of its first battle to the end of its clear, seconds."""
    first = {}
    out = []
    for row, (start, end) in zip(rows, times):
        key = (int(row["area"]), int(row["stage"]))
        if row["kind"] != "frontier":
            continue
        first.setdefault(key, start)
        if row["cleared"] == "1":
            out.append((key, end - first[key]))
    return out
