#!/usr/bin/env python3
"""Writes the built-in level catalogue: levels/CatalogueThree.cpp ... levels/CatalogueSeven.cpp.

Deterministic: the same seed gives byte-identical files on any Python 3 (the random source is our
own, not the interpreter's). Each size is made in three steps:

  1. plan    - every level gets its end cells, end-piece openings and road length, so that the
               spread over the catalogue (end cells, openings, road lengths per band, repeats,
               reversed roads, the inner finish cell of the 4 x 4 boards) comes out as wanted;
               a seeded annealing search over the choices, with the drawn levels held fixed;
  2. realise - every planned level gets a road of its own (a random simple path with those ends
               and that length); no two levels share a board unless they are listed repeats;
  3. check   - every entry is walked again from its board alone and every target is re-measured;
               any miss stops the tool with a message and writes nothing.

Entries are written exactly in the lines the level generator prints, so that a printed level can
be pasted in and the runner's `catalogue` command reproduces the source.

    python3 tools/make_levels.py            # rewrite the five files
    python3 tools/make_levels.py --check    # exit 1 when a committed file differs from the output
"""

import argparse
import concurrent.futures
import math
import os
import sys

SEED = 20240611

# ---------------------------------------------------------------------------------------------
# Block codes and names (the same table the game uses).

EMPTY_BLOCK, BLANK_BLOCK = 10000, 10001
HORIZONTAL_BLOCK, VERTICAL_BLOCK = 10003, 10004
CURVE_L_B, CURVE_R_T, CURVE_L_T, CURVE_R_B = 10005, 10006, 10007, 10008
SCREWED_B, SCREWED_R, SCREWED_T, SCREWED_L = 10011, 10012, 10013, 10014

NAMES = {
    BLANK_BLOCK: "BLANK_BLOCK", HORIZONTAL_BLOCK: "HORIZONTAL_BLOCK", VERTICAL_BLOCK: "VERTICAL_BLOCK",
    CURVE_L_B: "CURVE_L_B", CURVE_R_T: "CURVE_R_T", CURVE_L_T: "CURVE_L_T", CURVE_R_B: "CURVE_R_B",
    SCREWED_B: "SCREWED_B", SCREWED_R: "SCREWED_R", SCREWED_T: "SCREWED_T", SCREWED_L: "SCREWED_L",
}

# Open sides per code, sides written L R T B.
OPENS = {
    HORIZONTAL_BLOCK: "LR", VERTICAL_BLOCK: "TB", CURVE_L_B: "LB", CURVE_R_T: "RT",
    CURVE_L_T: "LT", CURVE_R_B: "RB",
    SCREWED_B: "B", SCREWED_R: "R", SCREWED_T: "T", SCREWED_L: "L",
}
END_PIECE = {"B": SCREWED_B, "R": SCREWED_R, "T": SCREWED_T, "L": SCREWED_L}
ROAD_PIECE = {frozenset(v): k for k, v in OPENS.items() if len(v) == 2}
FACING = {"L": "R", "R": "L", "T": "B", "B": "T"}
SIDES = "LRTB"


def neighbour(n, cell, side):
    r, c = divmod(cell, n)
    if side == "L":
        c -= 1
    elif side == "R":
        c += 1
    elif side == "T":
        r -= 1
    else:
        r += 1
    if 0 <= r < n and 0 <= c < n:
        return r * n + c
    return None


def side_towards(n, a, b):
    for s in SIDES:
        if neighbour(n, a, s) == b:
            return s
    raise ValueError("cells %d and %d are not neighbours" % (a, b))


def manhattan(n, a, b):
    ra, ca = divmod(a, n)
    rb, cb = divmod(b, n)
    return abs(ra - rb) + abs(ca - cb)


# ---------------------------------------------------------------------------------------------
# Our own random source, so that the output does not depend on the interpreter's.

class Rng:
    MASK = (1 << 64) - 1

    def __init__(self, seed):
        self.state = seed & self.MASK

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & self.MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & self.MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & self.MASK
        return z ^ (z >> 31)

    def below(self, k):
        return self.next64() % k

    def unit(self):
        return (self.next64() >> 11) / float(1 << 53)

    def choice(self, items):
        return items[self.below(len(items))]

    def shuffled(self, items):
        items = list(items)
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items


