#!/usr/bin/env python3
"""Checks the game's data tables (assets/Jsons, converted from the designers' workbook) against
the rules the balance is built on, and estimates what a cast pays along the line.

The numbers themselves live in the workbook, assets/design/GameTables.xlsx; this script only
reads what xlsx2json made of it. scripts/tables runs it after every conversion.

    python3 tools/tables/check_tables.py [JSON_DIR]             # the rules; exit 1 on a breach
    python3 tools/tables/check_tables.py [JSON_DIR] --estimate  # also the estimate per line level

What a player really meets is measured by the balance bot (scripts/balance, docs/balance.md).
"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# The estimate below counts only the main catch; gold fish, the frenzy, rare fish and bosses
# roughly triple what a cast pays (docs/balance.md shows what casts really pay).
INCOME_CALIBRATION = 3.0


def load(folder, name):
    # The converter writes UTF-8 with a byte-order mark, as the game's loader expects.
    with open(os.path.join(folder, name + ".json"), encoding="utf-8-sig") as f:
        return json.load(f)["data"]


class Tables:
    def __init__(self, folder):
        for name in ("deeptable", "mapdeepmax", "fishinfo", "distributioninfo", "raredistributioninfo",
                     "bossinfo", "fishtable", "offlinetable", "boatinfo", "cashinfo"):
            setattr(self, name, load(folder, name))
        self.problems = []

    def problem(self, table, row, text):
        self.problems.append("%s.json: row %d: %s" % (table, row + 1, text))

    def sea_depths(self):
        """Per sea, the depths its own line levels reach: (deepest of the sea before, its deepest)."""
        depth = {r["level"]: r["depth"] for r in self.deeptable}
        seas, before = [], 0
        for cap in self.mapdeepmax:
            deepest = depth.get(cap["deeplevel"])
            if deepest is None:
                return []
            seas.append((before, deepest))
            before = deepest
        return seas


def rising(values):
    return all(a < b for a, b in zip(values, values[1:]))


def check_line(t):
    levels = [r["level"] for r in t.deeptable]
    if levels != list(range(1, len(levels) + 1)):
        t.problem("deeptable", 0, "the levels are not 1, 2, 3, ... in order")
    for i in range(1, len(t.deeptable)):
        if t.deeptable[i]["depth"] <= t.deeptable[i - 1]["depth"]:
            t.problem("deeptable", i, "the line is not longer than the level before")
    for i, r in enumerate(t.deeptable):
        if r["price"] <= 0:
            t.problem("deeptable", i, "the price is not above 0")
    caps = [c["deeplevel"] for c in t.mapdeepmax]
    if not rising(caps) or not caps or caps[-1] != len(t.deeptable):
        t.problem("mapdeepmax", 0, "the caps %s do not rise to the last line level %d" % (caps, len(t.deeptable)))


def check_species(t, seas):
    price = {f["id"]: f for f in t.fishinfo}
    placed = [d["fishId"] for d in t.distributioninfo] + [d["fishId"] for d in t.raredistributioninfo]
    for i, f in enumerate(t.fishinfo):
        if placed.count(f["id"]) != 1:
            t.problem("fishinfo", i, "fish %d lives in %d bands, not one" % (f["id"], placed.count(f["id"])))
        if not 0 < f["normalPrice"] < f["goldPrice"]:
            t.problem("fishinfo", i, "fish %d: a gold fish must pay more than an ordinary one" % f["id"])
        if not 0 <= f["map"] < len(seas):
            t.problem("fishinfo", i, "fish %d: no sea %d" % (f["id"], f["map"]))
    last_price = 0
    for sea, (top, bottom) in enumerate(seas):
        rows = [(i, d) for i, d in enumerate(t.distributioninfo)
                if d["fishId"] in price and price[d["fishId"]]["map"] == sea]
        for i, d in rows:
            if not top <= d["mainMinDepth"] < d["mainMaxDepth"] <= bottom:
                t.problem("distributioninfo", i, "fish %d schools at %s-%s m, outside its sea's line depths %s-%s m"
                          % (d["fishId"], d["mainMinDepth"], d["mainMaxDepth"], top, bottom))
        # Deeper species pay more, and a sea's first pays more than the sea before's last.
        ordered = sorted(rows, key=lambda r: r[1]["mainMinDepth"])
        prices = [last_price] + [price[d["fishId"]]["normalPrice"] for _, d in ordered]
        for (i, d), (a, b) in zip(ordered, zip(prices, prices[1:])):
            if b <= a:
                t.problem("distributioninfo", i, "fish %d pays %s, not more than the one above it (%s)"
                          % (d["fishId"], b, a))
        if ordered:
            last_price = prices[-1]
    for i, d in enumerate(t.raredistributioninfo):
        sea = price.get(d["fishId"], {}).get("map")
        if sea is None or not 0 <= sea < len(seas):
            t.problem("raredistributioninfo", i, "fish %d is not in fishinfo" % d["fishId"])
            continue
        top, bottom = seas[sea]
        if not top <= d["minDepth"] < d["maxDepth"] <= bottom:
            t.problem("raredistributioninfo", i, "rare fish %d lives at %s-%s m, outside its sea's line depths"
                      % (d["fishId"], d["minDepth"], d["maxDepth"]))


def check_bosses(t, seas):
    for i, b in enumerate(t.bossinfo):
        if not 0 <= b["mapId"] < len(seas):
            t.problem("bossinfo", i, "boss %d: no sea %d" % (b["id"], b["mapId"]))
            continue
        top, bottom = seas[b["mapId"]]
        if not top <= b["minDepth"] <= b["maxDepth"] <= bottom:
            t.problem("bossinfo", i, "boss %d appears at %s-%s m, outside its sea's line depths"
                      % (b["id"], b["minDepth"], b["maxDepth"]))
        if not 0 < b["minInterval"] <= b["maxInterval"]:
            t.problem("bossinfo", i, "boss %d: the intervals are not 0 < min <= max" % b["id"])


def check_upgrades(t):
    capacities = [r["capacity"] for r in t.fishtable]
    if not rising(capacities):
        t.problem("fishtable", 0, "the capacity does not rise with every level")
    earnings = [r["earnings"] for r in t.offlinetable]
    for i in range(1, len(earnings)):
        if earnings[i] < earnings[i - 1]:
            t.problem("offlinetable", i, "the earnings fall from the level before")
    for name, rows in (("fishtable", t.fishtable), ("offlinetable", t.offlinetable)):
        for i, r in enumerate(rows):
            if r["price"] <= 0:
                t.problem(name, i, "the price is not above 0")
    unlocks = [b["unlockLevel"] for b in t.boatinfo]
    if not unlocks or unlocks[0] != 1 or not rising(unlocks) or unlocks[-1] > len(t.offlinetable):
        t.problem("boatinfo", 0, "the boats' unlock levels %s do not rise from 1 within the offline levels"
                  % unlocks)


def check_cash(t):
    for i, r in enumerate(t.cashinfo):
        if i and r["minCount"] != t.cashinfo[i - 1]["maxCount"]:
            t.problem("cashinfo", i, "the band does not start where the one before ends")
        pairs = [("minCount", "maxCount"), ("minCashCount", "maxCashCount"),
                 ("minFirstCashCount", "maxFirstCashCount")]
        pairs += [("minCoinCount%d" % m, "maxCoinCount%d" % m) for m in range(1, 5)]
        for lo, hi in pairs:
            if r[lo] > r[hi]:
                t.problem("cashinfo", i, "%s is above %s" % (lo, hi))


def cast_income(t, level):
    """Coins of one ordinary cast at line `level` with the capacity a player has then: the deepest fish first."""
    depth = t.deeptable[level - 1]["depth"]
    capacity_level = max(1, min(len(t.fishtable), round(1 + (level - 1) * (len(t.fishtable) - 1)
                                                        / (len(t.deeptable) - 1))))
    capacity = t.fishtable[capacity_level - 1]["capacity"]
    prices = {f["id"]: f["normalPrice"] for f in t.fishinfo}
    pool = []
    for d in t.distributioninfo:
        if d["mainMinDepth"] >= depth + 10:
            continue
        total = d["mainCount"] * 1.35
        reach = 0.3 * total * max(0.0, min(1.0, (depth - d["mainMinDepth"] + 10) / 30))
        pool.append(((d["mainMinDepth"] + d["mainMaxDepth"]) / 2, reach, prices[d["fishId"]]))
    pool.sort(reverse=True)
    coins, left = 0.0, capacity
    for _, count, price in pool:
        take = min(left, count)
        coins += take * price
        left -= take
        if left <= 0:
            break
    return INCOME_CALIBRATION * coins


def estimate(t):
    print("level  depth  price  coins/cast  casts")
    for r in t.deeptable:
        income = max(1.0, cast_income(t, r["level"]))
        print("%5d  %5d  %5d  %10.0f  %5.1f" % (r["level"], r["depth"], r["price"], income, r["price"] / income))


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    flags = [a for a in argv if a.startswith("--")]
    if len(args) > 1 or any(f not in ("--estimate", "--help") for f in flags):
        print("usage: check_tables.py [JSON_DIR] [--estimate]", file=sys.stderr)
        return 2
    if "--help" in flags:
        print(__doc__.strip())
        return 0
    folder = args[0] if args else os.path.join(ROOT, "assets", "Jsons")
    t = Tables(folder)
    seas = t.sea_depths()
    check_line(t)
    if not seas:
        t.problem("mapdeepmax", 0, "a cap names a line level deeptable does not have")
    else:
        check_species(t, seas)
        check_bosses(t, seas)
    check_upgrades(t)
    check_cash(t)
    if "--estimate" in flags:
        estimate(t)
    for p in t.problems:
        print(p, file=sys.stderr)
    print("%s: %s" % (os.path.relpath(folder), "%d problem(s)" % len(t.problems) if t.problems else "every rule holds"))
    return 1 if t.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
