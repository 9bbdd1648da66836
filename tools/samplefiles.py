#!/usr/bin/env python3
"""Writes the binary files of the sample host's showcase: the texture pictures of the Std Design
folder, and the element-list workbook and the dBase price table among the sample user's external
libraries. Everything is made here from nothing; run it again after changing a table below.

    tools/samplefiles.py            # writes into sample/
"""
import os
import struct
import zipfile
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample", "C")
DESIGN = os.path.join(ROOT, "ProgramData", "Veldramont", "Tarvelo", "2025", "Data", "Std", "Design")
LIBRARIES = os.path.join(ROOT, "Users", "demo", "Documents", "Catalogues", "Bibliothèques")


# --- Texture pictures: the host reads a texture (.surf) as a TIFF picture. -------------------

def tiff(width, height, pixel):
    """An uncompressed RGB TIFF; pixel(x, y) gives (r, g, b)."""
    data = bytearray()
    for y in range(height):
        for x in range(width):
            data += bytes(pixel(x, y))
    entries = [
        (256, 3, 1, width), (257, 3, 1, height), (258, 3, 3, None), (259, 3, 1, 1),
        (262, 3, 1, 2), (273, 4, 1, None), (277, 3, 1, 3), (278, 3, 1, height),
        (279, 4, 1, len(data)), (284, 3, 1, 1),
    ]
    directory_at = 8
    directory_size = 2 + 12 * len(entries) + 4
    bits_at = directory_at + directory_size
    data_at = bits_at + 6
    out = bytearray(b"II*\x00" + struct.pack("<I", directory_at))
    out += struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 258:
            value = bits_at
        elif tag == 273:
            value = data_at
        if kind == 3 and count == 1:
            out += struct.pack("<HHIHH", tag, kind, count, value, 0)
        else:
            out += struct.pack("<HHII", tag, kind, count, value)
    out += struct.pack("<I", 0)
    out += struct.pack("<HHH", 8, 8, 8)
    out += data
    return bytes(out)


def noise(x, y, seed):
    value = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    value = ((value ^ (value >> 13)) * 1274126177) & 0xFFFFFFFF
    return (value >> 24) & 0xFF


def concrete(x, y):
    grey = 168 + noise(x, y, 1) % 36 - 18
    return (grey, grey, grey - 4)


def brick(x, y):
    row = y // 16
    shift = 16 if row % 2 else 0
    if y % 16 in (0, 1) or (x + shift) % 32 in (0, 1):
        return (214, 208, 196)
    red = 160 + noise(x, y, 2) % 30
    return (red, 62 + noise(x, y, 3) % 16, 44)


def oak(x, y):
    grain = (x * 3 + (y // 5) * 7 + noise(0, y // 3, 4) % 9) % 23
    light = 150 + grain * 3 + noise(x, y, 5) % 10
    return (light, int(light * 0.74), int(light * 0.46))


def tiles(x, y):
    if x % 32 in (0, 31) or y % 32 in (0, 31):
        return (120, 120, 124)
    shade = 226 + noise(x // 32, y // 32, 6) % 20
    return (shade, shade, shade + 6 if shade < 250 else 255)


TEXTURES = {
    os.path.join("Textures", "beton_lisse.surf"): concrete,
    os.path.join("Textures", "brique_rouge.surf"): brick,
    os.path.join("Textures", "chene.surf"): oak,
    os.path.join("Textures", "carrelage.surf"): tiles,
}


# --- The element-list workbook (columns Type, Parent, Attribute, Value). ---------------------

ELEMENTS = [
    ("Type", "Parent", "Attribute", "Value"),
    ("Folder", "", "", "Menuiseries extérieures"),
    ("Attribute", "Menuiseries extérieures", 207, "Portes et fenêtres du fabricant"),
    ("Material", "Menuiseries extérieures", "", "Porte d'entrée acier"),
    ("Attribute", "Porte d'entrée acier", 207, "Porte d'entrée isolée en acier laqué 90x215"),
    ("Attribute", "Porte d'entrée acier", 202, "Qt"),
    ("Attribute", "Porte d'entrée acier", 209, 3),
    ("Attribute", "Porte d'entrée acier", 506, 1240.0),
    ("Component", "Porte d'entrée acier", "", "Vantail acier"),
    ("Attribute", "Vantail acier", 202, "Qt"),
    ("Attribute", "Vantail acier", 506, 980.0),
    ("Component", "Porte d'entrée acier", "", "Serrure trois points"),
    ("Attribute", "Serrure trois points", 202, "Qt"),
    ("Attribute", "Serrure trois points", 506, 260.0),
    ("Material", "Menuiseries extérieures", "", "Fenêtre bois 100x125"),
    ("Attribute", "Fenêtre bois 100x125", 207, "Fenêtre deux vantaux en chêne, double vitrage"),
    ("Attribute", "Fenêtre bois 100x125", 202, "Qt"),
    ("Attribute", "Fenêtre bois 100x125", 209, 3),
    ("Attribute", "Fenêtre bois 100x125", 506, 715.5),
    ("Attribute", "Fenêtre bois 100x125", 303, "12/05/2026"),
    ("Component", "Fenêtre bois 100x125", "", "Double vitrage 4/16/4"),
    ("Attribute", "Double vitrage 4/16/4", 202, "m²"),
    ("Attribute", "Double vitrage 4/16/4", 267, "@229@"),
]


def cell_xml(reference, value):
    if isinstance(value, (int, float)):
        return '<c r="%s"><v>%s</v></c>' % (reference, repr(value))
    if value == "":
        return ""
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (reference, escape(value))


def workbook(rows, sheet):
    lines = []
    for index, row in enumerate(rows, start=1):
        cells = "".join(cell_xml("%s%d" % ("ABCD"[column], index), value)
                        for column, value in enumerate(row))
        lines.append('<row r="%d">%s</row>' % (index, cells))
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '</Types>',
        "_rels/.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>',
        "xl/workbook.xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheets><sheet name="%s" sheetId="1" r:id="rId1"/></sheets></workbook>' % escape(sheet),
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
            '</Relationships>',
        "xl/worksheets/sheet1.xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<sheetData>%s</sheetData></worksheet>' % "".join(lines),
    }
    return parts


def write_workbook(path, rows, sheet):
    # Fixed dates keep the file the same from one run to the next.
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in workbook(rows, sheet).items():
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))