# ---------------------------------------------------------------------------------------------
# Roads and boards.

def board_of(n, road):
    """The solved board of a road given as its cells from start to finish."""
    board = [BLANK_BLOCK] * (n * n)
    board[road[0]] = END_PIECE[side_towards(n, road[0], road[1])]
    board[road[-1]] = END_PIECE[side_towards(n, road[-1], road[-2])]
    for i in range(1, len(road) - 1):
        sides = frozenset((side_towards(n, road[i], road[i - 1]), side_towards(n, road[i], road[i + 1])))
        board[road[i]] = ROAD_PIECE[sides]
    return board


def walk(n, board, start, finish):
    """Follows the road from the start piece by its open sides; the road's cells, or None when it
    does not end on the finish piece's opening or breaks another rule of a solved board."""
    ends = [k for k, t in enumerate(board) if t in END_PIECE.values()]
    if sorted(ends) != sorted((start, finish)):
        return None
    road = [start]
    leave = OPENS[board[start]]
    cell = start
    while True:
        nxt = neighbour(n, cell, leave)
        if nxt is None or nxt in road:
            return None
        back = FACING[leave]
        opens = OPENS.get(board[nxt], "")
        if back not in opens:
            return None
        road.append(nxt)
        if nxt == finish:
            break
        if len(opens) != 2:
            return None
        leave = opens.replace(back, "")
        cell = nxt
    off_road = [k for k in range(n * n) if k not in road]
    if any(board[k] != BLANK_BLOCK for k in off_road):
        return None
    return road


class Option:
    """Where a level's road begins and ends, which way its end pieces open, and its length."""

    __slots__ = ("start", "start_side", "finish", "finish_side", "length")

    def __init__(self, start, start_side, finish, finish_side, length):
        self.start, self.start_side = start, start_side
        self.finish, self.finish_side = finish, finish_side
        self.length = length

    def key(self):
        """Boards of two options can only be equal when their keys are: the ends, unordered."""
        a = (self.start, self.start_side)
        b = (self.finish, self.finish_side)
        return (min(a, b), max(a, b), self.length)

    def reversed(self):
        return Option(self.finish, self.finish_side, self.start, self.start_side, self.length)

    def __repr__(self):
        return "%d%s->%d%s/%d" % (self.start, self.start_side, self.finish, self.finish_side, self.length)


def option_of_road(n, road):
    return Option(road[0], side_towards(n, road[0], road[1]), road[-1],
                  side_towards(n, road[-1], road[-2]), len(road))


class PathFinder:
    """Simple paths of an exact length between the two cells next to the end pieces."""

    def __init__(self, n):
        self.n = n
        self.adj = [[(s, neighbour(n, c, s)) for s in SIDES if neighbour(n, c, s) is not None]
                    for c in range(n * n)]

    def inner_ends(self, opt):
        n = self.n
        a = neighbour(n, opt.start, opt.start_side)
        b = neighbour(n, opt.finish, opt.finish_side)
        if a is None or b is None or a == opt.finish or b == opt.start or opt.start == opt.finish:
            return None
        if opt.length < 5 or (a == b) != (opt.length == 3):
            return None
        if (manhattan(n, a, b) - (opt.length - 3)) % 2 != 0:
            return None
        return a, b

    def _reachable(self, used, cur, b, need):
        """Whether b can still be reached from cur with enough unused cells around (a cheap bound)."""
        seen = {cur}
        stack = [cur]
        while stack:
            c = stack.pop()
            for _, d in self.adj[c]:
                if d not in seen and not used[d]:
                    seen.add(d)
                    stack.append(d)
        return b in seen and len(seen) >= need

    def search(self, opt, limit, budget, rng=None):
        """Up to `limit` roads (cells start to finish); neighbour order random when rng is given.
        Gives up after `budget` search nodes."""
        ends = self.inner_ends(opt)
        if ends is None:
            return []
        a, b = ends
        n2 = self.n * self.n
        inner = opt.length - 2
        used = [False] * n2
        used[opt.start] = used[opt.finish] = True
        found = []
        path = [a]
        used[a] = True
        nodes = [0]
        check_reach = inner > 8

        def dfs(cur):
            if len(found) >= limit or nodes[0] >= budget:
                return
            nodes[0] += 1
            left = inner - len(path)
            if left == 0:
                if cur == b:
                    found.append([opt.start] + path + [opt.finish])
                return
            if cur == b or manhattan(self.n, cur, b) > left:
                return
            if check_reach and not self._reachable(used, cur, b, left + 1):
                return
            steps = self.adj[cur] if rng is None else rng.shuffled(self.adj[cur])
            for _, d in steps:
                if used[d]:
                    continue
                used[d] = True
                path.append(d)
                dfs(d)
                path.pop()
                used[d] = False

        dfs(a)
        return found


