#!/usr/bin/env python3
"""Plays Tidewick's economy forward on the shipped tables (assets/Jsons) and plots it.

A simple player: casts while there is energy (30, refilled 10 at a time: three quick refills
of 3 minutes, then a 90-minute break that refills all 30), steers through the fish that the
tables put in the water (deepest first, catching about a third of those it meets), fights the
bosses that come up, opens every coin and gold-hook box, collects offline earnings at each
return, and after every cast buys the cheapest upgrade it can afford, as often as it can.
It never watches a video, so every reward is the plain one.

    python3 tools/tables/balance.py [--casts 300] [--seed 7] [--out docs/balance.png]

Writes the PNG with gnuplot (authoring only: apt-get install gnuplot-nox) and prints a summary.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
JSONS = os.path.join(ROOT, "assets", "Jsons")

CATCH_CHANCE = 0.33
GOLD_CATCH_CHANCE = 0.5
BOSS_WIN_CHANCE = 0.75
EXTRA_REVENUE = [0, 5, 10, 20]


def table(name):
    with open(os.path.join(JSONS, name.lower() + ".json"), encoding="utf-8-sig") as f:
        return json.load(f)["data"]


class Tables:
    def __init__(self):
        self.fish = {r["id"]: r for r in table("FishInfo")}
        self.dist = table("DistributionInfo")
        self.rare = table("RareDistributionInfo")
        self.crazy = table("CrazyInfo")[0]
        self.bosses = table("BossInfo")
        self.deep = {r["level"]: r for r in table("deeptable")}
        self.cap = {r["level"]: r for r in table("fishtable")}
        self.offline = {r["level"]: r for r in table("offlinetable")}
        self.mapmax = {r["map"]: r["deeplevel"] for r in table("mapdeepmax")}
        self.cash = table("cashinfo")
        self.config = table("GameConfig")[0]


class Player:
    def __init__(self, t, rng):
        self.t, self.rng = t, rng
        self.coins = 200
        self.deep = self.fishlv = self.offlv = 1
        self.index = 0          # highest unlocked map
        self.playing = 0        # map being played
        self.unlocked = set()
        self.gold_count = 0
        self.last_gold = 0
        self.rare_counts = {}
        self.boss = {}          # id -> [playNum, interval, appeared]
        self.boss_queue = []
        self.coin_count = self.hook_count = 0
        self.box_queue = []
        self.minutes = 0.0
        self.offline_from = 0.0
        self.energy = 30
        self.refills = 0
        self.change_map(0)

    def change_map(self, m):
        self.playing = m
        self.boss = {b["id"]: [0, self.rng.randint(b["minInterval"], b["maxInterval"]), self.boss.get(b["id"], [0, 0, False])[2]]
                     for b in self.t.bosses if b["mapId"] == m}
        self.boss_queue = []

    def line_level(self):
        return min(self.deep, self.t.mapmax[self.playing])

    def depth(self):
        return self.t.deep[self.line_level()]["depth"]

    def prices(self):
        return (self.t.deep[self.line_level()]["price"], self.t.cap[self.fishlv]["price"],
                self.t.offline[self.offlv]["price"])

    def deep_max(self):
        lv = self.line_level()
        return lv + 1 not in self.t.deep or lv >= self.t.mapmax[self.playing]

    def collect_offline(self):
        elapsed = min(180.0, self.minutes - self.offline_from)
        self.coins += int(self.t.offline[self.offlv]["earnings"] * elapsed)
        self.offline_from = self.minutes

    def wait_for_energy(self):
        if self.refills < 3:
            self.minutes += 3
            self.refills += 1
            self.energy += 10
        else:
            self.minutes += 90
            self.refills += 3
            self.energy = 30
            self.collect_offline()

    def draw_boxes(self, row):
        if self.coin_count < row["coinInterval"]:
            self.coin_count += 1
        elif row["coinInterval"]:
            self.box_queue.append("coin")
            self.coin_count = 0
        if self.hook_count < row["goldHookInterval"]:
            self.hook_count += 1
        elif row["goldHookInterval"]:
            self.box_queue.append("hook")
            self.hook_count = 0

    def open_box(self):
        """Returns whether this cast carries the gold hook."""
        if not self.box_queue:
            return False
        item = self.box_queue.pop(0)
        if item == "coin":
            row = self.t.cash[min(len(self.t.cash) - 1, self.line_level() // 17)]
            m = self.playing + 1
            factor = self.rng.uniform(row["minCoinCount%d" % m], row["maxCoinCount%d" % m])
            self.coins += int(factor * sum(self.prices()))
            return False
        return True

    def spawn(self, depth, gold_bonus):
        fish = []  # (depth, id, gold)
        for d in self.t.dist:
            if d["mainMinDepth"] >= depth + 10:
                continue
            lo, hi, n = d["mainMinDepth"], d["mainMaxDepth"], d["mainCount"]
            s1 = round(self.rng.randint(d["neighborOneMinPercentage"], d["neighborOneMaxPercentage"]) * n / 100)
            s2 = round(self.rng.randint(d["neighborTwoMinPercentage"], d["neighborTwoMaxPercentage"]) * n / 100)
            bands = [(lo, hi, n)]
            top = lo
            for s, off in ((s1, 10), (s2, 20)):
                if lo - off <= 0:
                    bands.append((lo + off, hi + off, s))
                else:
                    up = round(self.rng.randint(1, 100) * s / 100)
                    bands += [(lo - off, hi - off, up), (lo + off, hi + off, s - up)]
                    top = lo - off
            for a, b, c in bands:
                fish += [(self.rng.uniform(a, b), d["fishId"], False) for _ in range(c)]
            if depth > d["unlockGoldFishDepth"]:
                g = round(self.rng.randint(d["goldFishMinPercentage"] + gold_bonus, d["goldFishMaxPercentage"] + gold_bonus)
                          * (n + s1 + s2) / 100)
                fish += [(self.rng.uniform(top, hi + 20), d["fishId"], True) for _ in range(g)]
        really = self.t.deep[self.deep]["depth"]
        for r in self.t.rare:
            if really < r["unlockDepth"]:
                continue
            c = self.rare_counts.get(r["fishId"], 0)
            if c < r["unlockCount"]:
                self.rare_counts[r["fishId"]] = c + 1
                continue
            p = self.rng.randint(r["minSpawnPercentage"], r["maxSpawnPercentage"])
            if self.rng.randrange(100) > p and c < r["mustCount"]:
                self.rare_counts[r["fishId"]] = c + 1
                continue
            fish.append((self.rng.uniform(r["minDepth"], r["maxDepth"]), r["fishId"], False))
            self.rare_counts[r["fishId"]] = 0
        return [f for f in fish if f[0] <= depth]

    def due_boss(self, depth, box_cast):
        if not self.boss_queue:
            for b in self.t.bosses:
                if b["id"] not in self.boss or depth < b["minDepth"]:
                    continue
                s = self.boss[b["id"]]
                s[0] += 1
                if s[0] >= s[1] or (not s[2] and s[0] >= b["firstAppearNum"]):
                    s[0], s[2] = 0, True
                    self.boss_queue.append(b)
        if box_cast or not self.boss_queue:
            return None
        b = self.boss_queue.pop(0)
        hi = min(b["maxDepth"], depth - b["distance"])
        lo, hi = sorted((b["minDepth"], hi))
        return b, self.rng.randint(lo, hi)

    def cast(self):
        """One round; returns the coins it paid."""
        row = next((r for r in self.t.cash if r["maxCount"] >= 0), self.t.cash[0])
        self.draw_boxes(row)
        all_gold = self.open_box()
        bonus = self.rng.randrange(4)
        depth = self.depth() + (10 if bonus == 0 else 0)
        capacity = self.t.cap[self.fishlv]["capacity"] + (3 if bonus == 1 else 0)
        extra = EXTRA_REVENUE[self.playing] + (10 if bonus == 2 else 0)
        fish = sorted(self.spawn(depth, 10 if bonus == 3 else 0), reverse=True)
        boss = self.due_boss(depth, all_gold)
        haul = []
        frenzy_done = False
        for y, fid, gold in fish:
            if boss and y < boss[1]:
                b, boss = boss[0], None
                haul = []
                if self.rng.random() < BOSS_WIN_CHANCE:
                    haul = [("boss", b)]
                    self.unlocked.add(b["id"])
                    break
            gold = gold or all_gold
            if self.rng.random() > (GOLD_CATCH_CHANCE if gold else CATCH_CHANCE):
                continue
            haul.append(("fish", fid, gold))
            if gold and not frenzy_done:
                self.gold_count += 1
                self.last_gold = fid
                if self.gold_count >= self.t.crazy["catchedGoldFish"]:
                    self.gold_count = 0
                    frenzy_done = True
                    for _ in range(self.t.crazy["count"]):
                        if len(haul) >= capacity:
                            break
                        if self.rng.random() < 0.6:
                            haul.append(("fish", self.last_gold, True))
            if len(haul) >= capacity:
                break
        paid = 0
        for item in haul:
            if item[0] == "boss":
                paid += item[1]["price"]
                continue
            info = self.t.fish[item[1]]
            paid += info["goldPrice"] if item[2] else int((extra / 100 + 1) * info["normalPrice"])
            if item[1] not in self.unlocked:
                self.unlocked.add(item[1])
                paid += info["unlockReward"]
        self.coins += paid
        seconds = depth / self.t.config["dropSpeed"] + 5 + depth / 25 + 14
        self.minutes += seconds / 60
        if self.deep_max() and self.index + 1 in self.t.mapmax and self.line_level() == self.t.mapmax[self.index]:
            self.index += 1
            self.change_map(self.index)
        return paid

    def shop(self):
        bought = 0
        while True:
            options = []
            if not self.deep_max():
                options.append((self.prices()[0], "deep"))
            if self.fishlv + 1 in self.t.cap:
                options.append((self.prices()[1], "fish"))
            if self.offlv + 1 in self.t.offline:
                options.append((self.prices()[2], "off"))
            if not options:
                return bought
            price, what = min(options)
            if price > self.coins:
                return bought
            self.coins -= price
            bought += 1
            if what == "deep":
                self.deep += 1
            elif what == "fish":
                self.fishlv += 1
            else:
                self.offlv += 1


def play(casts, seed):
    t = Tables()
    p = Player(t, random.Random(seed))
    rows = []
    p.shop()
    for n in range(1, casts + 1):
        if p.energy == 0:
            p.wait_for_energy()
        p.energy -= 1
        paid = p.cast()
        bought = p.shop()
        rows.append((n, p.coins, paid, p.deep, p.fishlv, p.offlv, p.index + 1, bought, p.minutes))
    return rows


def gaps(rows):
    """Casts between purchases: the longest wait and where it happened."""
    last, worst, where = 0, 0, 0
    for n, *_, bought, _m in rows:
        if bought:
            if n - last > worst:
                worst, where = n - last, n
            last = n
    return worst, where


def plot(rows, out):
    gnuplot = shutil.which("gnuplot")
    if not gnuplot:
        sys.exit("balance: gnuplot not found (apt-get install -y gnuplot-nox)")
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "run.dat")
        with open(data, "w") as f:
            for r in rows:
                f.write("%d %d %d %d %d %d %d\n" % r[:7])
        script = """
