"""The program's 32 x 32 icons (and the few pictures of other sizes that are not flags or room
drawings), by file name."""

from glyphs import (arc_arrow, attribute, badge, book, chevron, component, cube, cylinder,
                    cylinder_glyph, floppy, folder, formula, gear, house_roof, link, magnifier,
                    material, model, open_folder, page, plus_shape, room_section, star, sym_bolt,
                    sym_book, sym_check, sym_cross, sym_cube, sym_exclamation, sym_eye,
                    sym_floppy, sym_folder, sym_gear, sym_globe, sym_hammer, sym_minus, sym_pencil,
                    sym_pin, sym_plus, sym_refresh, sym_roller, sym_star, sym_swap, table, tree,
                    arrow_up, arrow_down)
from svg import (BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_PALE, BROWN, CONDENSED, GREEN, GREEN_LIGHT,
                 GREY, GREY_LIGHT, INK, ORANGE, PAPER, PURPLE, RED, SANS, SERIF, TEAL, YELLOW,
                 YELLOW_DARK, circle, ellipse, group, line, path, polygon, polyline, rect, text)

ICONS = {}


def icon(name, width=32, height=32):
    def register(draw):
        ICONS[name] = (draw, width, height)
        return draw
    return register


def simple(name, body):
    ICONS[name] = ((lambda: body), 32, 32)


# --- element kinds ---------------------------------------------------------------------------
simple("folder.png", folder())
simple("material.png", material())
simple("component.png", component())
simple("link.png", link())
simple("attribute.png", attribute())

# --- tree and view ---------------------------------------------------------------------------
simple("hierarchy_add_child.svg", tree() + badge(GREEN, sym_plus()))
simple("hierarchy_add_where.svg", tree() + badge(ORANGE, sym_pin()))
simple("hierarchy_show_item.svg", tree() + badge(BLUE, sym_eye()))


def rows(selected):
    body = ""
    for i, y in enumerate((4.5, 13, 21.5)):
        on = i in selected
        body += rect(4, y, 24, 6.5, fill=BLUE_LIGHT if on else PAPER, stroke=BLUE if on else GREY,
                     sw=1.3, rx=1.5)
        body += line(7, y + 3.25, 20 - 4 * (i % 2), y + 3.25, stroke=INK if on else GREY, sw=1.5)
    return body


simple("selection_all.png", rows({0, 1, 2}))
simple("selection_1.png", rows({1}))
simple("expand_all.png", rect(8.5, 9.5, 15, 13, fill=PAPER, stroke=INK, sw=1.6, rx=1.5)
       + line(12, 16, 20, 16, stroke=BLUE, sw=2.2) + line(16, 12.5, 16, 19.5, stroke=BLUE, sw=2.2)
       + polyline([(11, 6), (16, 2.5), (21, 6)], stroke=INK, sw=2)
       + polyline([(11, 26), (16, 29.5), (21, 26)], stroke=INK, sw=2))
simple("collapse_all.png", rect(8.5, 9.5, 15, 13, fill=PAPER, stroke=INK, sw=1.6, rx=1.5)
       + line(12, 16, 20, 16, stroke=BLUE, sw=2.2)
       + polyline([(11, 2.5), (16, 6), (21, 2.5)], stroke=INK, sw=2)
       + polyline([(11, 29.5), (16, 26), (21, 29.5)], stroke=INK, sw=2))
simple("description_on.svg", table() + badge(GREEN, sym_check()))
simple("description_off.svg", table(right_lines=False) + badge(RED, sym_cross()))


def window_with_panel(shown):
    body = rect(3, 4, 26, 24, fill=PAPER, stroke=INK, sw=1.5, rx=1.5)
    body += rect(3, 4, 26, 5, fill=BLUE_LIGHT, stroke=INK, sw=1.5, rx=1.5)
    if shown:
        body += rect(5, 18, 22, 8, fill=BLUE_PALE, stroke=BLUE, sw=1.2)
        body += polyline([(11, 11.5), (16, 15.5), (21, 11.5)], stroke=BLUE, sw=2.2)
    else:
        body += rect(5, 18, 22, 8, stroke=GREY, sw=1.2, stroke_dasharray="2 1.5")
        body += polyline([(11, 15.5), (16, 11.5), (21, 15.5)], stroke=GREY, sw=2.2)
    return body


