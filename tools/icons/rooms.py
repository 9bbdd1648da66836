"""The room pictures: the building-section plan of the room dialog (room_schema.png, the same in
every language) and the backgrounds of the three picture pickers (room_231_, room_233_ and
room_235_ + language), each with its texts in its language.

The rectangles the pickers lay their buttons over are kept here as data (x, y, width, height in
the picture's pixels), so that the forms and the drawings agree."""

import fonts
from room_texts import TEXTS
from svg import (BLUE_PALE, CONDENSED, INK, PAPER, RED, SANS, group, line, polygon, polyline,
                 rect, text)

BLACK = "#000000"
FRAME = "#8F8F91"
HEADER = "#DBE4EE"

# --- building section of the room dialog (574 x 520) -----------------------------------------
# Compartments under the quick buttons of the dialog, in picture coordinates (the picture is
# drawn 1 px right of and 16 px below the group box's corner).
SCHEMA_SIZE = (574, 520)
SCHEMA_COMPARTMENTS = {
    "bt_bain": (169, 84, 91, 81), "bt_debarras": (269, 64, 101, 101),
    "bt_comble": (379, 84, 91, 81),
    "bt_balcon_1": (39, 174, 91, 71), "bt_sejour": (129, 174, 241, 71),
    "bt_loggias": (379, 174, 101, 71),
    "bt_balcon_2": (39, 254, 91, 71), "bt_bureau": (129, 254, 241, 71),
    "bt_air_frais": (379, 254, 101, 71),
    "bt_couloir": (129, 334, 241, 71), "bt_hall": (379, 334, 101, 71),
    "bt_escalier": (39, 414, 91, 71), "bt_chauffage": (129, 414, 241, 71),
    "bt_aeration": (379, 414, 101, 71), "bt_cour": (489, 414, 81, 71),
}


def room_schema():
    wall = dict(stroke=BLACK, sw=3)
    left, middle, right = 125, 375, 485
    floors = (170, 250, 330, 410, 490)
    body = ""
    # Storeys: slabs, outer walls and the partition between the wide and the narrow rooms.
    for y in floors:
        body += line(left, y, right, y, cap="square", **wall)
    body += line(left, floors[0], left, floors[-1], cap="square", **wall)
    body += line(right, floors[0], right, floors[-1], cap="square", **wall)
    body += line(middle, floors[0], middle, floors[-1], cap="square", **wall)
    # Gable roof with its three attic compartments.
    ridge = (320, 44)
    eave_left, eave_right = (103, 178), (507, 178)
    body += polyline([eave_left, ridge, eave_right], stroke=BLACK, sw=3)

    def roof_y(x):
        (x0, y0), (x1, y1) = (eave_left, ridge) if x <= ridge[0] else (ridge, eave_right)
        return y0 + (y1 - y0) * (x - x0) / (x1 - x0)

    for x in (265, 375):
        body += line(x, floors[0], x, roof_y(x) + 2, cap="butt", **wall)
    # Balconies on the left of the two upper storeys: a slab and a railing each.
    for y in (floors[1], floors[2]):
        body += line(36, y, left, y, stroke=BLACK, sw=4, cap="butt")
        body += line(40, y, 40, y - 32, stroke=BLACK, sw=2)
        body += line(40, y - 32, left, y - 32, stroke=BLACK, sw=2)
        for x in range(52, left, 12):
            body += line(x, y - 32, x, y, stroke=BLACK, sw=1)
    # Outside stair of the ground storey.
    steps = [(40, 490)]
    for i in range(6):
        x, y = 40 + i * 14, 490 - (i + 1) * 11
        steps += [(x, y), (x + 14, y)]
    body += polyline(steps + [(left, steps[-1][1])], stroke=BLACK, sw=2)
    body += line(40, 490 - 11 - 26, left, 490 - 66 - 26, stroke=BLACK, sw=1.5)
    # Ground line, with open ground on the right of the building.
    body += line(8, 490, 566, 490, stroke=BLACK, sw=2)
    for x in range(14, 566, 14):
        body += line(x, 492, x - 7, 500, stroke=BLACK, sw=1)
    for x in (506, 530, 552):
        body += polyline([(x - 4, 490), (x, 482), (x + 4, 490)], stroke=BLACK, sw=1)
    return body


# --- texts -----------------------------------------------------------------------------------

def fitted_lines(content, width, size, max_lines, family=CONDENSED, bold=False, min_size=7.5):
    """Wraps content into at most max_lines lines of the given width, shrinking the font when
    the language needs it."""
    while True:
        lines = fonts.wrap(content, width, size, family, bold)
        fits = all(fonts.text_width(l, size, family, bold) <= width for l in lines)
        if (len(lines) <= max_lines and fits) or size <= min_size:
            return lines, size
        size -= 0.25


