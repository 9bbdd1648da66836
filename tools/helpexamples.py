#!/usr/bin/env python3
"""Writes the binary example files of the library manuals (resources/help/examples): the two
workbooks and the dBase tables with their memo file. The text examples beside them are written
by hand. Run it again after changing a table below; the tests read every example through the
program's readers.

    tools/helpexamples.py
"""
import os
import struct
import zipfile
from xml.sax.saxutils import escape

from samplefiles import workbook

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "help",
                        "examples")

# --- The element list: one row per folder, material, component or attribute value. ----------

ELEMENTS = [
    ("Type", "Parent", "Attribute", "Value"),
    ("Dossier", "", "", "Menuiseries intérieures"),
    ("Attribut", "", 207, "Portes et placards"),
    ("Ouvrage", "Menuiseries intérieures", "", "Bloc-porte 83x204"),
    ("Attribut", "", 207, "Bloc-porte âme alvéolaire, huisserie bois"),
    ("Attribut", "", 202, "u"),
    ("Attribut", "", 506, 214.5),
    ("Composant", "Bloc-porte 83x204", "", "Porte isoplane 83x204"),
    ("Attribut", "", 202, "u"),
    ("Attribut", "", 267, "1"),
    ("Composant", "Bloc-porte 83x204", "", "Ensemble béquilles"),
    ("Attribut", "", 202, "u"),
    ("Attribut", "", 267, "1"),
    ("Ouvrage", "Menuiseries intérieures", "", "Placard coulissant 2 vantaux"),
    ("Attribut", "", 202, "u"),
    ("Attribut", "", 303, "15/03/2026"),
]

# --- The price list: one component per row, one column per attribute. -----------------------

PRICES = [
    ("83", "Description", "Unité", "506", "Texte long"),
    ("PLI-18", "Panneau contreplaqué 18 mm", "m²", 24.9, "Classe 2, collage extérieur"),
    ("OSB-12", "Panneau OSB 3 12 mm", "m²", 8.75, ""),
    ("LAM-45", "Lambourde sapin 45x70", "m", 3.1, "Traitée classe 2"),
]


def column_name(index):
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[index]


def write_workbook(path, rows, sheet):
    # The sample's workbook writer, with as many columns as the rows hold.
    parts = workbook([], sheet)
    lines = []
    for number, row in enumerate(rows, start=1):
        cells = []
        for column, value in enumerate(row):
            reference = "%s%d" % (column_name(column), number)
            if isinstance(value, (int, float)):
                cells.append('<c r="%s"><v>%s</v></c>' % (reference, repr(value)))
            elif value != "":
                cells.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>'
                             % (reference, escape(value)))
        lines.append('<row r="%d">%s</row>' % (number, "".join(cells)))
    parts["xl/worksheets/sheet1.xml"] = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<sheetData>%s</sheetData></worksheet>' % "".join(lines))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))


# --- The dBase tables: articles (VW) with their long texts in a memo file, and prices (PR). --

ARTICLE_FIELDS = [("VWTYP", "C", 1, 0), ("VWCID", "C", 10, 0), ("VWPID", "C", 10, 0),
                  ("VWSRT", "N", 6, 0), ("VWCTX", "C", 16, 0), ("VWKTX", "C", 40, 0),
                  ("VWLTX", "M", 10, 0), ("VWDIM", "C", 6, 0)]

# type, identifier, parent, order, code, short text, long text (memo), unit
ARTICLES = [
    ("X", "R", "", 0, "", "Tarif plâtrerie 2026", "", ""),
    ("E", "PLA", "", 1, "PLA", "Plâtrerie", "", ""),
    ("E", "PLA-CLO", "PLA", 1, "CLO72", "Cloison 72/48", "Cloison à ossature métallique, une "
     "plaque BA13 de chaque côté, isolant laine minérale 45 mm.", "m²"),
    ("P", "CLO-PLA", "PLA-CLO", 1, "BA13", "Plaque BA13", "Plaque de plâtre standard 12,5 mm.",
     "m²"),
    ("P", "CLO-RAI", "PLA-CLO", 2, "R48", "Rail 48", "", "m"),
    ("P", "CLO-MON", "PLA-CLO", 3, "M48", "Montant 48", "", "m"),
]

PRICE_FIELDS = [("PRIDPOS", "C", 10, 0), ("PREPB", "N", 10, 2)]
PRICES_DBF = [("PLA-CLO", 38.5), ("CLO-PLA", 4.65), ("CLO-RAI", 1.95), ("CLO-MON", 2.35)]


def dbase(fields, records, memo_blocks=None, language_driver=0x57):
    """A dBase III table in windows-1252; memo fields hold the number of their text's block."""
    version = 0x83 if any(kind == "M" for _, kind, _, _ in fields) else 0x03
    record_size = 1 + sum(width for _, _, width, _ in fields)
    header_size = 32 + 32 * len(fields) + 1
    out = bytearray(struct.pack("<BBBBIHH", version, 126, 1, 1, len(records), header_size,
                                record_size))
    out += bytes(17) + bytes([language_driver]) + bytes(2)
    for name, kind, width, decimals in fields:
        out += name.encode("ascii").ljust(11, b"\x00") + kind.encode("ascii") + bytes(4)
        out += bytes([width, decimals]) + bytes(14)
    out += b"\r"
    for record in records:
        out += b" "
        for (name, kind, width, decimals), value in zip(fields, record):
            if kind == "N":
                text = ("%.*f" % (decimals, value)) if decimals else str(value)
                out += text.encode("ascii").rjust(width)
            elif kind == "M":
                block = memo_blocks.get(value, 0) if value else 0
                out += (str(block) if block else "").encode("ascii").rjust(width)
            else:
                out += str(value).encode("cp1252").ljust(width)[:width]
    out += b"\x1a"
    return bytes(out)


def memo_file(texts):
    """A dBase III memo file: a 512-byte header giving the next free block, then each text in
    blocks of 512 bytes, ended by two 0x1A bytes. Returns the file and each text's block."""
    blocks = {}
    body = bytearray()
    next_block = 1
    for text in texts:
        if not text or text in blocks:
            continue
        blocks[text] = next_block
        data = text.encode("cp1252") + b"\x1a\x1a"
        data += bytes(-len(data) % 512)
        body += data
        next_block += len(data) // 512
    header = struct.pack("<I", next_block) + bytes(508)
    return bytes(header) + bytes(body), blocks


def write(path, content):
    with open(path, "wb") as file:
        file.write(content)


def main():
    os.makedirs(EXAMPLES, exist_ok=True)
    write_workbook(os.path.join(EXAMPLES, "liste-elements.xlsx"), ELEMENTS, "Éléments")
    write_workbook(os.path.join(EXAMPLES, "prix-colonnes.xlsx"), PRICES, "Prix")
    memo, blocks = memo_file([article[6] for article in ARTICLES])
    write(os.path.join(EXAMPLES, "VWDEMO.DBT"), memo)
    write(os.path.join(EXAMPLES, "VWDEMO.DBF"), dbase(ARTICLE_FIELDS, ARTICLES, blocks))
    write(os.path.join(EXAMPLES, "PRDEMO.DBF"), dbase(PRICE_FIELDS, PRICES_DBF))


if __name__ == "__main__":
    main()