simple("detail_show.svg", window_with_panel(True))
simple("detail_hide.svg", window_with_panel(False))
simple("move_up.svg", arrow_up())
simple("move_down.svg", arrow_down())
simple("merge.png", polyline([(7, 3.5), (7, 9), (16, 17), (16, 24)], stroke=BLUE, sw=3)
       + polyline([(25, 3.5), (25, 9), (16, 17)], stroke=BLUE, sw=3)
       + polygon([(16, 30), (10.5, 22.5), (21.5, 22.5)], fill=BLUE))

# --- editing and search ----------------------------------------------------------------------
simple("add.svg", plus_shape(GREEN))
simple("delete.svg", group(plus_shape(RED), transform="rotate(45 16 16)"))
simple("copy.svg", page(4, 3, 16, 20, lines=3) + page(12, 9, 16, 20, fill=BLUE_PALE, lines=3,
                                                      line_color=BLUE))
simple("cut.svg", line(11.5, 20.5, 22, 3.5, stroke=INK, sw=2.4) + line(20.5, 20.5, 10, 3.5,
                                                                       stroke=INK, sw=2.4)
       + circle(9, 24, 4.2, stroke=RED, sw=2.4) + circle(23, 24, 4.2, stroke=RED, sw=2.4))
simple("paste.svg", rect(4, 5, 19, 24, fill=BROWN, rx=2) + rect(9.5, 2.5, 8, 5.5, fill=GREY, rx=1.5)
       + page(13, 11, 15, 18, fill=PAPER, lines=3, fold=4, line_color=BLUE))


def pencil(transform):
    body = rect(0, -2.6, 15, 5.2, fill=ORANGE) + rect(-3, -2.6, 3, 5.2, fill=RED, rx=1)
    body += polygon([(15, -2.6), (20, 0), (15, 2.6)], fill="#F2D7A6") + polygon([(18.4, -0.8),
            (20, 0), (18.4,
                      0.8)], fill=INK)
    return group(body, transform=transform)


simple("rename.svg", rect(2.5, 9, 23, 12, fill=PAPER, stroke=INK, sw=1.5, rx=2)
       + line(6, 15, 12, 15, stroke=BLUE, sw=2) + line(14.5, 11.5, 14.5, 18.5, stroke=INK, sw=1.4)
       + pencil("translate(12 27) rotate(-50)"))
simple("undo.svg", path("M10 11 H19 A7.5 7.5 0 0 1 19 26 H11", stroke=BLUE, sw=3.2)
       + polygon([(3.5, 11), (11, 4.5), (11, 17.5)], fill=BLUE))
simple("redo.svg", group(path("M10 11 H19 A7.5 7.5 0 0 1 19 26 H11", stroke=BLUE, sw=3.2)
                         + polygon([(3.5, 11), (11, 4.5), (11, 17.5)], fill=BLUE),
                         transform="translate(32 0) scale(-1 1)"))
simple("text_copy.svg", page(4, 3, 16, 20, lines=3) + page(12, 9, 16, 20, fill=BLUE_PALE)
       + rect(15, 15, 10, 2.6, fill=BLUE_DARK) + rect(18.7, 15, 2.6, 11, fill=BLUE_DARK))
simple("format.png", text(16, 21, "A", 21, fill=INK, bold=True, anchor="middle")
       + rect(5, 24, 22, 4, fill=RED, rx=1))


def checklist(checked):
    body = ""
    for y in (4, 12.5, 21):
        if checked:
            body += rect(3.5, y, 7, 7, fill=BLUE, rx=1.5)
            body += polyline([(5, y + 3.6), (6.7, y + 5.2), (9.2, y + 1.9)], stroke=PAPER, sw=1.5)
        else:
            body += rect(3.5, y, 7, 7, fill=PAPER, stroke=GREY, sw=1.3, rx=1.5)
        body += line(14, y + 3.5, 28, y + 3.5, stroke=INK if checked else GREY, sw=2)
    return body


simple("select_all.svg", checklist(True))
simple("select_none.svg", checklist(False))
simple("filter.svg", polygon([(4, 5), (28, 5), (19, 16), (19, 26), (13, 29), (13, 16)], fill=BLUE,
                             stroke=BLUE_DARK, sw=1.5))
simple("search.svg", magnifier())
simple("search_clear.svg", magnifier() + badge(RED, sym_cross()))
simple("search_replace.svg", magnifier() + badge(ORANGE, sym_swap()))
simple("formula_error_search.svg", formula() + badge(RED, sym_exclamation()))