# ---------------------------------------------------------------------------------------------
# What each size's catalogue must look like.

def repeats4():
    groups = "3 8; 4 6; 10 16 18; 13 17; 19 26; 23 25; 24 27; 29 34; 32 36; 35 37; 38 39 41; " \
             "42 45 47; 50 56 57; 51 52; 54 55; 63 69; 64 70; 65 68; 74 80; 75 82; 76 84; " \
             "79 81 85; 86 87 89; 93 95 96"
    return [[int(x) for x in g.split()] for g in groups.split(";")]


def codes(text):
    return [int(x) for x in text.split()]


SIZES = {
    3: dict(
        count=75, family="Three",
        start_cells={0: 21, 1: 20, 2: 15, 3: 11, 6: 8}, start_sides={"R": 26, "B": 22, "L": 19, "T": 8},
        finish_cells={2: 9, 5: 12, 6: 16, 7: 17, 8: 21}, finish_sides={"L": 31, "T": 20, "R": 16, "B": 8},
        road=(5, 8, 6.1),
        bands=[(1, 20, 5, 8, 6.2), (21, 40, 5, 8, 6.0), (41, 60, 5, 7, 6.1), (61, 75, 5, 8, 6.0)],
        repeats=[[22, 72], [50, 55]],
        # The end cells leave an odd number of roads with both ends on one colour of the
        # chequerboard, and only those roads have an odd length: the lengths add up to an odd total,
        # so one band's mean has to fall exactly halfway (123 / 20 = 6.15, rounded up to 6.2).
        ties={(1, 20)},
        mirrored={68: 28},
        reversed={52, 54, 60, 64, 65, 68, 69, 73, 74, 75},
        drawn={1: (codes("10008 10003 10014 10006 10005 10001 10012 10007 10001"), 2, 6)},
        # Kept beyond the count in the last band function; 76 is the first level the generator printed.
        extras={76: (codes("10011 10001 10001 10004 10001 10011 10006 10003 10007"), 0, 5),
                77: None, 78: None, 79: None, 80: None},
    ),
    4: dict(
        count=100, family="Four",
        start_cells={0: 37, 1: 36, 3: 12, 7: 11, 15: 4}, start_sides={"R": 73, "B": 12, "T": 10, "L": 5},
        finish_cells={9: 12, 11: 13, 12: 38, 13: 9, 14: 10, 15: 18},
        finish_sides={"T": 47, "L": 28, "R": 17, "B": 8},
        road=(5, 15, 9.4),
        bands=[(1, 20, 6, 15, 9.6), (21, 40, 7, 15, 9.3), (41, 60, 5, 13, 10.7), (61, 75, 7, 13, 9.5),
               (76, 100, 6, 10, 8.1)],
        repeats=repeats4(),
        reversed={97, 98, 99, 100},
        inner_finish=(9, set(range(62, 74))),
        drawn={1: (codes("10012 10003 10003 10005 10001 10001 10001 10004 10001 10001 10001 10004 "
                         "10001 10001 10001 10013"), 0, 15),
               62: (codes("10001 10012 10003 10005 10008 10003 10003 10007 10004 10011 10001 10001 "
                          "10006 10007 10001 10001"), 1, 9)},
    ),
    5: dict(
        count=80, family="Five",
        start_cells={0: 26, 1: 25, 3: 11, 4: 18}, start_sides={"R": 53, "B": 27},
        finish_cells={21: 38, 22: 16, 23: 11, 24: 15}, finish_sides={"T": 60, "R": 20},
        road=(6, 17, 10.8),
        bands=[(1, 20, 8, 17, 11.2), (21, 40, 6, 14, 9.8), (41, 60, 7, 17, 11.1), (61, 75, 8, 14, 10.7),
               (76, 80, 8, 16, 11.6)],
        repeats=[[4, 14]],
        drawn={1: (codes("10012 10005 10001 10001 10001 10001 10004 10001 10001 10001 10001 10004 "
                         "10001 10008 10005 10008 10007 10001 10004 10004 10006 10003 10003 10007 "
                         "10013"), 0, 24)},
    ),
    6: dict(
        count=100, family="",
        start_cells={0: 10, 1: 33, 2: 8, 3: 24, 4: 15, 5: 10}, start_sides={"B": 66, "R": 26, "L": 8},
        finish_cells={31: 10, 32: 39, 33: 8, 34: 17, 35: 26}, finish_sides={"T": 50, "L": 25, "R": 25},
        road=(7, 22, 12.1),
        bands=[(1, 20, 10, 17, 13.2), (21, 40, 9, 22, 13.6), (41, 60, 7, 15, 10.0), (61, 75, 7, 19, 13.0),
               (76, 100, 8, 22, 11.3)],
        drawn={1: (codes("10011 10001 10001 10001 10001 10001 10004 10001 10001 10001 10001 10001 "
                         "10004 10001 10001 10001 10001 10001 10006 10003 10003 10003 10005 10001 "
                         "10001 10001 10001 10001 10006 10005 10001 10001 10001 10001 10001 10013"),
                   0, 35)},
    ),
    7: dict(
        count=75, family="Seven",
        start_cells={0: 16, 2: 22, 3: 13, 4: 8, 7: 16}, start_sides={"B": 48, "R": 14, "L": 13},
        finish_cells={41: 16, 43: 8, 44: 13, 45: 14, 47: 8, 48: 16},
        finish_sides={"T": 36, "L": 26, "R": 13},
        road=(8, 29, 14.7),
        bands=[(1, 20, 11, 29, 16.8), (21, 40, 11, 18, 13.9), (41, 60, 8, 20, 13.4), (61, 75, 10, 28, 14.7)],
        drawn={1: (codes("10011 10008 10005 10001 10001 10001 10001 10006 10007 10006 10005 10001 "
                         "10001 10001 10001 10001 10001 10004 10001 10001 10001 10001 10001 10001 "
                         "10004 10001 10001 10001 10001 10001 10001 10004 10001 10001 10001 10001 "
                         "10001 10001 10006 10003 10003 10005 10001 10001 10001 10001 10001 10001 "
                         "10013"), 0, 48)},
    ),
}

