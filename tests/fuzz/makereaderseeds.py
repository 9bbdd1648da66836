#!/usr/bin/env python3
"""Writes the seed corpora of the external-database reader fuzz targets (readerxml, workbook,
dbase, textdb, detection, mxdb): a few small valid files of each kind, with the leading bytes
each target reads before the file. Run from anywhere; the files land in corpus/<target>/."""

import io
import os
import sqlite3
import struct
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, content):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as file:
        file.write(content)


# --- XML readers: first byte 0 Pendrix XML, 1 TeamSystem XML, 2 library XML, 3 favourites, 4 XPWE.

PENDRIX = (
    '<?xml version="1.0"?>\n<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" '
    'xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet ss:Name="Export"><Table>'
    '<Row><Cell><Data ss:Type="String">Teilleistungsnummer</Data></Cell>'
    '<Cell><Data ss:Type="String">Typ</Data></Cell><Cell><Data ss:Type="String">Kurztext</Data></Cell>'
    '<Cell><Data ss:Type="String">Einheit</Data></Cell></Row>'
    '<Row><Cell><Data ss:Type="String">E1</Data></Cell><Cell><Data ss:Type="String">Element</Data></Cell>'
    '<Cell><Data ss:Type="String">Mur</Data></Cell><Cell ss:Index="4"><Data ss:Type="String">m2</Data></Cell></Row>'
    '<Row><Cell><Data ss:Type="String">P1</Data></Cell><Cell><Data ss:Type="String">Position</Data></Cell>'
    '<Cell><Data ss:Type="String">Enduit</Data></Cell></Row>'
    '</Table></Worksheet></Workbook>\n')
TEAMSYSTEM = (
    '<?xml version="1.0" encoding="UTF-8"?>\n<Documento xmlns="six.xsd">\n'
    '  <unitaDiMisura unitaDiMisuraId="1" simbolo="m²"/>\n  <prezzario>\n'
    '    <prodotto prdId="1"><prdDescrizione breve="Opere edili"/></prodotto>\n'
    '    <prodotto prdId="01"><prdDescrizione breve="Demolizioni"/></prodotto>\n'
    '    <prodotto prdId="01.A"><prdDescrizione breve="Scavi"/></prodotto>\n'
    '    <prodotto prdId="01.A01"><prdDescrizione breve="Scavo a mano"/></prodotto>\n'
    '    <prodotto prdId="01.A01.001" unitaDiMisuraId="1"><prdDescrizione breve="Scavo 10" '
    'estesa="Lungo"/></prodotto>\n'
    '    <prodotto prdId="01.A01.001.a" unitaDiMisuraId="1"><prdDescrizione breve="Comp"/>'
    '<prdQuotazione valore="12,5"/></prodotto>\n  </prezzario>\n</Documento>\n')
LIBRARY = (
    "<?xml version='1.0' encoding='UTF-8'?>\n<Synermi>\n"
    '<folder name="Murs" description="Murs&#10;porteurs">'
    '<MATERIAL name="M1" description="Mur béton" unit="m²">'
    '<Attribute id="2000" value="texte"/><Attribute id="110" value="95"/>'
    '<Component name="C1" unit="m"><Attribute id="267" value=""/></Component>'
    '</MATERIAL></folder>\n</Synermi>\n')
FAVORITES = (
    "<?xml version='1.0' encoding='UTF-8'?>\n<VTX_FAVORITES><GROUP>"
    "<VTX_ATTRIB_SET><ATTR><IFNR>83</IFNR><VALUE>M1</VALUE></ATTR>"
    "<ATTR><IFNR>207</IFNR><VALUE>Mur</VALUE></ATTR></VTX_ATTRIB_SET>"
    "</GROUP></VTX_FAVORITES>\n")


def xpwe_item(code, children=""):
    return ("<EPItem><Tariffa>%s</Tariffa><DesRidotta>D %s</DesRidotta>%s</EPItem>\n"
            % (code, code.strip(), children))