# --- files, catalogs and program -------------------------------------------------------------
simple("save.svg", floppy())
simple("save_as.svg", floppy() + badge(ORANGE, sym_pencil()))
simple("open.svg", open_folder())
simple("open_catalog.svg", open_folder() + badge(BLUE, sym_book()))
simple("open_text_editor.svg", page(5, 3, 19, 26, lines=5) + pencil("translate(14 28) rotate(-55)"))
simple("browse.svg", folder() + circle(10, 20, 1.8, fill=INK) + circle(16, 20, 1.8, fill=INK)
       + circle(22, 20, 1.8, fill=INK))
simple("refresh.png", arc_arrow(16, 16, 10, 200, 340, GREEN, sw=3.2, head=5)
       + arc_arrow(16, 16, 10, 20, 160, GREEN, sw=3.2, head=5))
simple("reset.svg", arc_arrow(16, 16, 10.5, 20, 300, ORANGE, sw=3.2, head=5)
       + circle(16, 16, 2.5, fill=INK))
simple("update.png", circle(16, 16, 13, fill=GREEN)
       + polygon([(16, 25), (8.5, 16.5), (13, 16.5), (13, 7), (19, 7), (19, 16.5), (23.5,
               16.5)], fill=PAPER))
simple("update_cat.svg", book() + badge(GREEN, sym_refresh()))
simple("exit.png", rect(4, 3, 15, 26, fill=BROWN, rx=1.5) + rect(7, 6, 9, 20, fill="#8A5530", rx=1)
       + circle(13.5, 16.5, 1.2, fill=YELLOW)
       + line(15, 16, 24, 16, stroke=RED, sw=3.2) + polygon([(30, 16), (23, 10), (23, 22)],
                                                            fill=RED))
simple("options.svg", gear(16, 16, 14, 10.5, 8, 4.5, GREY))
simple("tool.svg", group(rect(13.5, 12, 5, 18, fill=INK, rx=2.5)
                         + path("M13.5 3 A6.5 6.5 0 1 0 18.5 3 L18.5 8 L13.5 8 Z", fill=INK),
                         transform="rotate(45 16 16)"))
simple("menu.svg", rect(4, 6, 24, 3.5, fill=INK, rx=1.5) + rect(4, 14.25, 24, 3.5, fill=INK, rx=1.5)
       + rect(4, 22.5, 24, 3.5, fill=INK, rx=1.5))
simple("catalog.svg", book())
simple("recent.svg", circle(16, 16, 12.5, fill=PAPER, stroke=BLUE, sw=2.6)
       + polyline([(16, 8.5), (16, 16), (21.5, 19)], stroke=INK, sw=2.4)
       + circle(16, 16, 1.6, fill=INK))
simple("convert_bdd.svg", cylinder(2.5, 5, 12, 17, BLUE, BLUE_DARK)
       + line(14, 18.5, 20, 18.5, stroke=ORANGE, sw=2.4) + polygon([(23.5, 18.5), (19, 14.5),
                                                                    (19,
                                                                     22.5)], fill=ORANGE)
       + group(book(), transform="translate(17 10) scale(0.55)"))


def location_tag(label, color):
    body = folder()
    body += rect(2, 17, 28, 12, fill=color, rx=2)
    body += text(16, 26.5, label, 9.5 if len(label) < 4 else 8.2, fill=PAPER, family=CONDENSED,
                 bold=True, anchor="middle")
    return body


simple("demo.png", location_tag("DEMO", PURPLE))
simple("std.png", location_tag("STD", BLUE))
simple("etc.png", location_tag("ETC", ORANGE))
simple("usr.png", location_tag("USR", GREEN))
simple("pdf.png", page(5, 2, 22, 28, fold=6, lines=0) + rect(2, 15, 24, 10, fill=RED, rx=1.5)
       + text(14, 23.2, "PDF", 8.5, fill=PAPER, family=SANS, bold=True, anchor="middle"))