BAND_FUNCTIONS = [(1, 20, "Design1To20"), (21, 40, "Design21To40"), (41, 60, "Design41To60"),
                  (61, 75, "Design61To75"), (76, 100, "Design75To100")]


def mean_rounds_to(total, count, target, tie_allowed=False):
    """Whether total / count, rounded half up to one decimal, is target. A mean exactly halfway
    between two tenths passes only where tie_allowed says so: elsewhere we keep clear of ties."""
    t10 = round(target * 10)
    if 20 * total == count * (2 * t10 - 1):
        return tie_allowed
    return abs(20 * total - 2 * count * t10) < count


def mean_distance(total, count, target, tie_allowed=False):
    """How far total is from the nearest total whose mean rounds to target."""
    for d in range(0, 4 * count + 8):
        if mean_rounds_to(total + d, count, target, tie_allowed) or \
                mean_rounds_to(total - d, count, target, tie_allowed):
            return d
    return 4 * count


# ---------------------------------------------------------------------------------------------
# Step 1: the plan.

class Unit:
    """Levels that share one road: a repeat group, a level and its mirrored twin, or a lone level."""

    def __init__(self, levels, mirrors=(), counted=True):
        self.levels = list(levels)     # levels that use the road as it is
        self.mirrors = list(mirrors)   # levels that use it from the finish to the start
        self.counted = counted         # False for the levels kept beyond the count
        self.fixed_road = None
        self.options = []
        self.choice = None

    def all_levels(self):
        return sorted(self.levels + self.mirrors)


