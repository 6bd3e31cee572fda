"""Tidewick's numbers: every data table of the game, computed from a few balance formulas.

The roster (who lives where, and the art names) comes from assets/design/roster.json; this
module decides depths, prices, cycles and rewards. make_workbook.py writes the result as the
designers' workbook; the balance bot (tools/balance, run by scripts/balance) plays the real
game on the tables it becomes and reports what a player meets in docs/balance.md.
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ROSTER = os.path.join(ROOT, "assets", "design", "roster.json")

LEVELS_PER_SEA = 17
SEAS = 4
CAPACITY_LEVELS = 55
OFFLINE_LEVELS = 55

# Line length per level: each sea adds 17 levels; deeper seas take longer strides.
SEA_LINE = [  # (depth of the sea's first level, metres per level)
    (20, 5),    # levels 1-17:   20-100 m
    (110, 10),  # levels 18-34: 110-270 m
    (285, 15),  # levels 35-51: 285-525 m
    (545, 20),  # levels 52-68: 545-865 m
]
# Where each sea's ordinary species school: first band top, spacing, band height (metres).
# Every band lies within the depths that the sea's own line levels reach.
SEA_BANDS = [
    (5, 10, 5),
    (112, 16, 10),
    (288, 24, 14),
    (548, 32, 18),
]
# Normal price of a sea's first species and the factor from one species to the next deeper one.
SEA_PRICE = [(5, 1.30), (72, 1.30), (1000, 1.30), (13500, 1.30)]
GOLD_FACTOR = 4
UNLOCK_REWARD_FACTOR = 6


def line_depth(level):
    sea = (level - 1) // LEVELS_PER_SEA
    first, stride = SEA_LINE[sea]
    return first + stride * ((level - 1) % LEVELS_PER_SEA)


def load_roster():
    with open(ROSTER, encoding="utf-8") as f:
        return json.load(f)


def species_rows(roster):
    """FishInfo, DistributionInfo and RareDistributionInfo rows."""
    fish, dist, rare = [], [], []
    for sea in range(SEAS):
        members = [f for f in roster["fish"] if f["map"] == sea]
        ordinary = [f for f in members if not f["rare"]]
        rares = [f for f in members if f["rare"]]
        top, spacing, height = SEA_BANDS[sea]
        base, growth = SEA_PRICE[sea]
        for i, f in enumerate(ordinary):
            price = round(base * growth ** i)
            band_top = top + spacing * i
            fish.append(fish_row(f, sea, i, price, GOLD_FACTOR * price, UNLOCK_REWARD_FACTOR * price))
            dist.append({
                "fishId": f["id"], "mainMinDepth": band_top, "mainMaxDepth": band_top + height,
                "unlockGoldFishDepth": band_top + height, "mainCount": 12 - (i % 3),
                "goldFishMinPercentage": 5, "goldFishMaxPercentage": 8,
                "neighborOneMinPercentage": 20, "neighborOneMaxPercentage": 30,
                "neighborTwoMinPercentage": 8, "neighborTwoMaxPercentage": 15,
            })
        sea_last = line_depth((sea + 1) * LEVELS_PER_SEA)
        for j, f in enumerate(rares):
            # The first rare fish lives half-way down the sea, the second near its floor.
            band_top = top + spacing * (4 + 4 * j) + spacing // 2
            band_bottom = min(band_top + height, sea_last)
            deepest_price = round(base * growth ** (4 + 4 * j))
            price = deepest_price * (8 + 4 * j)
            fish.append(fish_row(f, sea, 10 + j, price, GOLD_FACTOR * price, 5 * price))
            rare.append({
                "fishId": f["id"], "minDepth": band_top, "maxDepth": band_bottom,
                "unlockDepth": band_bottom, "unlockCount": 3 + 2 * j, "mustCount": 8 + 4 * j,
                "minSpawnPercentage": 15 - 5 * j, "maxSpawnPercentage": 25 - 5 * j,
            })
    return fish, dist, rare


def fish_row(f, sea, i, price, gold, reward):
    key = f["key"]
    # Species differ in pace and heading; a few (seahorse, isopod, squid) drift steeply.
    speed = round(1.2 + 0.25 * ((f["id"] * 7) % 9) + 0.15 * sea, 2)
    angle = [0, 5, -5, 10, -10, 15, 0, 60, -8, 20][(f["id"] * 3) % 10] if "seahorse" not in key else 70
    return {
        "id": f["id"], "map": sea, "name": f["name"], "speed": speed, "angle": angle,
        "crazySpeed": round(speed * 1.8 + 1, 2), "crazyAngle": [0, 5, -5, 8][i % 4],
        "normalPrice": price, "goldPrice": gold, "unlockReward": reward,
        "prefabName": f["prefabName"],
        "unlockAtlas": "FishIcons", "unlockSprite": key,
        "lockAtlas": "FishIcons", "lockSprite": key + "_lock",
        "catchedRotateAngle": 80 + (f["id"] % 4) * 5, "catchedRockAngle": 10 + (f["id"] % 3) * 2,
        "note": ("rare; " if f["rare"] else "") + "sea %d" % sea,
    }


def expected_income(level, capacity):
    """Coins of one ordinary cast at line `level` with `capacity`: the deepest fish first."""
    depth = line_depth(level)
    _, dist, _ = TABLES_CACHE["species"]
    prices = {r["id"]: r["normalPrice"] for r in TABLES_CACHE["species"][0]}
    pool = []
    for d in dist:
        if d["mainMinDepth"] >= depth + 10:
            continue
        mid = (d["mainMinDepth"] + d["mainMaxDepth"]) / 2
        total = d["mainCount"] * 1.35
        reach = 0.3 * total * max(0.0, min(1.0, (depth - d["mainMinDepth"] + 10) / 30))
        pool.append((mid, reach, prices[d["fishId"]]))
    pool.sort(reverse=True)
    coins, left = 0.0, capacity
    for _, count, price in pool:
        take = min(left, count)
        coins += take * price
        left -= take
        if left <= 0:
            break
    return coins


TABLES_CACHE = {}


def capacity_of(level):
    return 2 + level


def matched_line_level(track_level, track_levels):
    """The line level a player typically has when another upgrade is at `track_level`."""
    return max(1, min(SEAS * LEVELS_PER_SEA, round(1 + (track_level - 1) * 67 / (track_levels - 1))))


def casts_per_upgrade(level):
    """How many casts one upgrade should cost: one or two at first, about nine at the end."""
    return 1.2 + 7.8 * ((level - 1) / (SEAS * LEVELS_PER_SEA - 1)) ** 1.4


def round_price(value):
    if value < 100:
        return max(10, int(round(value / 5) * 5))
    digits = int(math.floor(math.log10(value))) - 1
    return int(round(value / 10 ** digits) * 10 ** digits)


# The estimate above counts only the main catch; gold fish, the frenzy, rare fish and bosses
# roughly triple what a cast pays (docs/balance.md shows what casts really pay).
INCOME_CALIBRATION = 3.0


def income_at_line(level):
    capacity = capacity_of(matched_line_level(level, SEAS * LEVELS_PER_SEA) * 54 // 67 + 1)
    return INCOME_CALIBRATION * expected_income(level, capacity)


def upgrade_rows():
    deep, fishes, offline = [], [], []
    last = SEAS * LEVELS_PER_SEA
    for level in range(1, last + 1):
        price = round_price(casts_per_upgrade(level) * max(20, income_at_line(level)))
        deep.append({"level": level, "depth": line_depth(level), "price": price})
    for level in range(1, CAPACITY_LEVELS + 1):
        line = matched_line_level(level, CAPACITY_LEVELS)
        price = round_price(casts_per_upgrade(line) * max(20, income_at_line(line)) * 1.1)
        fishes.append({"level": level, "capacity": capacity_of(level), "price": price})
    for level in range(1, OFFLINE_LEVELS + 1):
        line = matched_line_level(level, OFFLINE_LEVELS)
        income = max(20, income_at_line(line))
        # A 90-minute break pays about six casts' worth at the matching stage.
        earnings = max(2, round_price(income * 6 / 90) if income * 6 / 90 >= 10 else round(income * 6 / 90))
        price = round_price(casts_per_upgrade(line) * income * 1.3)
        offline.append({"level": level, "earnings": earnings, "price": price})
    caps = [{"map": m, "deeplevel": (m + 1) * LEVELS_PER_SEA} for m in range(SEAS)]
    return deep, fishes, offline, caps


def boss_rows(roster):
    rows = []
    for b in roster["bosses"]:
        sea = b["mapId"]
        second = sum(1 for o in roster["bosses"] if o["mapId"] == sea and o["id"] < b["id"])
        first_level = sea * LEVELS_PER_SEA + 1
        level = first_level + (6 if second == 0 else 12)
        min_depth = line_depth(level)
        max_depth = line_depth(min(level + 5, (sea + 1) * LEVELS_PER_SEA))
        price = round_price(4 * income_at_line(level + 2))
        key = b["key"]
        blood = 25 + 10 * sea + 8 * second
        # Tougher bosses get more time, so the fight asks for three to four taps a second.
        rows.append({
            "id": b["id"], "mapId": sea, "name": b["name"], "blood": blood,
            "price": price, "time": round(6 + blood / 5), "minDepth": min_depth, "maxDepth": max_depth,
            "distance": 10 + 5 * sea, "minInterval": 6 + 2 * second, "maxInterval": 10 + 2 * second,
            "firstAppearNum": 3 + 2 * second, "prefabName": b["prefabName"],
            "unlockAtlas": "BossIcons", "unlockSprite": key, "lockAtlas": "BossIcons", "lockSprite": key + "_lock",
        })
    return rows


BOAT_UNLOCK = [1, 5, 12, 20, 30, 45]


def boat_rows(roster):
    rows = []
    for boat, level in zip(roster["boats"], BOAT_UNLOCK):
        note = "Your first boat" if level <= 1 else "Offline earnings level %d" % level
        rows.append({
            "id": boat["id"], "name": boat["name"], "unlockLevel": level, "skinName": boat["skinName"],
            "atlasName": "BoatIcons", "unlockSprite": boat["skinName"], "lockSprite": boat["skinName"] + "_lock",
            "unlockNote": note,
        })
    return rows


SOUND_TYPES = ["BGMain", "Reward", "SingleCoin", "MultiCoin", "Wipe", "InWater", "Bubbling", "Splash",
               "GetNormal", "GetGold", "Reel", "LevelUp", "GetBottle", "PlayerCheers", "Alart",
               "BossAppear", "Bosshit", "Cashpop"]


def sound_rows():
    return [{"enumName": s, "path": "Sounds", "name": s} for s in SOUND_TYPES]


def game_config_rows():
    return [{
        "catchedFishVibratorSeconds": 0.1, "catchedBottleVibratorSeconds": 0.2, "clearFishesVibratorSeconds": 0.5,
        "fishSpace": 3.5, "zeroLine": 10, "dropSpeed": 20, "dropAcceleration": 42, "dropMinSpeed": 5,
        "slopDropLength": 30, "fishingSpeed": 10, "riseSpeed": 40, "riseAcceleration": 50,
        "bottomWaitSeconds": 1, "sensitivity": 2, "bottleMinDistance": 3, "bottleMaxDistance": 8,
        "crazyDelaySeconds": 0.5,
    }]


def crazy_rows():
    # The frenzy band lies above the hook, from 5 m to 35 m over it.
    return [{"catchedGoldFish": 3, "count": 24, "minDepth": 35, "maxDepth": 5}]


def cash_rows():
    bands = [  # min, max, cash, coin, goldhook, cash amount, first cash amount
        (0, 10, 3, 4, 8, (0.5, 1.5), (3.0, 5.0)),
        (10, 50, 5, 5, 10, (0.3, 1.0), (1.5, 2.5)),
        (50, 80, 8, 5, 12, (0.1, 0.5), (1.0, 1.5)),
        (80, 90, 12, 6, 12, (0.05, 0.2), (0.5, 1.0)),
        (90, 100000, 20, 6, 15, (0.01, 0.05), (0, 0)),
    ]
    rows = []
    for i, (lo, hi, cash, coin, hook, amount, first) in enumerate(bands):
        row = {"minCount": lo, "maxCount": hi, "cashInterval": cash, "coinInterval": coin,
               "goldHookInterval": hook, "minCashCount": amount[0], "maxCashCount": amount[1],
               "minFirstCashCount": first[0], "maxFirstCashCount": first[1]}
        for m in range(SEAS):
            # The coin box pays a share of the three next upgrades; a little more in deeper seas.
            row["minCoinCount%d" % (m + 1)] = round(0.15 + 0.02 * m + 0.01 * i, 2)
            row["maxCoinCount%d" % (m + 1)] = round(0.30 + 0.03 * m + 0.01 * i, 2)
        rows.append(row)
    return rows


def gift_rows():
    return [
        {"name": "card_coffee", "value": "Coffee card worth $10. Reach $10.00 to redeem."},
        {"name": "card_books", "value": "Book store card worth $25. Reach $25.00 to redeem."},
        {"name": "card_games", "value": "Game store card worth $50. Reach $50.00 to redeem."},
        {"name": "card_travel", "value": "Travel card worth $90. Reach $90.00 to redeem."},
    ]


def all_tables():
    """Every table as (sheet name, [(field, type letter)], rows), in workbook order."""
    roster = load_roster()
    TABLES_CACHE["species"] = species_rows(roster)
    fish, dist, rare = TABLES_CACHE["species"]
    deep, fishes, offline, caps = upgrade_rows()
    tables = [
        ("GameConfig", game_config_rows()),
        ("FishInfo", fish),
        ("DistributionInfo", dist),
        ("RareDistributionInfo", rare),
        ("CrazyInfo", crazy_rows()),
        ("BossInfo", boss_rows(roster)),
        ("BoatInfo", boat_rows(roster)),
        ("SoundInfo", sound_rows()),
        ("deeptable", deep),
        ("fishtable", fishes),
        ("offlinetable", offline),
        ("mapdeepmax", caps),
        ("cashinfo", cash_rows()),
        ("giftcardinfo", gift_rows()),
    ]
    return [(name, columns_of(rows), rows) for name, rows in tables]


FLOAT_FIELDS = {
    "catchedFishVibratorSeconds", "catchedBottleVibratorSeconds", "clearFishesVibratorSeconds", "fishSpace",
    "dropSpeed", "dropAcceleration", "dropMinSpeed", "fishingSpeed", "riseSpeed", "riseAcceleration",
    "bottomWaitSeconds", "sensitivity", "bottleMinDistance", "bottleMaxDistance", "crazyDelaySeconds",
    "speed", "angle", "crazySpeed", "crazyAngle", "catchedRotateAngle", "catchedRockAngle", "time",
    "minCount", "maxCount", "minCashCount", "maxCashCount", "minFirstCashCount", "maxFirstCashCount",
    "minCoinCount1", "maxCoinCount1", "minCoinCount2", "maxCoinCount2",
    "minCoinCount3", "maxCoinCount3", "minCoinCount4", "maxCoinCount4",
}


def columns_of(rows):
    columns = []
    for field, value in rows[0].items():
        if isinstance(value, str):
            letter = "s"
        elif isinstance(value, bool):
            letter = "b"
        elif isinstance(value, float) or field in FLOAT_FIELDS:
            letter = "f"
        else:
            letter = "i"
        columns.append((field, letter))
    return columns
