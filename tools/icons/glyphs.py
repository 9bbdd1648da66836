"""Glyphs of the 32 x 32 icons: base pictures and the round badges laid over their lower right
corner. Every function returns SVG markup in the 32-unit box."""

import math

from svg import (BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_PALE, GREEN, GREY, GREY_LIGHT, INK, ORANGE,
                 PAPER, TEAL, YELLOW, YELLOW_DARK, circle, ellipse, fmt, group, line, path,
                 polygon, polyline, rect, star_points)


# --- helpers ---------------------------------------------------------------------------------

def arc_point(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc_arrow(cx, cy, r, start, end, color, sw=3.0, head=4.5):
    """An arc from angle start to angle end (degrees, clockwise on screen) ending in a head."""
    x1, y1 = arc_point(cx, cy, r, start)
    x2, y2 = arc_point(cx, cy, r, end)
    sweep = 1 if end > start else 0
    large = 1 if abs(end - start) > 180 else 0
    body = path(f"M{fmt(x1)} {fmt(y1)} A{fmt(r)} {fmt(r)} 0 {large} {sweep} {fmt(x2)} {fmt(y2)}",
                stroke=color, sw=sw)
    # Tangent at the end, in the direction of travel.
    a = math.radians(end)
    direction = 1 if sweep else -1
    tx, ty = -math.sin(a) * direction, math.cos(a) * direction
    nx, ny = math.cos(a), math.sin(a)
    tip = (x2 + tx * head, y2 + ty * head)
    left = (x2 + nx * head, y2 + ny * head)
    right = (x2 - nx * head, y2 - ny * head)
    return body + polygon([tip, left, right], fill=color)


def gear(cx, cy, outer, inner, teeth, hole, fill, hole_fill=PAPER):
    points = []
    for i in range(teeth * 4):
        angle = 360.0 * i / (teeth * 4) - 90 + 360.0 / (teeth * 8)
        radius = outer if i % 4 in (1, 2) else inner
        points.append(arc_point(cx, cy, radius, angle))
    return polygon(points, fill=fill) + circle(cx, cy, hole, fill=hole_fill)


def page(x, y, w, h, fold=5, fill=PAPER, stroke=INK, lines=0, line_color=GREY):
    d = (f"M{fmt(x)} {fmt(y)} H{fmt(x + w - fold)} L{fmt(x + w)} {fmt(y + fold)} "
         f"V{fmt(y + h)} H{fmt(x)} Z")
    body = path(d, fill=fill, stroke=stroke, sw=1.5)
    body += path(f"M{fmt(x + w - fold)} {fmt(y)} V{fmt(y + fold)} H{fmt(x + w)}", stroke=stroke,
                 sw=1.2)
    for i in range(lines):
        ly = y + fold + 3 + i * 4
        if ly > y + h - 2:
            break
        body += line(x + 3, ly, x + w - 3 - (3 if i % 2 else 0), ly, stroke=line_color, sw=1.6)
    return body


def cylinder(x, y, w, h, fill, dark, stroke=None):
    ry = w / 6.0
    body = path(f"M{fmt(x)} {fmt(y + ry)} V{fmt(y + h - ry)} "
                f"A{fmt(w / 2)} {fmt(ry)} 0 0 0 {fmt(x + w)} {fmt(y + h - ry)} V{fmt(y + ry)} Z",
                fill=fill, stroke=stroke, sw=1.2 if stroke else None)
    body += ellipse(x + w / 2, y + ry, w / 2, ry, fill=dark)
    return body


# --- base glyphs -----------------------------------------------------------------------------

def folder():
    back = path("M3 7.5 A1.5 1.5 0 0 1 4.5 6 H12 L15 9 H27.5 A1.5 1.5 0 0 1 29 10.5 V25.5 "
                "A1.5 1.5 0 0 1 27.5 27 H4.5 A1.5 1.5 0 0 1 3 25.5 Z", fill=YELLOW_DARK)
    front = path("M3 12.5 H29 V25.5 A1.5 1.5 0 0 1 27.5 27 H4.5 A1.5 1.5 0 0 1 3 25.5 Z",
                 fill=YELLOW)
    return back + front


def open_folder():
    back = path("M3 7.5 A1.5 1.5 0 0 1 4.5 6 H12 L15 9 H25.5 A1.5 1.5 0 0 1 27 10.5 V25 "
                "H4.5 A1.5 1.5 0 0 1 3 23.5 Z", fill=YELLOW_DARK)
    front = polygon([(7.5, 13), (31, 13), (26.5, 27), (3, 27)], fill=YELLOW)
    return back + front


def material():
    body = rect(3.5, 6, 25, 20, fill=ORANGE, rx=2)
    for y in (12.67, 19.33):
        body += line(3.5, y, 28.5, y, stroke=PAPER, sw=1.4, cap="butt")
    for x, y0, y1 in ((12, 6, 12.67), (21, 6, 12.67), (8, 12.67, 19.33), (16.5, 12.67, 19.33),
                      (25, 12.67, 19.33), (12, 19.33, 26), (21, 19.33, 26)):
        body += line(x, y0, x, y1, stroke=PAPER, sw=1.4, cap="butt")
    return body


def cube(cx=16, top=3.5, size=12.5, depth=13):
    """An isometric cube whose top corner is at (cx, top)."""
    half = size * 0.5
    a = (cx, top)
    b = (cx + size, top + half)
    c = (cx, top + size)
    d = (cx - size, top + half)
    return (polygon([a, b, c, d], fill=BLUE_LIGHT)
            + polygon([d, c, (c[0], c[1] + depth), (d[0], d[1] + depth)], fill=BLUE)
            + polygon([c, b, (b[0], b[1] + depth), (c[0], c[1] + depth)], fill=BLUE_DARK))


def component():
    return cube()


def link():
    links = (rect(1.5, 12.5, 17, 7, rx=3.5, stroke=TEAL, sw=2.8)
             + rect(13.5, 12.5, 17, 7, rx=3.5, stroke=TEAL, sw=2.8))
    return group(links, transform="rotate(-45 16 16)")


def attribute(fill=GREEN):
    tag = polygon([(3.5, 8), (18, 8), (28.5, 16), (18, 24), (3.5, 24)], fill=fill, stroke=fill,
                  sw=2)
    return tag + circle(9, 16, 2.3, fill=PAPER)


def tree():
    body = line(8, 10, 8, 24, stroke=INK, sw=1.6)
    body += line(8, 16, 14, 16, stroke=INK, sw=1.6) + line(8, 24, 14, 24, stroke=INK, sw=1.6)
    body += rect(3, 3, 10, 7, fill=BLUE, rx=1.5)
    body += rect(14, 13, 15, 6, fill=BLUE_LIGHT, stroke=BLUE, sw=1.2, rx=1.5)
    body += rect(14, 21, 15, 6, fill=BLUE_LIGHT, stroke=BLUE, sw=1.2, rx=1.5)
    return body


def floppy():
    body = path("M4 6 A2 2 0 0 1 6 4 H23 L28 9 V26 A2 2 0 0 1 26 28 H6 A2 2 0 0 1 4 26 Z",
                fill=BLUE)
    body += rect(9, 4, 12, 8, fill=BLUE_LIGHT) + rect(16, 5.5, 3, 5, fill=BLUE_DARK)
    body += rect(8, 16, 16, 12, fill=PAPER)
    body += line(11, 20, 21, 20, stroke=GREY_LIGHT, sw=1.4) + line(11, 24, 21, 24,
                                                                   stroke=GREY_LIGHT, sw=1.4)
    return body


def book():
    body = rect(6, 3, 21, 26, fill=BLUE, rx=2)
    body += rect(6, 3, 4.5, 26, fill=BLUE_DARK, rx=1.5)
    body += rect(13.5, 8, 4, 3, fill=PAPER) + rect(17, 14, 6, 2.4, fill=PAPER)
    body += rect(17, 19, 6, 2.4, fill=PAPER)
    body += path("M15.5 11 V20.2 H17 M15.5 15.2 H17", stroke=PAPER, sw=1.2)
    return body


def magnifier(cx=13, cy=13, r=8, handle=28):
    body = line(cx + r * 0.7, cy + r * 0.7, handle, handle, stroke=INK, sw=4.5)
    body += circle(cx, cy, r, fill=BLUE_PALE, stroke=INK, sw=2.8)
    return body


def formula():
    body = path("M19 5.5 C16 4.2 13.6 5.8 13.1 8.8 L10.3 24.5 C9.8 27.6 7.8 28.3 5.5 27.4",
                stroke=BLUE_DARK, sw=2.7)
    body += line(9.5, 12.5, 17.5, 12.5, stroke=BLUE_DARK, sw=2.4)
    body += line(17, 15.5, 26, 25.5, stroke=ORANGE, sw=2.7) + line(26, 15.5, 17, 25.5,
                                                                   stroke=ORANGE, sw=2.7)
    return body


def star(cx=16, cy=16, outer=13, inner=5.6, fill=YELLOW, stroke=YELLOW_DARK):
    return polygon(star_points(cx, cy, outer, inner), fill=fill, stroke=stroke, sw=1.2)


def model():
    """A sheet listing attributes: the attribute models."""
    body = rect(5, 3, 22, 26, fill=PAPER, stroke=INK, sw=1.5, rx=1.5)
    for y in (8, 15, 22):
        body += polygon([(8, y - 2), (12, y - 2), (14, y), (12, y + 2), (8, y + 2)], fill=GREEN)
        body += line(16, y, 24, y, stroke=GREY, sw=1.6)
    return body


def room_section(highlight=None, extra=False):
    """A room cut open: ceiling, walls, baseboards and floor, one part drawn in orange."""
    def part(name):
        return ORANGE if name == highlight else "#AEB5BD"

    body = rect(3, 4, 26, 24, fill=BLUE_PALE)
    body += rect(3, 4, 26, 4, fill=part("ceiling"))
    body += rect(3, 24, 26, 4, fill=part("floor"))
    body += rect(3, 8, 4, 16, fill=part("wall")) + rect(25, 8, 4, 16, fill=part("wall"))
    body += rect(7, 20.5, 2.5, 3.5, fill=part("baseboard")) + rect(22.5, 20.5, 2.5, 3.5,
                                                                   fill=part("baseboard"))
    if extra:
        body += rect(11, 12, 10, 12, fill=ORANGE, rx=1) + line(11, 16.5, 21, 16.5, stroke=PAPER,
                                                               sw=1.2)
    return body


def arrow_up(color=BLUE):
    return polygon([(16, 3.5), (27.5, 16), (20, 16), (20, 28.5), (12, 28.5), (12, 16), (4.5, 16)],
                   fill=color)


def arrow_down(color=BLUE):
    return group(arrow_up(color), transform="rotate(180 16 16)")


def plus_shape(color):
    return rect(13, 5, 6, 22, fill=color, rx=1.5) + rect(5, 13, 22, 6, fill=color, rx=1.5)


def chevron(points):
    return polyline(points, stroke=INK, sw=3.5)


def table(rows=3, right_color=BLUE, right_lines=True):
    body = rect(3, 5, 26, 22, fill=PAPER, stroke=INK, sw=1.5, rx=1.5)
    body += rect(3, 5, 26, 5, fill=BLUE_LIGHT, stroke=INK, sw=1.5, rx=1.5)
    body += line(13, 10, 13, 27, stroke=INK, sw=1.2)
    for i in range(rows):
        y = 14 + i * 5
        body += line(6, y, 10, y, stroke=GREY, sw=1.6)
        if right_lines:
            body += line(16, y, 26 - 3 * (i % 2), y, stroke=right_color, sw=1.8)
    return body


def cylinder_glyph(fill=BLUE, dark=BLUE_DARK):
    return cylinder(6, 4, 20, 24, fill, dark)


def house_roof(color=PAPER):
    return polyline([(6, 16), (16, 7), (26, 16)], stroke=color, sw=3)


# --- badges ----------------------------------------------------------------------------------

def badge(color, symbol):
    """A round badge in the lower right corner; symbol is drawn around (0, 0) in a radius of 4."""
    return (circle(24, 24, 7.4, fill=color, stroke=PAPER, sw=1.5)
            + group(symbol, transform="translate(24 24)"))


def sym_plus():
    return line(-4, 0, 4, 0, stroke=PAPER, sw=2.2) + line(0, -4, 0, 4, stroke=PAPER, sw=2.2)


def sym_cross():
    return line(-3, -3, 3, 3, stroke=PAPER, sw=2.2) + line(3, -3, -3, 3, stroke=PAPER, sw=2.2)


def sym_check():
    return polyline([(-3.8, 0.2), (-1.2, 2.8), (3.8, -2.6)], stroke=PAPER, sw=2.2)


def sym_eye():
    return (path("M-4.6 0 Q0 -5 4.6 0 Q0 5 -4.6 0 Z", fill=PAPER)
            + circle(0, 0, 1.6, fill=INK))


def sym_star():
    return polygon(star_points(0, 0, 4.6, 2.0), fill=PAPER)


def sym_pencil():
    return group(rect(-4.5, -1.4, 7, 2.8, fill=PAPER) + polygon([(2.5, -1.4), (5, 0), (2.5,
            1.4)], fill=PAPER),
                 transform="rotate(-45)")


def sym_floppy():
    return (rect(-4, -4, 8, 8, fill=PAPER, rx=1) + rect(-2.2, -4, 4.4, 2.6, fill=BLUE)
            + rect(-2.6, 0.6, 5.2, 3.4, fill=BLUE_LIGHT))


def sym_folder():
    return path("M-4.5 -3 H-1 L0 -2 H4.5 V3.5 H-4.5 Z", fill=PAPER)


def sym_refresh():
    return arc_arrow(0, 0, 3.4, -60, 200, PAPER, sw=1.8, head=2.4)


def sym_swap():
    return (polyline([(-4, -1.5), (3, -1.5)], stroke=PAPER, sw=1.6) + polygon([(4.5, -1.5), (2,
            -4), (2, 1)], fill=PAPER)
            + polyline([(4, 1.8), (-3, 1.8)], stroke=PAPER, sw=1.6) + polygon([(-4.5, 1.8), (-2,
                    -0.7), (-2, 4.3)], fill=PAPER))


def sym_exclamation():
    return rect(-1.2, -4.5, 2.4, 6, fill=PAPER, rx=1) + circle(0, 3.4, 1.3, fill=PAPER)


def sym_pin():
    return (path("M0 4.8 L-3.2 0 A3.4 3.4 0 1 1 3.2 0 Z", fill=PAPER) + circle(0, -1.6, 1.3,
                                                                               fill=ORANGE))


def sym_bolt():
    return polygon([(1, -5), (-3.2, 0.8), (-0.4, 0.8), (-1.2, 5), (3.2, -0.8), (0.4, -0.8)],
                   fill=PAPER)


def sym_gear():
    return gear(0, 0, 4.6, 3.2, 7, 1.4, PAPER, hole_fill=GREY)


def sym_cube():
    return group(cube(cx=16, top=2, size=14, depth=14),
                 transform="translate(-4.6 -4.6) scale(0.29)")


def sym_hammer():
    return group(rect(-0.9, -2, 1.8, 7, fill=PAPER) + rect(-4, -4.5, 8, 3, fill=PAPER, rx=0.8),
                 transform="rotate(35)")


def sym_roller():
    return (rect(-4.5, -4.5, 7, 3.2, fill=PAPER, rx=1) + polyline([(2.5, -3), (4.3, -3), (4.3,
            0), (0, 0.5), (0, 2)],
                                                                     stroke=PAPER, sw=1.2)
            + rect(-0.9, 1.5, 1.8, 3.5, fill=PAPER))


def sym_globe():
    return (circle(0, 0, 4.4, stroke=PAPER, sw=1.2) + ellipse(0, 0, 1.9, 4.4, stroke=PAPER, sw=1.1)
            + line(-4.4, 0, 4.4, 0, stroke=PAPER, sw=1.1))


def sym_book():
    return rect(-3.8, -4.5, 7.6, 9, fill=PAPER, rx=1) + rect(-3.8, -4.5, 2, 9, fill=BLUE_LIGHT,
                                                             rx=0.8)


def sym_minus():
    return line(-4, 0, 4, 0, stroke=PAPER, sw=2.4)