def paragraph(x, y, content, width, size, max_lines, fill=INK, family=CONDENSED, bold=False,
              anchor="start", leading=1.22):
    lines, size = fitted_lines(content, width, size, max_lines, family, bold)
    body = ""
    for i, content_line in enumerate(lines):
        body += text(x, y + i * size * leading, content_line, size, fill=fill, family=family,
                     bold=bold, anchor=anchor)
    return body, len(lines) * size * leading


# --- 231 picker: rooms enclosed or not (321 x 450) --------------------------------------------
PICKER_231_SIZE = (321, 450)
PICKER_231_AREAS = {
    "bt_r_etage_2": (70, 126, 110, 68), "bt_r_etage_22": (180, 126, 80, 68),
    "bt_s_balcon": (260, 126, 46, 68),
    "bt_r_etage_11": (15, 194, 165, 68), "bt_r_etage_12": (180, 194, 45, 68),
    "bt_s_loggia": (225, 194, 35, 68),
    "bt_s_ext": (15, 262, 55, 68), "bt_r_rdc": (70, 262, 110, 68),
    "bt_r_garage": (180, 262, 80, 68),
}


def picker_231(words):
    wall = dict(stroke=INK, sw=2.5, cap="square")
    body = rect(0, 0, *PICKER_231_SIZE, fill=PAPER)
    # Enclosed rooms in a pale tint; the open areas stay white.
    for name, (x, y, w, h) in PICKER_231_AREAS.items():
        if name.startswith("bt_r_"):
            body += rect(x, y, w, h, fill=BLUE_PALE)
    # Roof over the main body.
    body += polygon([(52, 128), (165, 48), (278, 128)], fill=PAPER, stroke=INK, sw=2.5)
    # Slabs and walls.
    body += line(70, 126, 260, 126, **wall)
    body += line(15, 194, 305, 194, **wall)
    body += line(15, 262, 260, 262, **wall)
    body += line(8, 330, 313, 330, stroke=INK, sw=2.5, cap="butt")
    body += line(70, 126, 70, 194, **wall) + line(260, 126, 260, 194, **wall)
    body += line(15, 194, 15, 262, **wall) + line(180, 126, 180, 330, **wall)
    body += line(225, 194, 225, 262, **wall)
    body += line(70, 262, 70, 330, **wall) + line(260, 262, 260, 330, **wall)
    # Post under the projecting first floor, loggia and balcony railings.
    body += line(19, 262, 19, 330, stroke=INK, sw=3, cap="butt")
    body += line(260, 194, 260, 210, stroke=INK, sw=2.5, cap="butt")
    body += line(258, 240, 258, 262, stroke=INK, sw=1.5) + line(236, 240, 260, 240, stroke=INK,
                                                                sw=1.5)
    body += line(303, 170, 303, 194, stroke=INK, sw=1.5) + line(260, 170, 303, 170, stroke=INK,
                                                                sw=1.5)
    for x in range(268, 303, 8):
        body += line(x, 170, x, 194, stroke=INK, sw=0.8)
    for x in range(235, 258, 8):
        body += line(x, 240, x, 262, stroke=INK, sw=0.8)
    for x in range(12, 320, 12):
        body += line(x, 332, x - 6, 339, stroke=INK, sw=0.8)
    # Room names, at the top of their rooms.
    for key, (x, y, w, _h) in (("second", PICKER_231_AREAS["bt_r_etage_2"]),
                               ("first", PICKER_231_AREAS["bt_r_etage_11"]),
                               ("ground", PICKER_231_AREAS["bt_r_rdc"]),
                               ("garage", PICKER_231_AREAS["bt_r_garage"])):
        lines, size = fitted_lines(words[key], w - 8, 10, 1, family=CONDENSED, bold=True)
        body += text(x + w / 2, y + 15, lines[0], size, family=CONDENSED, bold=True,
                     anchor="middle")
    # Legend under the drawing; the picker's bottom bar covers the picture below y 425.
    y = 360
    for key in ("legend_r", "legend_s"):
        part, height = paragraph(10, y, words[key], 301, 10, 3)
        body += part
        y += height + 6
    return body


# --- 233 picker: kinds of living-area surfaces (378 x 455) -------------------------------------
PICKER_233_SIZE = (378, 455)
PICKER_233_BLOCKS = ((6, 98), (108, 98), (210, 98), (312, 98))
# The buttons sit at the left end of each block's heading.
PICKER_233_BUTTONS = {name: (10, top + 5, 48, 24)
                      for name, (top, _h) in zip(("bt_sh", "bt_sa", "bt_se", "bt_nh"),
                                                 PICKER_233_BLOCKS)}


