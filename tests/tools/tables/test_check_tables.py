#!/usr/bin/env python3
"""The table checker passes the shipped tables and names each kind of breach it is there for.

    python3 tests/tools/tables/test_check_tables.py   (ctest runs it as TablesCheck)
"""

import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tables"))
import check_tables  # noqa: E402

SHIPPED = os.path.join(ROOT, "assets", "Jsons")


def run(folder):
    out, err = io.StringIO(), io.StringIO()
    with redirect_stdout(out), redirect_stderr(err):
        code = check_tables.main([folder])
    return code, err.getvalue()


class CheckTablesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        shutil.copytree(SHIPPED, self.dir, dirs_exist_ok=True)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def change(self, name, edit):
        path = os.path.join(self.dir, name + ".json")
        with open(path, encoding="utf-8-sig") as f:
            table = json.load(f)
        edit(table["data"])
        with open(path, "w", encoding="utf-8-sig") as f:
            json.dump(table, f)

    def test_the_shipped_tables_keep_every_rule(self):
        self.assertEqual(run(SHIPPED), (0, ""))

    def test_each_breach_is_named_with_its_table_and_row(self):
        def set_field(row, field, value):
            def edit(rows):
                rows[row][field] = value
            return edit

        def swap_prices(rows):
            rows[1]["normalPrice"], rows[2]["normalPrice"] = rows[2]["normalPrice"], rows[1]["normalPrice"]

        cases = [
            ("deeptable", set_field(5, "depth", 20), "deeptable.json: row 6: the line is not longer"),
            ("distributioninfo", set_field(0, "mainMaxDepth", 150), "distributioninfo.json: row 1: fish"),
            ("fishinfo", swap_prices, "pays"),
            ("fishinfo", set_field(0, "goldPrice", 1), "fishinfo.json: row 1: fish"),
            ("raredistributioninfo", set_field(0, "maxDepth", 5000), "raredistributioninfo.json: row 1: rare fish"),
            ("bossinfo", set_field(0, "maxDepth", 5000), "bossinfo.json: row 1: boss"),
            ("fishtable", set_field(3, "capacity", 1), "fishtable.json: row 1: the capacity does not rise"),
            ("boatinfo", set_field(0, "unlockLevel", 2), "boatinfo.json: row 1: the boats' unlock levels"),
            ("cashinfo", set_field(1, "minCount", 11), "cashinfo.json: row 2: the band does not start"),
            ("mapdeepmax", set_field(3, "deeplevel", 99), "mapdeepmax.json: row 1"),
        ]
        for table, edit, message in cases:
            with self.subTest(table=table, message=message):
                self.tearDown()
                self.setUp()
                self.change(table, edit)
                code, err = run(self.dir)
                self.assertEqual(code, 1, err)
                self.assertIn(message, err)


if __name__ == "__main__":
    unittest.main()