def band_of(goals, level):
    for i, band in enumerate(goals["bands"]):
        if band[0] <= level <= band[1]:
            return i
    return None


class Planner:
    def __init__(self, n, goals, rng):
        self.n, self.goals, self.rng = n, goals, rng
        self.finder = PathFinder(n)
        self.capacity_cache = {}
        self.units = self._make_units()

    def _make_units(self):
        goals = self.goals
        mirrored = goals.get("mirrored", {})
        twins = {v: k for k, v in mirrored.items()}
        grouped = {}
        for group in goals.get("repeats", []):
            for level in group:
                grouped[level] = group
        units, seen = [], set()
        for level in range(1, goals["count"] + 1):
            if level in seen or level in mirrored:
                continue
            group = grouped.get(level, [level])
            seen.update(group)
            unit = Unit(group, [twins[level]] if level in twins else [])
            units.append(unit)
        for level in sorted(goals.get("extras", {})):
            units.append(Unit([level], counted=False))
        fixed = dict(goals["drawn"])
        fixed.update({k: v for k, v in goals.get("extras", {}).items() if v is not None})
        for unit in units:
            for level in unit.levels:
                if level in fixed:
                    board, start, finish = fixed[level]
                    road = walk(self.n, board, start, finish)
                    if road is None or board_of(self.n, road) != board:
                        sys.exit("drawn level %d of size %d is not a solved board" % (level, self.n))
                    unit.fixed_road = road
        return units

    def capacity(self, opt):
        """How many boards this option allows (counted up to a bound that no plan reaches)."""
        key = (opt.start, opt.start_side, opt.finish, opt.finish_side, opt.length)
        if key not in self.capacity_cache:
            self.capacity_cache[key] = len(self.finder.search(opt, limit=24, budget=300000))
        return self.capacity_cache[key]

    def capacity_of_key(self, key):
        (s, ss), (f, fs), length = key
        return self.capacity(Option(s, ss, f, fs, length))

    def _allowed(self, unit, opt):
        goals = self.goals
        if unit.counted:
            def fits(level, o):
                if o.start not in goals["start_cells"] or o.finish not in goals["finish_cells"]:
                    return False
                if (o.start > o.finish) != (level in goals.get("reversed", set())):
                    return False
                inner = goals.get("inner_finish")
                if inner is not None and (o.finish == inner[0]) != (level in inner[1]):
                    return False
                b = goals["bands"][band_of(goals, level)]
                return b[2] <= o.length <= b[3]
            return all(fits(lv, opt) for lv in unit.levels) and \
                all(fits(lv, opt.reversed()) for lv in unit.mirrors)
        # Levels beyond the count: the same kinds of ends as the counted levels, start first.
        lo, hi = goals["road"][0], goals["road"][1]
        return (opt.start in goals["start_cells"] and opt.finish in goals["finish_cells"]
                and opt.start < opt.finish and lo <= opt.length <= hi)

    def build_options(self):
        n, goals = self.n, self.goals
        lo, hi = goals["road"][0], goals["road"][1]
        cells = sorted(set(goals["start_cells"]) | set(goals["finish_cells"]))
        candidates = []
        for s in cells:
            for ss in SIDES:
                for f in cells:
                    for fs in SIDES:
                        for length in range(lo, hi + 1):
                            opt = Option(s, ss, f, fs, length)
                            if self.finder.inner_ends(opt) is not None:
                                candidates.append(opt)
        for unit in self.units:
            if unit.fixed_road is not None:
                unit.options = [option_of_road(n, unit.fixed_road)]
            else:
                unit.options = [o for o in candidates if self._allowed(unit, o) and self.capacity(o) > 0]
            if not unit.options:
                sys.exit("size %d: no possible road for levels %s" % (n, unit.all_levels()))

    # The score of a plan: 0 when every target is met.
    def _contributions(self, unit, opt):
        out = []
        for level in unit.levels:
            out.append((level, opt))
        for level in unit.mirrors:
            out.append((level, opt.reversed()))
        return out

    def anneal(self, steps):
        """Seeded annealing over the units' options; returns the plan's score (0 = every target met)."""
        goals = self.goals
        rng = self.rng
        bands = goals["bands"]
        ties = goals.get("ties", set())
        lo, hi = goals["road"][0], goals["road"][1]
        targets = {"sc": goals["start_cells"], "ss": goals["start_sides"],
                   "fc": goals["finish_cells"], "fs": goals["finish_sides"]}
        counts = {name: {} for name in targets}
        hist = [[0] * (hi + 1) for _ in bands]
        totals = [0] * len(bands)
        use = {}
        # The parts of the score that change by small steps are kept up to date as units move.
        running = [0]
        for name, target in targets.items():
            running[0] += sum(target.values())
        level_band = {lv: band_of(goals, lv) for u in self.units if u.counted for lv in u.all_levels()}

        def bump(name, value, sign):
            got = counts[name].get(value, 0)
            want = targets[name].get(value, 0)
            running[0] += abs(got + sign - want) - abs(got - want)
            counts[name][value] = got + sign

        def apply(unit, opt, sign):
            if unit.counted:
                for level, o in self._contributions(unit, opt):
                    bump("sc", o.start, sign)
                    bump("ss", o.start_side, sign)
                    bump("fc", o.finish, sign)
                    bump("fs", o.finish_side, sign)
                    b = level_band[level]
                    hist[b][o.length] += sign
                    totals[b] += sign * o.length
            k = opt.key()
            cap = self.capacity_of_key(k)
            used = use.get(k, 0)
            running[0] += 5 * (max(0, used + sign - cap) - max(0, used - cap))
            use[k] = used + sign

        def score():
            cost = running[0]
            all_total, all_count = 0, 0
            for i, (first, last, bmin, bmax, bmean) in enumerate(bands):
                h = hist[i]
                low = next(length for length in range(lo, hi + 1) if h[length] > 0)
                high = next(length for length in range(hi, lo - 1, -1) if h[length] > 0)
                cost += abs(low - bmin) + abs(high - bmax)
                count = last - first + 1
                cost += mean_distance(totals[i], count, bmean, (first, last) in ties)
                all_total += totals[i]
                all_count += count
            return cost + mean_distance(all_total, all_count, goals["road"][2])

        free = [u for u in self.units if len(u.options) > 1]
        for unit in self.units:
            unit.choice = unit.options[0] if len(unit.options) == 1 else rng.choice(unit.options)
            apply(unit, unit.choice, +1)
        cost = score()

        def accept(new, temperature):
            return new <= cost or rng.unit() < math.exp((cost - new) / temperature)

        for step in range(steps):
            if cost == 0:
                break
            temperature = max(0.05, 1.0 - step / (steps / 2))
            if rng.below(3) == 0:
                a, b = free[rng.below(len(free))], free[rng.below(len(free))]
                if a is b or not (self._allowed(a, b.choice) and self._allowed(b, a.choice)):
                    continue
                old_a, old_b = a.choice, b.choice
                for unit, old, new_opt in ((a, old_a, old_b), (b, old_b, old_a)):
                    apply(unit, old, -1)
                    unit.choice = new_opt
                    apply(unit, new_opt, +1)
                new = score()
                if accept(new, temperature):
                    cost = new
                else:
                    for unit, old in ((a, old_a), (b, old_b)):
                        apply(unit, unit.choice, -1)
                        unit.choice = old
                        apply(unit, old, +1)
            else:
                unit = free[rng.below(len(free))]
                old = unit.choice
                apply(unit, old, -1)
                unit.choice = rng.choice(unit.options)
                apply(unit, unit.choice, +1)
                new = score()
                if accept(new, temperature):
                    cost = new
                else:
                    apply(unit, unit.choice, -1)
                    unit.choice = old
                    apply(unit, old, +1)
        return cost