simple("excel.svg", page(9, 3, 20, 26, fill=PAPER, fold=5)
       + line(13, 12, 26, 12, stroke=GREEN, sw=1.2) + line(13, 17, 26, 17, stroke=GREEN, sw=1.2)
       + line(13, 22, 26, 22, stroke=GREEN, sw=1.2) + line(20, 9, 20, 26, stroke=GREEN, sw=1.2)
       + rect(2, 9, 14, 14, fill=GREEN, rx=1.5)
       + line(5.5, 12.5, 12.5, 19.5, stroke=PAPER, sw=2.3) + line(12.5, 12.5, 5.5, 19.5,
                                                                  stroke=PAPER, sw=2.3))
simple("image.svg", rect(3, 6, 26, 20, fill=BLUE_PALE, stroke=INK, sw=1.5, rx=1.5)
       + polygon([(4, 25), (12, 14), (17, 20), (21, 16), (28, 25)], fill=GREEN)
       + circle(22, 11.5, 2.8, fill=YELLOW))
simple("email.png", rect(3, 7, 26, 18, fill=PAPER, stroke=INK, sw=1.5, rx=1.5)
       + polyline([(3.8, 8), (16, 17.5), (28.2, 8)], stroke=BLUE, sw=1.8)
       + polyline([(3.8, 24.2), (12.5, 15)], stroke=GREY, sw=1.2) + polyline([(28.2, 24.2),
               (19.5,
                15)], stroke=GREY, sw=1.2))
simple("tarvelo.svg", rect(2, 2, 28, 28, fill=BLUE_DARK, rx=6) + house_roof()
       + rect(9.5, 18, 13, 3.2, fill=PAPER) + rect(14.4, 18, 3.2, 9, fill=PAPER))


def quill_logo():
    body = rect(2, 2, 28, 28, fill=TEAL, rx=6)
    body += path("M26 4.5 C17 5.5 10 12 8.5 23 C15.5 22 23.5 15 26 4.5 Z", fill=PAPER)
    body += line(26, 4.5, 6.5, 26, stroke=TEAL, sw=1.3)
    body += line(12, 27, 26, 27, stroke=PAPER, sw=1.8)
    return body


simple("qly.svg", quill_logo())
simple("vxp.svg", page(5, 3, 22, 26, fold=6) + rect(5, 3, 16, 5, fill=BLUE_DARK)
       + group(cube(cx=16, top=2, size=14, depth=14), transform="translate(8.3 11) scale(0.5)"))


@icon("menu.png", 129, 40)
def menu_banner():
    body = ""
    for y in (12, 18.5, 25):
        body += rect(8, y, 18, 3, fill=INK, rx=1.4)
    body += group(quill_logo(), transform="translate(33 7) scale(0.8125)")
    body += text(63, 25.5, "Quillory", 14, fill=INK, family=CONDENSED, bold=True)
    return body


# --- states and controls ---------------------------------------------------------------------
simple("information.svg", circle(16, 16, 13, fill=BLUE) + circle(16, 9.5, 2.2, fill=PAPER)
       + rect(14, 13.5, 4, 11.5, fill=PAPER, rx=1.5))
simple("help.png", circle(16, 16, 13, fill=BLUE)
       + text(16, 23, "?", 20, fill=PAPER, family=SANS, bold=True, anchor="middle"))
simple("valid.svg", polyline([(5, 17), (12.5, 24.5), (27, 8)], stroke=GREEN, sw=4.8))
simple("warning.svg", polygon([(16, 3.5), (29.5, 27.5), (2.5, 27.5)], fill=YELLOW,
                              stroke=YELLOW_DARK, sw=2)
       + rect(14.5, 11, 3, 9.5, fill=INK, rx=1.3) + circle(16, 23.6, 1.8, fill=INK))
simple("error.png", circle(16, 16, 13, fill=RED) + line(11, 11, 21, 21, stroke=PAPER, sw=3.4)
       + line(21, 11, 11, 21, stroke=PAPER, sw=3.4))
simple("lock.svg", path("M10.5 15 V10.5 A5.5 5.5 0 0 1 21.5 10.5 V15", stroke=GREY, sw=3)
       + rect(6.5, 14, 19, 15, fill=YELLOW_DARK, rx=2) + circle(16, 20, 2.2, fill=INK)
       + rect(15, 20, 2, 5, fill=INK, rx=0.8))
simple("none.svg", circle(16, 16, 11.5, stroke=GREY, sw=3) + line(8, 24, 24, 8, stroke=GREY, sw=3))
simple("empty.png", "")
simple("on.svg", rect(2, 9, 28, 14, fill=GREEN, rx=7) + circle(23, 16, 5, fill=PAPER))
simple("off.svg", rect(2.5, 9.5, 27, 13, fill=GREY_LIGHT, stroke=GREY, sw=1, rx=6.5)
       + circle(9, 16, 5, fill=PAPER, stroke=GREY, sw=1))
