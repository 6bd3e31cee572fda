#!/usr/bin/env python3
"""Writes the designers' workbook assets/design/GameTables.xlsx from design.py.

The tables are first written as a flat OpenDocument spreadsheet (GameTables.fods, kept next to
the workbook so that changes show in review), which LibreOffice then saves as Office Open XML.
Each sheet: row 0 a header for people, row 1 "field_letter" per column, then one row per record.

    python3 tools/tables/make_workbook.py            # needs soffice (libreoffice-calc-nogui)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

import design

OUT_DIR = os.path.join(design.ROOT, "assets", "design")
FODS = os.path.join(OUT_DIR, "GameTables.fods")
XLSX = os.path.join(OUT_DIR, "GameTables.xlsx")


def label(field):
    """A header for people: "mainMinDepth" reads "Main min depth"."""
    words = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", " ", field).split()
    text = " ".join(w if w.isupper() and len(w) > 1 else w.lower() for w in words)
    return text[0].upper() + text[1:]


def cell(value, letter):
    if letter == "s":
        return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % escape(value)
    if letter == "b":
        text = "TRUE" if value else "FALSE"
        return ('<table:table-cell office:value-type="boolean" office:boolean-value="%s"><text:p>%s</text:p>'
                "</table:table-cell>" % (text.lower(), text))
    number = repr(float(value)) if letter == "f" else str(int(value))
    return ('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p>'
            "</table:table-cell>" % (number, number))


def text_row(texts):
    return "<table:table-row>%s</table:table-row>" % "".join(cell(t, "s") for t in texts)


def sheet(name, columns, rows):
    parts = ['<table:table table:name="%s">' % escape(name)]
    parts.append(text_row([label(f) for f, _ in columns]))
    parts.append(text_row(["%s_%s" % (f, letter) for f, letter in columns]))
    for row in rows:
        parts.append("<table:table-row>%s</table:table-row>" % "".join(cell(row[f], l) for f, l in columns))
    parts.append("</table:table>")
    return "\n".join(parts)


def fods(tables):
    body = "\n".join(sheet(n, c, r) for n, c, r in tables)
    return """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
%s
</office:spreadsheet></office:body></office:document>
""" % body


def main():
    tables = design.all_tables()
    with open(FODS, "w", encoding="utf-8") as f:
        f.write(fods(tables))
    soffice = shutil.which("soffice")
    if not soffice:
        sys.exit("make_workbook: soffice not found (apt-get install -y libreoffice-calc-nogui)")
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, HOME=tmp)
        subprocess.run([soffice, "--headless", "--calc", "--convert-to", "xlsx:Calc MS Excel 2007 XML",
                        "--outdir", tmp, FODS], check=True, env=env, stdout=subprocess.DEVNULL)
        shutil.copyfile(os.path.join(tmp, "GameTables.xlsx"), XLSX)
    print("wrote", os.path.relpath(FODS, design.ROOT), "and", os.path.relpath(XLSX, design.ROOT))


if __name__ == "__main__":
    main()