set terminal pngcairo size 1000,1100 font "DejaVu Sans,11"
set output '%s'
set multiplot layout 3,1 title "Tidewick: the first %d casts of a new player (plain rewards, no videos)"
set grid
set key top left
set xrange [0:%d]
set logscale y
set format y "10^{%%L}"
set ylabel "coins"
plot '%s' using 1:2 with lines lw 2 title "balance after shopping", \\
     '' using 1:($3>0?$3:1/0) with points pt 7 ps 0.4 title "coins paid by the cast"
unset logscale y
set format y "%%g"
set ylabel "upgrade level"
plot '%s' using 1:4 with steps lw 2 title "line length", \\
     '' using 1:5 with steps lw 2 title "capacity", \\
     '' using 1:6 with steps lw 2 title "offline earnings"
set ylabel "seas unlocked"
set xlabel "cast"
set yrange [0:4.5]
plot '%s' using 1:7 with steps lw 3 title "seas unlocked"
unset multiplot
""" % (out, len(rows), len(rows), data, data, data)
        subprocess.run([gnuplot], input=script.encode(), check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--casts", type=int, default=300)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.png"))
    ap.add_argument("--no-plot", action="store_true")
    args = ap.parse_args()
    rows = play(args.casts, args.seed)
    if not args.no_plot:
        plot(rows, args.out)
    worst, where = gaps(rows)
    purchases = sum(r[7] for r in rows)
    for n in (10, 25, 50, 100, 150, 200, 250, 300):
        if n <= len(rows):
            r = rows[n - 1]
            print("cast %3d: coins %10d paid %9d line %2d capacity %2d offline %2d seas %d  (%.0f min)" %
                  (r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[8]))
    first = [r[0] for r in rows if r[7]]
    early = [b - a for a, b in zip(first, first[1:]) if b <= 30]
    print("purchases: %d in %d casts; longest wait %d casts (ending at cast %d); mean wait in the first 30 casts %.1f"
          % (purchases, len(rows), worst, where, sum(early) / max(1, len(early))))
    for sea in range(2, 5):
        hit = next((r[0] for r in rows if r[6] >= sea), None)
        print("sea %d unlocked at cast %s" % (sea, hit))


if __name__ == "__main__":
    main()