simple("spin_up.svg", chevron([(5, 21), (16, 10), (27, 21)]))
simple("spin_down.svg", chevron([(5, 11), (16, 22), (27, 11)]))


def calendar_page():
    body = rect(4, 6, 24, 22, fill=PAPER, stroke=INK, sw=1.5, rx=2)
    body += rect(4, 6, 24, 7, fill=RED, rx=2)
    body += line(10, 3.5, 10, 8.5, stroke=INK, sw=2.2) + line(22, 3.5, 22, 8.5, stroke=INK, sw=2.2)
    for row in range(3):
        for col in range(4):
            body += rect(7.5 + col * 5, 15.5 + row * 4, 2.6, 2.4, fill=BLUE if (row, col) == (1,
                    2) else GREY)
    return body


simple("calendar.svg", calendar_page())
# The calendar's month arrows: "up" is the next month, "down" the previous one.
simple("calendar_up.svg", chevron([(11, 5), (22, 16), (11, 27)]))
simple("calendar_down.svg", chevron([(21, 5), (10, 16), (21, 27)]))
simple("windows_close_hover.png", rect(3, 3, 26, 26, fill="#E04343", rx=5)
       + line(10.5, 10.5, 21.5, 21.5, stroke=PAPER, sw=3) + line(21.5, 10.5, 10.5, 21.5,
                                                                 stroke=PAPER, sw=3))


def checkbox(fill, stroke, checked):
    def draw():
        body = rect(0.5, 0.5, 16, 16, fill=fill, stroke=stroke, sw=1, rx=3)
        if checked:
            body += polyline([(4, 8.8), (7.2, 12), (13, 5.2)], stroke=PAPER, sw=2.2)
        return body
    return draw


for name, look in (("checkbox_on.png", (BLUE, BLUE_DARK, True)),
                   ("checkbox_on_hover.png", ("#4A86CC", BLUE_DARK, True)),
                   ("checkbox_off.png", (PAPER, GREY, False)),
                   ("checkbox_off_hover.png", (BLUE_PALE, BLUE, False)),
                   ("checkbox_disabled.png", ("#EEEEEE", GREY_LIGHT, False))):
    ICONS[name] = (checkbox(*look), 17, 17)

# --- attributes, models and order ------------------------------------------------------------
simple("attribute_add.png", attribute() + badge(BLUE, sym_plus()))
simple("attribute_add_auto.png", attribute() + badge(ORANGE, sym_bolt()))
simple("attribute_editable.svg", attribute() + badge(BLUE, sym_pencil()))
simple("attribute_model_save.svg", model() + badge(BLUE, sym_floppy()))
simple("attribute_model_show.svg", model() + badge(BLUE, sym_eye()))
simple("favorite_open.svg", star() + badge(YELLOW_DARK, sym_folder()))
simple("favorite_save.svg", star() + badge(BLUE, sym_floppy()))


def bars():
    body = ""
    for y, length in ((6, 14), (13.5, 10), (21, 16)):
        body += rect(3, y, length, 5, fill=BLUE_LIGHT, stroke=BLUE, sw=1.2, rx=1.2)
    return body


simple("order_custom.png", bars() + line(25, 7, 25, 25, stroke=ORANGE, sw=2.4)
       + polygon([(25, 3), (21, 8.5), (29, 8.5)], fill=ORANGE) + polygon([(25, 29), (21, 23.5),
                                                                          (29,
                                                                           23.5)], fill=ORANGE))
simple("order_custom2.png", bars() + rect(10, 12, 17, 8, fill=ORANGE, rx=1.5)
       + circle(13.5, 14.5, 1, fill=PAPER) + circle(13.5, 17.5, 1, fill=PAPER)
       + circle(16.5, 14.5, 1, fill=PAPER) + circle(16.5, 17.5, 1, fill=PAPER))


def order(first, last):
    body = text(8.5, 13.5, first, 12, fill=INK, family=SANS, bold=True, anchor="middle")
    body += text(8.5, 28.5, last, 12, fill=INK, family=SANS, bold=True, anchor="middle")
    body += line(23, 4, 23, 23, stroke=BLUE, sw=2.6) + polygon([(23, 29.5), (17.5, 21.5), (28.5,
            21.5)], fill=BLUE)
    return body