# ---------------------------------------------------------------------------------------------
# Step 2: roads for the plan.

def realise(n, planner, rng):
    finder = planner.finder
    taken = set()
    roads = {}
    units = sorted(planner.units, key=lambda u: (u.fixed_road is None, u.all_levels()[0]))
    for unit in units:
        if unit.fixed_road is not None:
            road = unit.fixed_road
        else:
            opt = unit.choice
            road = None
            for _ in range(40):
                found = finder.search(opt, limit=1, budget=20000, rng=rng)
                if found and tuple(board_of(n, found[0])) not in taken:
                    road = found[0]
                    break
            if road is None:
                pool = [r for r in finder.search(opt, limit=10000, budget=2000000)
                        if tuple(board_of(n, r)) not in taken]
                if not pool:
                    sys.exit("size %d: no board left for levels %s (%r)" % (n, unit.all_levels(), opt))
                road = rng.choice(pool)
        board = tuple(board_of(n, road))
        if board in taken:
            sys.exit("size %d: levels %s repeat an earlier board" % (n, unit.all_levels()))
        taken.add(board)
        for level in unit.levels:
            roads[level] = list(road)
        for level in unit.mirrors:
            roads[level] = list(reversed(road))
    return roads


# ---------------------------------------------------------------------------------------------
# Step 3: the check, from the boards alone.