XPWE = ("<?xml version='1.0' encoding='UTF-8'?>\n<PweDocumento><PweDatiGenerali/>"
        "<PweMisurazioni><PweElencoPrezzi>\n"
        + xpwe_item("A") + xpwe_item("A.01")
        + xpwe_item("A.01.1", "<DesEstesa>Muratura</DesEstesa><UnMisura>m²</UnMisura>"
                              "<Prezzo1>99</Prezzo1>")
        + xpwe_item("A.01.1.a", "<DesEstesa>Blocco</DesEstesa><UnMisura>m</UnMisura>"
                                "<Prezzo1>12,30</Prezzo1>")
        + "</PweElencoPrezzi></PweMisurazioni></PweDocumento>\n")

for index, (name, text) in enumerate([("pendrix", PENDRIX), ("teamsystem", TEAMSYSTEM),
                                       ("library", LIBRARY), ("favorites", FAVORITES),
                                       ("xpwe", XPWE)]):
    put("readerxml", "seed-%d-%s.xml" % (index, name), bytes([index]) + text.encode("utf-8"))


# --- Workbooks: first byte 0 element list, 1 Pendrix workbook, 2 TeamSystem workbook; plus 3
# for the sheet's XML alone.

def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def sheet_xml(rows):
    """The XML of one sheet, texts inline, numbers as numbers."""
    cells = []
    for r, row in enumerate(rows):
        line = []
        for c, value in enumerate(row):
            if value is None:
                continue
            ref = "%s%d" % (column_name(c), r + 1)
            if isinstance(value, (int, float)):
                line.append('<c r="%s"><v>%s</v></c>' % (ref, value))
            else:
                escaped = value.replace("&", "&amp;").replace("<", "&lt;")
                line.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, escaped))
        cells.append('<row r="%d">%s</row>' % (r + 1, "".join(line)))
    return ('<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.'
            'org/spreadsheetml/2006/main"><sheetData>%s</sheetData></worksheet>' % "".join(cells))


def xlsx(rows):
    """A minimal workbook of one sheet."""
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/'
            'package/2006/content-types"><Default Extension="rels" ContentType="application/'
            'vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType='
            '"application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName='
            '"/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-'
            'officedocument.spreadsheetml.worksheet+xml"/></Types>',
        "_rels/.rels":
            '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.'
            'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://'
            'schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
            'Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml":
            '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.'
            'org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/'
            'officeDocument/2006/relationships"><sheets><sheet name="Feuil1" sheetId="1" '
            'r:id="rId1"/></sheets></workbook>',
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.'
            'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://'
            'schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
            'Target="worksheets/sheet1.xml"/></Relationships>',
        "xl/worksheets/sheet1.xml": sheet_xml(rows),
    }
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2025, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))
    return buffer.getvalue()


ELEMENTS = [["Type", "Value", "Attribute", "Parent"],
            ["Folder", "Murs", None, None],
            ["Attribute", "Murs porteurs", 207, "Murs"],
            ["Material", "MB20", None, "Murs"],
            ["Attribute", "m²", 202, "MB20"],
            ["Component", "C1", None, "MB20"],
            ["Attribute", 1.5, 99, "C1"],
            ["Link", "MB30", None, "MB20"]]
PENDRIX_ROWS = [["Teilleistungsnummer", "Typ", "Kurztext", "Einheit", "Langtext", "Attribut",
                 "G", "H", "Wert"],
                ["E1", "Element", "Mur", "m²", "Mur long", "600", None, None, "1"],
                ["P1", "Position", "Enduit", "m", "Texte", "99", None, None, "2"],
                ["L1", "Link", "Lien"]]
TEAMSYSTEM_ROWS = [["CODICE", "DESCRIZIONE", "ESTESA", "D", "UM", "PREZZO"],
                   ["", "", "", "", "", ""],
                   ["1", "Opere"], ["01", "Demolizioni"], ["01.A0001", "Scavi"],
                   ["01.A0001.1", "Scavo", "Lungo", None, "m", 3],
                   ["01.A0001.1.001", "Comp 1", "Lungo 1", "x", "m²", 12.5]]