simple("az.png", order("A", "Z"))
simple("za.png", order("Z", "A"))
simple("19.png", order("1", "9"))
simple("91.png", order("9", "1"))
simple("property.png", table(right_color=GREEN) + badge(GREY, sym_gear()))

# --- formulas --------------------------------------------------------------------------------
simple("formula.svg", formula())
simple("formula_favorite.svg", formula() + badge(YELLOW_DARK, sym_star()))
simple("formula_object.svg", formula() + badge(BLUE, sym_cube()))
simple("formula_trade.svg", formula() + badge(BROWN, sym_hammer()))
simple("formula_finish.svg", formula() + badge(GREEN, sym_roller()))
simple("function.png", rect(2.5, 5.5, 27, 21, fill=BLUE_PALE, stroke=BLUE, sw=1.5, rx=3)
       + text(16, 22, "fx", 16, fill=BLUE_DARK, family=SERIF, bold=True, italic=True,
              anchor="middle"))


def operator_tile(x, y, color, symbol):
    return rect(x, y, 13, 13, fill=color, rx=2.5) + group(symbol,
            transform=f"translate({x + 6.5} {y + 6.5}) scale(0.95)")


simple("operator.png", operator_tile(2.5, 2.5, BLUE, sym_plus())
       + operator_tile(16.5, 2.5, BLUE, sym_minus())
       + operator_tile(2.5, 16.5, ORANGE, sym_cross())
       + operator_tile(16.5, 16.5, ORANGE, sym_minus() + circle(0, -3.3, 1.2,
               fill=PAPER) + circle(0, 3.3, 1.2, fill=PAPER)))
simple("brackets_color.png", path("M10 3.5 Q2 16 10 28.5", stroke=BLUE, sw=2.8)
       + path("M22 3.5 Q30 16 22 28.5", stroke=BLUE, sw=2.8)
       + path("M14.5 9 Q10 16 14.5 23", stroke=ORANGE, sw=2.6)
       + path("M17.5 9 Q22 16 17.5 23", stroke=ORANGE, sw=2.6))

# --- graphic attributes ----------------------------------------------------------------------
simple("style.svg", rect(3, 5, 26, 5, fill=INK, rx=1) + rect(3, 14, 26, 3, fill=BLUE, rx=1)
       + line(4, 23.5, 28, 23.5, stroke=ORANGE, sw=2, cap="butt", stroke_dasharray="4 2.5"))
simple("line.svg", line(7, 25, 25, 7, stroke=INK, sw=2.6) + rect(3.5, 21.5, 7, 7, fill=BLUE, rx=1)
       + rect(21.5, 3.5, 7, 7, fill=BLUE, rx=1))
simple("pen.svg", polygon([(9.5, 3.5), (22.5, 3.5), (25, 15), (16, 29.5), (7, 15)], fill=BLUE_DARK)
       + line(16, 29, 16, 17, stroke=PAPER, sw=1.4) + circle(16, 15, 2.2, fill=PAPER)
       + rect(9.5, 3.5, 13, 3.5, fill=INK))
simple("color.png", path("M3 16 A13 11 0 1 0 29 16 A13 11 0 1 0 3 16 Z "
                         "M17.5 21.5 A2.6 2.6 0 1 0 22.7 21.5 A2.6 2.6 0 1 0 17.5 21.5 Z",
                         fill="#F0D9B5", stroke=BROWN, sw=1.4, fill_rule="evenodd")
       + circle(9, 14, 2.6, fill=RED) + circle(14.5, 9.8, 2.6, fill=YELLOW)
       + circle(21, 10, 2.6, fill=GREEN) + circle(9.5, 20.5, 2.6, fill=BLUE))


def hatch_lines(x0, y0, size, step):
    """Diagonal lines clipped to a square by computation (the icons use no clip paths)."""
    body = ""
    c = step
    while c < 2 * size:
        a = (x0 + max(0, c - size), y0 + min(c, size))
        b = (x0 + min(c, size), y0 + max(0, c - size))
        body += line(a[0], a[1], b[0], b[1], stroke=INK, sw=1.4, cap="butt")
        c += step
    return body


simple("hatching.svg", rect(4, 4, 24, 24, fill=PAPER) + hatch_lines(4, 4, 24, 5)
       + rect(4, 4, 24, 24, stroke=INK, sw=1.6))