def entry_of(n, road):
    board = board_of(n, road)
    return board, road[0], road[-1], [board[c] for c in road[1:4]]


def check(n, goals, entries):
    problems = []
    count = goals["count"]
    roads = {}
    for level, (board, start, finish, diamonds) in entries.items():
        road = walk(n, board, start, finish)
        if road is None:
            problems.append("level %d: no road from start to finish" % level)
            continue
        if len(road) < 5 or BLANK_BLOCK not in board:
            problems.append("level %d: road too short or no blank" % level)
        if diamonds != [board[c] for c in road[1:4]]:
            problems.append("level %d: diamond types" % level)
        roads[level] = road
    counted = {lv: e for lv, e in entries.items() if lv <= count}

    def tally(values):
        out = {}
        for v in values:
            out[v] = out.get(v, 0) + 1
        return out

    starts = tally(e[1] for e in counted.values())
    finishes = tally(e[2] for e in counted.values())
    start_sides = tally(OPENS[e[0][e[1]]] for e in counted.values())
    finish_sides = tally(OPENS[e[0][e[2]]] for e in counted.values())
    for name, got, want in (("start cells", starts, goals["start_cells"]),
                            ("finish cells", finishes, goals["finish_cells"]),
                            ("start openings", start_sides, goals["start_sides"]),
                            ("finish openings", finish_sides, goals["finish_sides"])):
        if got != want:
            problems.append("%s: %s, wanted %s" % (name, sorted(got.items()), sorted(want.items())))
    lengths = {lv: len(roads[lv]) for lv in counted if lv in roads}
    for first, last, bmin, bmax, bmean in goals["bands"]:
        got = [lengths[lv] for lv in range(first, last + 1)]
        tie = (first, last) in goals.get("ties", set())
        if min(got) != bmin or max(got) != bmax or not mean_rounds_to(sum(got), len(got), bmean, tie):
            problems.append("band %d-%d: %d-%d (%.2f)" % (first, last, min(got), max(got),
                                                           sum(got) / len(got)))
    every = list(lengths.values())
    rmin, rmax, rmean = goals["road"]
    if min(every) != rmin or max(every) != rmax or not mean_rounds_to(sum(every), len(every), rmean):
        problems.append("road lengths %d-%d (%.2f)" % (min(every), max(every), sum(every) / len(every)))
    for level, (board, start, finish, _) in counted.items():
        if (start > finish) != (level in goals.get("reversed", set())):
            problems.append("level %d: direction" % level)
        inner = goals.get("inner_finish")
        border = {k for k in range(n * n) if k // n in (0, n - 1) or k % n in (0, n - 1)}
        finish_inner = inner is not None and level in inner[1]
        if start not in border or (finish not in border) != finish_inner:
            problems.append("level %d: end cells off the border" % level)
        if finish_inner and finish != inner[0]:
            problems.append("level %d: inner finish" % level)
    same = {}
    for level in sorted(entries):
        board, start, finish, diamonds = entries[level]
        same.setdefault(tuple(board), []).append(level)
    wanted = [sorted(g) for g in goals.get("repeats", [])]
    wanted += [sorted((a, b)) for a, b in goals.get("mirrored", {}).items()]
    got = [g for g in same.values() if len(g) > 1]
    if sorted(got) != sorted(wanted):
        problems.append("shared boards %s, wanted %s" % (sorted(got), sorted(wanted)))
    for group in goals.get("repeats", []):
        if any(entries[lv] != entries[group[0]] for lv in group):
            problems.append("repeat %s differs" % group)
    for level, twin in goals.get("mirrored", {}).items():
        a, b = entries[level], entries[twin]
        if (a[1], a[2]) != (b[2], b[1]):
            problems.append("level %d is not level %d reversed" % (level, twin))
    for level, (board, start, finish) in list(goals["drawn"].items()) + \
            [(k, v) for k, v in goals.get("extras", {}).items() if v is not None]:
        if entries[level][:3] != (board, start, finish):
            problems.append("level %d is not as drawn" % level)
    return problems


# ---------------------------------------------------------------------------------------------
# Output, in the level generator's printed form.

def entry_lines(level, board, start, finish, diamonds):
    lines = ["else if(CurrentLevel== %d) {" % level]
    lines += ["GridFixPaths.push_back(%s);" % NAMES[t] for t in board]
    lines += ["\nSourceDestinationTypes.push_back(%d);" % start,
              "SourceDestinationTypes.push_back(%d);\n" % finish]
    lines += ["DiamondIndexs.push_back(%s);" % NAMES[t] for t in diamonds]
    lines += ["}"]
    return "".join(line + "\n" for line in lines)


def source_text(n, goals, entries):
    family = goals["family"]
    size_words = {3: "3 x 3", 4: "4 x 4", 5: "5 x 5", 6: "6 x 6", 7: "7 x 7"}
    out = ["// The built-in %s levels, one band function per range of level numbers.\n" % size_words[n],
           "// Written by tools/make_levels.py; change the tool and run it again rather than editing here.\n",
           "#include \"levels/LevelCatalogue.h\"\n",
           "#include \"shell/BlockType.h\"\n",
           "#include \"shell/GameGlobals.h\"\n"]
    top = max(entries)  # the levels kept beyond the count go with the last band
    for first, last, name in BAND_FUNCTIONS:
        if first > goals["count"]:
            levels = []  # this size's fifth band function exists but holds nothing
        elif last == 75:
            levels = [lv for lv in sorted(entries) if first <= lv <= top and
                      (lv <= last or goals["count"] == 75)]
        else:
            levels = [lv for lv in sorted(entries) if first <= lv <= last]
        out.append("\nvoid %s%s() {\n" % (name, family))
        if levels:
            out.append("    // Each entry is one link of this chain, as the level generator prints it.\n")
            out.append("    if (CurrentLevel < %d || CurrentLevel > %d) {\n        return;\n    }\n"
                       % (levels[0], levels[-1]))
            for lv in levels:
                out.append(entry_lines(lv, *entries[lv]))
        else:
            out.append("    // This size has no levels past 75.\n")
        out.append("}\n")
    return "".join(out)


def make(n):
    goals = SIZES[n]
    rng = Rng(SEED * 131 + n)
    planner = Planner(n, goals, rng)
    planner.build_options()
    cost = planner.anneal(400000)
    if cost != 0:
        sys.exit("size %d: the plan misses its targets by %d" % (n, cost))
    roads = realise(n, planner, rng)
    entries = {lv: entry_of(n, road) for lv, road in roads.items()}
    problems = check(n, goals, entries)
    if problems:
        sys.exit("size %d:\n  %s" % (n, "\n  ".join(problems)))
    return source_text(n, goals, entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    parser.add_argument("--size", type=int, choices=sorted(SIZES), action="append",
                        help="only this size (repeatable)")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sizes = args.size or sorted(SIZES)
    # The sizes are independent of each other; make them side by side.
    with concurrent.futures.ProcessPoolExecutor(max_workers=len(sizes)) as pool:
        texts = list(pool.map(make, sizes))
    stale = []
    for n, text in zip(sizes, texts):
        path = os.path.join(root, "levels", "Catalogue%s.cpp" % (SIZES[n]["family"] or "Six"))
        if args.check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(path)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if stale:
        sys.exit("out of date: %s" % ", ".join(stale))


if __name__ == "__main__":
    main()