# --- The dBase price table: articles (VW) and their prices (PR), in windows-1252. -----------

ARTICLE_FIELDS = [("VWTYP", "C", 1, 0), ("VWCID", "C", 12, 0), ("VWPID", "C", 12, 0),
                  ("VWSRT", "N", 8, 0), ("VWPNR", "C", 20, 0), ("VWCTX", "C", 20, 0),
                  ("VWKTX", "C", 40, 0), ("VWLTX", "C", 80, 0), ("VWGEW", "C", 20, 0),
                  ("VWDIM", "C", 8, 0), ("VWATR", "C", 120, 0), ("VWTPU", "C", 10, 0)]

# type, identifier, parent, order, code, short text, long text, unit
ARTICLES = [
    ("X", "R", "", 0, "", "Tarif maçonnerie 2026", "", ""),
    ("E", "MAC", "", 1, "MAC", "Maçonnerie", "Ouvrages de maçonnerie", ""),
    ("E", "MAC-PAR", "MAC", 1, "PAR20", "Mur parpaings 20 cm", "Mur en blocs creux de béton", "m²"),
    ("P", "PAR-BLO", "MAC-PAR", 1, "BLO20", "Bloc creux 20x20x50", "", "u"),
    ("P", "PAR-MOR", "MAC-PAR", 2, "MORT", "Mortier de montage", "", "m³"),
    ("E", "MAC-CHA", "MAC", 2, "CHA15", "Chaînage béton armé", "Chaînage horizontal 15x20", "m"),
    ("P", "CHA-BET", "MAC-CHA", 1, "BET25", "Béton C25/30", "", "m³"),
    ("P", "CHA-ACI", "MAC-CHA", 2, "HA10", "Acier HA 10", "", "kg"),
    ("E", "CHP", "", 2, "CHP", "Charpente", "Ouvrages de charpente bois", ""),
    ("E", "CHP-CHE", "CHP", 1, "CHEV", "Chevron sapin 63x75", "Chevron traité classe 2", "m"),
    ("P", "CHE-BOI", "CHP-CHE", 1, "SAP63", "Sapin 63x75", "", "m"),
    ("P", "CHE-TRT", "CHP-CHE", 2, "TRT2", "Traitement classe 2", "", "m"),
]

PRICE_FIELDS = [("PRIDPOS", "C", 12, 0), ("PREPB", "N", 12, 2)]
PRICES = [("MAC-PAR", 48.6), ("PAR-BLO", 1.85), ("PAR-MOR", 182.0), ("MAC-CHA", 27.4),
          ("CHA-BET", 145.0), ("CHA-ACI", 1.32), ("CHP-CHE", 6.9), ("CHE-BOI", 4.75),
          ("CHE-TRT", 0.8)]


def dbase(fields, records, language_driver=0x57):
    record_size = 1 + sum(width for _, _, width, _ in fields)
    header_size = 32 + 32 * len(fields) + 1
    out = bytearray(struct.pack("<BBBBIHH", 3, 126, 1, 1, len(records), header_size, record_size))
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
            else:
                out += str(value).encode("cp1252").ljust(width)[:width]
    out += b"\x1a"
    return bytes(out)


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(content)


def main():
    for name, pixel in TEXTURES.items():
        write(os.path.join(DESIGN, name), tiff(64, 64, pixel))
    os.makedirs(LIBRARIES, exist_ok=True)
    write_workbook(os.path.join(LIBRARIES, "Menuiseries.xlsx"), ELEMENTS, "Éléments")
    articles = [(kind, cid, pid, order, code, code, short, long, "", unit, "", "")
                for kind, cid, pid, order, code, short, long, unit in ARTICLES]
    write(os.path.join(LIBRARIES, "VWTARIF.DBF"), dbase(ARTICLE_FIELDS, articles))
    write(os.path.join(LIBRARIES, "PRTARIF.DBF"), dbase(PRICE_FIELDS, PRICES))


if __name__ == "__main__":
    main()