def checker():
    body = rect(4, 4, 24, 24, fill=BLUE_LIGHT)
    for row in range(4):
        for col in range(4):
            if (row + col) % 2:
                body += rect(4 + col * 6, 4 + row * 6, 6, 6, fill=BLUE)
    return body + rect(4, 4, 24, 24, stroke=INK, sw=1.6)


simple("pattern.svg", checker())


def surface():
    body = polygon([(2.5, 25), (10, 7), (29.5, 7), (22, 25)], fill=GREEN_LIGHT)
    for t in (1 / 3, 2 / 3):
        body += line(2.5 + 19.5 * t, 25, 10 + 19.5 * t, 7, stroke=GREEN, sw=1.1)
        body += line(2.5 + 7.5 * t, 25 - 18 * t, 22 + 7.5 * t, 25 - 18 * t, stroke=GREEN, sw=1.1)
    return body + polygon([(2.5, 25), (10, 7), (29.5, 7), (22, 25)], stroke=INK, sw=1.6)


simple("surface.svg", surface())


def layer_stack():
    body = ""
    for y, fill in ((17, GREEN), (11.5, TEAL), (6, BLUE)):
        body += polygon([(16, y - 4), (29, y + 3), (16, y + 10), (3, y + 3)], fill=fill,
                        stroke=PAPER, sw=1.2)
    return body


simple("layer.png", layer_stack())

# --- rooms (the icons; the room pictures are drawn in rooms.py) -----------------------------
simple("room.svg", rect(4, 4, 24, 24, fill=BLUE_PALE)
       + path("M13 28 H4 V4 H28 V28 H23", stroke=INK, sw=3, cap="square", join="miter")
       + line(10, 4, 22, 4, stroke=BLUE, sw=3, cap="butt") + line(10, 4, 22, 4, stroke=PAPER,
                                                                  sw=1, cap="butt")
       + path("M13 28 V18 A10 10 0 0 1 23 28", stroke=GREY, sw=1.2))
simple("room_floor.png", room_section("floor"))
simple("room_baseboard.png", room_section("baseboard"))
simple("room_wall.png", room_section("wall"))
simple("room_ceilling.png", room_section("ceiling"))
simple("room_other.png", room_section(extra=True))

# --- external databases ----------------------------------------------------------------------
simple("external_bdd_all.png", cylinder(2, 9, 13, 19, TEAL, "#16777B")
       + cylinder(17, 9, 13, 19, ORANGE, "#B96F1E") + cylinder(9.5, 3, 13, 19, BLUE, BLUE_DARK))
simple("external_bdd_show.svg", cylinder_glyph() + badge(ORANGE, sym_eye()))
simple("external_bdd_option.svg", cylinder_glyph() + badge(GREY, sym_gear()))
simple("external_bdd_material_url.png", material() + badge(BLUE, sym_globe()))
simple("external_bdd_component_url.png", component() + badge(ORANGE, sym_globe()))

# The databases of other makers: one cylinder each, in its own colour with its initials.
BRANDS = (
    ("zorv", "Z", "#C0392B"), ("zorv_c", "ZC", "#962D22"), ("pendrix", "P", "#16A085"),
    ("dunmere", "D", "#2C3E50"), ("vantrel", "V", "#8E44AD"), ("gimi", "G", "#27AE60"),
    ("capmi", "C", "#2980B9"), ("progemi", "PG", "#D35400"), ("synermi", "S", "#D4920F"),
    ("pravia", "PR", "#6C7A7D"), ("aj_soft", "AJ", "#34495E"), ("acca", "AC", "#E74C3C"),
    ("ts", "TS", "#12A38A"), ("mxdb", "MX", "#3F51B5"),
)


def brand(initials, color):
    body = cylinder(4, 3, 24, 26, color, color)
    body += ellipse(16, 7, 12, 4, fill=PAPER, stroke=None) + ellipse(16, 7, 10.5, 2.8, fill=color)
    size = 12 if len(initials) == 1 else 10.5
    body += text(16, 23.5, initials, size, fill=PAPER,
                 family=CONDENSED if len(initials) > 1 else SANS,
                 bold=True, anchor="middle")
    return body


for key, initials, color in BRANDS:
    simple(f"external_bdd_{key}.png", brand(initials, color))