for index, (name, rows) in enumerate([("elements", ELEMENTS), ("pendrix", PENDRIX_ROWS),
                                      ("teamsystem", TEAMSYSTEM_ROWS)]):
    put("workbook", "seed-%d-%s.xlsx" % (index, name), bytes([index]) + xlsx(rows))
    # The same rows as the sheet's XML alone, which the target puts into a workbook.
    put("workbook", "seed-%d-%s-sheet.xml" % (index + 3, name),
        bytes([index + 3]) + sheet_xml(rows).encode("utf-8"))


# --- dBase: first byte 0 Zorv materials, 1 Zorv components, 2 bare table; then the main table's
# length (2 bytes, little endian), the main table, the price table.

def dbf(fields, records, language_driver=0x57):
    """A dBase III table: fields (name, type, width, decimals), records (values, deleted)."""
    header_size = 32 + 32 * len(fields) + 1
    record_size = 1 + sum(width for _, _, width, _ in fields)
    out = struct.pack("<BBBBIHH", 3, 125, 1, 1, len(records), header_size, record_size)
    out += bytes(17) + bytes([language_driver]) + bytes(2)
    for name, kind, width, decimals in fields:
        out += name.encode("ascii").ljust(11, b"\0") + kind.encode("ascii") + bytes(4)
        out += bytes([width, decimals]) + bytes(14)
    out += b"\r"
    for values, deleted in records:
        out += b"*" if deleted else b" "
        for (name, kind, width, _), value in zip(fields, values):
            value = value if isinstance(value, bytes) else str(value).encode("cp1252")
            out += value.rjust(width) if kind == "N" else value.ljust(width)
    return out + b"\x1a"


ZORV_FIELDS = [("VWTYP", "C", 1, 0), ("VWCID", "C", 12, 0), ("VWPID", "C", 12, 0),
               ("VWSRT", "N", 8, 0), ("VWPNR", "C", 20, 0), ("VWCTX", "C", 20, 0),
               ("VWKTX", "C", 40, 0), ("VWLTX", "C", 80, 0), ("VWGEW", "C", 20, 0),
               ("VWDIM", "C", 8, 0), ("VWATR", "C", 120, 0), ("VWTPU", "C", 10, 0)]


def zorv(rows):
    records = []
    for kind, cid, pid, srt, pnr, ktx in rows:
        records.append(([kind, cid, pid, srt, pnr, "", ktx, "", "", "", "", ""], False))
    return dbf(ZORV_FIELDS, records)


MAIN = zorv([("X", "R", "", "0", "", "Racine"),
             ("E", "A", "R", "1", "A", "Desc A"),
             ("E", "B", "A", "1", "B", "Murs béton"),
             ("P", "p1", "B", "1", "P1", "Position 1"),
             ("P", "p2", "B", "2", "P2", "Position 2"),
             ("V", "v1", "B", "3", "P1", ""),
             ("B", "b1", "p1", "1", "", "Note")])
PRICES = dbf([("PRIDPOS", "C", 12, 0), ("PREPB", "N", 12, 2)],
             [(["p1", "12.50"], False), (["p2", "3.00"], False)])
PLAIN = dbf([("NAME", "C", 10, 0), ("COUNT", "N", 6, 0), ("PRICE", "F", 8, 2),
             ("DONE", "L", 1, 0), ("DAY", "D", 8, 0)],
            [(["Mur", "12", "3.50", "T", "20250307"], False),
             (["Dalle", "", "", "?", ""], True)], language_driver=0x02)
for index, (name, main, prices) in enumerate([("materials", MAIN, PRICES),
                                              ("components", MAIN, b""),
                                              ("table", PLAIN, b"")]):
    put("dbase", "seed-%d-%s.bin" % (index, name),
        bytes([index]) + struct.pack("<H", len(main)) + main + prices)

# A Zorv table LibreOffice Calc wrote with its memo file (VWLTX a memo field): first byte 3, the
# materials with a memo file.
FIXTURES = os.path.join(HERE, "..", "fixtures", "conversion")
with open(os.path.join(FIXTURES, "VWMEMO.dbf"), "rb") as table, \
        open(os.path.join(FIXTURES, "VWMEMO.dbt"), "rb") as memo:
    MEMO_MAIN = table.read()
    put("dbase", "seed-3-materials-memo.bin",
        bytes([3]) + struct.pack("<H", len(MEMO_MAIN)) + MEMO_MAIN + memo.read())