def picker_233(words):
    body = rect(0, 0, *PICKER_233_SIZE, fill=PAPER)
    for index, (top, height) in enumerate(PICKER_233_BLOCKS, start=1):
        body += rect(4.5, top + 0.5, 369, height, fill=PAPER, stroke=FRAME, sw=1, rx=4)
        body += rect(5, top + 1, 368, 33, fill=HEADER, rx=3.5)
        heading, size = fitted_lines(words[f"heading_{index}"], 300, 11.5, 1, family=SANS,
                                     bold=True)
        body += text(66, top + 22, heading[0], size, family=SANS, bold=True)
        y = top + 48
        if index == 3:
            note, note_height = paragraph(12, y, words["void"], 354, 9.5, 1, fill=RED, bold=True)
            body += note
            y += note_height
            heading_width = fonts.text_width(heading[0], size, SANS, True)
            body += line(66, top + 18, 66 + heading_width, top + 18, stroke=RED, sw=1.2, cap="butt")
        lines_left = int((top + height - 4 - (y - 9.5)) // (9.5 * 1.22))
        part, _ = paragraph(12, y, words[f"text_{index}"], 354, 9.5, max(lines_left, 2))
        body += part
    return body


# --- 235 picker: usage groups of net room areas (650 x 377) -----------------------------------
PICKER_235_SIZE = (650, 377)
COLUMNS = (4, 30, 216, 555, 636)  # number | net room area | usage group | code
HEADER_TOP, ROW_TOP, ROW_HEIGHT = 8, 44, 32


def row_top(row):
    return ROW_TOP + (row - 1) * ROW_HEIGHT


def picker_235(words):
    x0, x1, x2, x3, x4 = COLUMNS
    bottom = row_top(10)
    body = rect(0, 0, *PICKER_235_SIZE, fill=PAPER)
    body += rect(x0, HEADER_TOP, x4 - x0, ROW_TOP - HEADER_TOP, fill=HEADER)
    body += rect(x1, ROW_TOP, x2 - x1, row_top(8) - ROW_TOP, fill=BLUE_PALE)
    # Header.
    for left, right, key in ((x0, x1, "number"), (x1, x2, "area"), (x2, x3, "group")):
        part, height = paragraph(left + 5, 0, words[key], right - left - 8, 10.5, 2, bold=True)
        body += group(part, transform=f"translate(0 {HEADER_TOP + (36 - height) / 2 + 10.5})")
    body += text((x3 + x4) / 2, HEADER_TOP + 16, "DIN 277-1", 10.5, family=CONDENSED, bold=True,
                 anchor="middle")
    body += text((x3 + x4) / 2, HEADER_TOP + 29, "2016", 10.5, family=CONDENSED, bold=True,
                 anchor="middle")
    # Rows: numbers and usage groups.
    for row in range(1, 10):
        top = row_top(row)
        body += text((x0 + x1) / 2, top + 20, str(row), 10.5, family=SANS, bold=True,
                     anchor="middle")
        part, height = paragraph(x2 + 6, 0, words[f"group_{row}"], x3 - x2 - 12, 10.5, 2)
        body += group(part, transform=f"translate(0 {top + (ROW_HEIGHT - height) / 2 + 10})")
    # Area classes: the usable area spans rows 1 to 7; names stand right of their buttons.
    for key, row, max_lines in (("usable", 1, 4), ("technical", 8, 2), ("circulation", 9, 2)):
        top = row_top(row)
        part, height = paragraph(80, 0, words[key], x2 - 84, 10, max_lines, bold=True)
        offset = top + (ROW_HEIGHT - height) / 2 + 9.5 if row > 1 else top + 20
        body += group(part, transform=f"translate(0 {offset})")
    # Grid.
    grid = dict(stroke=FRAME, sw=1, cap="butt")
    for y in [HEADER_TOP, ROW_TOP, row_top(8), row_top(9), bottom]:
        body += line(x0, y, x4, y, **grid)
    for row in range(2, 8):
        body += line(x0, row_top(row), x1, row_top(row), **grid)
        body += line(x2, row_top(row), x4, row_top(row), **grid)
    for x in COLUMNS:
        body += line(x, HEADER_TOP, x, bottom, **grid)
    return body


PICKER_235_BUTTONS = {
    "bt_su": (34, 47, 42, 24), "bt_sit": (34, 272, 42, 24), "bt_sd": (34, 304, 42, 24),
    **{f"bt_su{row}": (565, row_top(row) + 4, 56, 24) for row in range(1, 8)},
    "bt_st": (565, row_top(8) + 4, 56, 24), "bt_sd2": (565, row_top(9) + 4, 56, 24),
}


def pictures(languages):
    """File name -> (draw function, width, height) of every room picture."""
    table = {"room_schema.png": (room_schema, *SCHEMA_SIZE)}
    for language in languages:
        words = TEXTS[language]
        table[f"room_231_{language}.png"] = (lambda w=words: picker_231(w), *PICKER_231_SIZE)
        table[f"room_233_{language}.png"] = (lambda w=words: picker_233(w), *PICKER_233_SIZE)
        table[f"room_235_{language}.png"] = (lambda w=words: picker_235(w), *PICKER_235_SIZE)
    return table