# A table whose language driver names code page 936 (0x7A, GBK): its texts are read by the
# codec of many bytes a character, the field padded with blanks and NULs.
GBK = dbf([("NAME", "C", 20, 0), ("UNIT", "C", 6, 0)],
          [(["混凝土墙 C30".encode("gbk"), "米".encode("gbk")], False),
           ([b"\xbb\xec" + b"\0" * 3, b""], False)], language_driver=0x7A)
put("dbase", "seed-5-gbk-table.bin", bytes([2]) + struct.pack("<H", len(GBK)) + GBK)


# --- Text readers: even first byte CSV (2 materials, 0 components), odd Velkor chapters, zero,
# chapter 01.

put("textdb", "seed-0-csv-components.csv", b"\x00" + "83;207;202\r\nM1;Mur;m²\r\nM2;;m\r\n".encode("cp1252"))
put("textdb", "seed-1-csv-materials.csv", b"\x02" + b"83\t207\t202\nA\tb;c\tm\n")
# Quoted as spreadsheets write them: every text, and a field holding separators, quotes and a
# line break.
put("textdb", "seed-3-csv-quoted.csv", b"\x02" + '"83";"207";"202"\r\n"A";"Mur; \"\"porteur\"\"\nb\u00e9ton";"m\u00b2"\r\n'.encode("utf-8"))
# NUL bytes inside lines, as programs padding their fields write them.
put("textdb", "seed-6-csv-nul-bytes.csv", b"\x02" + b"83;207;202\r\nA;Mur\0porteur;m\r\nB\0;\0\0;\0\r\n")
put("textdb", "seed-2-velkor.kat",
    b"\x01VELKOR\r\nCatalogue\r\n2024\r\n01 Gros oeuvre\r\n02 Second oeuvre\r\n\x00"
    b"VELKOR\r\nCatalogue\r\n2024\r\nM1 m\xB2 Mur en briques\r\nM2 U Poteau\r\n")


# --- Detection: first byte picks the extension (ara zip xlsx xml dbf csv KAT mxdb xpwe sgsfnfx).

def archive(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as out:
        for name, content in entries:
            info = zipfile.ZipInfo(name, date_time=(2025, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(info, content)
    return buffer.getvalue()


put("detection", "seed-0-ara.ara", b"\x00" + archive([("VW1.DBF", MAIN), ("PR1.DBF", PRICES)]))
put("detection", "seed-1-zip.zip", b"\x01" + archive([("a/b.txt", b"texte"), ("c.txt", b"")]))
put("detection", "seed-2-xlsx.xlsx", b"\x02" + xlsx(ELEMENTS))
put("detection", "seed-3-library.xml", b"\x03" + LIBRARY.encode("utf-8"))
put("detection", "seed-4-pendrix.xml", b"\x03" + PENDRIX.encode("utf-8"))
put("detection", "seed-5-dbf.dbf", b"\x04" + MAIN)


# --- MXDB: the SQLite database as it stands.

SCHEMA = ("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
          "NOMELIVART1 TEXT);"
          "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, PUNT_LIVELLOART INTEGER, "
          "PUNTARTPADRE INTEGER, DESCRIZIONE1 TEXT, UM1 TEXT, PREZZO1 REAL);")
ROWS = ("INSERT INTO FLivelliArt VALUES (1, 0, '01', 'Murs');"
        "INSERT INTO FLivelliArt VALUES (2, 1, '01 02', 'Béton');"
        "INSERT INTO FElencoPrezzi VALUES ('A1', 2, 0, 'Mur béton', 'm²', 12.5);"
        "INSERT INTO FElencoPrezzi VALUES ('A1.a', 2, 1, 'Bloc', 'm', NULL);")
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "seed.mxdb")
    database = sqlite3.connect(path)
    database.executescript("PRAGMA page_size=512;" + SCHEMA + ROWS)
    database.close()
    with open(path, "rb") as file:
        put("mxdb", "seed-0-prices.mxdb", file.read())
