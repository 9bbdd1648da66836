"""Small SVG building blocks shared by the icon, flag and room drawings."""

from xml.sax.saxutils import escape

# The palette of every icon: a dark ink for outlines and the program's blues, with a few
# signal colours.
INK = "#36424F"
BLUE = "#2F6DB5"
BLUE_DARK = "#1F4E85"
BLUE_LIGHT = "#BAD0E7"
BLUE_PALE = "#E8F0F8"
GREEN = "#2E9E5B"
GREEN_LIGHT = "#BFE5CD"
RED = "#D64541"
ORANGE = "#E8912D"
YELLOW = "#F2C230"
YELLOW_DARK = "#C9971A"
PURPLE = "#8557B0"
TEAL = "#1F9AA0"
GREY = "#8F8F91"
GREY_LIGHT = "#D5D9DE"
PAPER = "#FFFFFF"
BROWN = "#B0703C"

SANS = "DejaVu Sans"
CONDENSED = "DejaVu Sans Condensed"
SERIF = "DejaVu Serif"


def fmt(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def attrs(**kwargs):
    parts = []
    for key, value in kwargs.items():
        if value is None:
            continue
        parts.append(f'{key.rstrip("_").replace("_", "-")}="{fmt(value)}"')
    return " ".join(parts)


def document(width, height, body, view=None):
    view = view or (width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {view[0]} {view[1]}">\n{body}</svg>\n')


def rect(x, y, w, h, fill="none", stroke=None, sw=None, rx=None, **extra):
    look = attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw,
                 **extra)
    return f"<rect {look}/>\n"


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **extra):
    look = attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **extra)
    return f"<circle {look}/>\n"


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None):
    look = attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw)
    return f"<ellipse {look}/>\n"


def line(x1, y1, x2, y2, stroke=INK, sw=2, cap="round", **extra):
    look = attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap=cap,
                 **extra)
    return f"<line {look}/>\n"


def path(d, fill="none", stroke=None, sw=None, cap="round", join="round", **extra):
    caps = dict(stroke_linecap=cap, stroke_linejoin=join) if stroke else {}
    return f'<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, **caps, **extra)}/>\n'


def polygon(points, fill="none", stroke=None, sw=None, join="round"):
    text = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    joins = dict(stroke_linejoin=join) if stroke else {}
    return f'<polygon {attrs(points=text, fill=fill, stroke=stroke, stroke_width=sw, **joins)}/>\n'


def polyline(points, stroke=INK, sw=2, cap="round", join="round"):
    text = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    look = attrs(points=text, fill="none", stroke=stroke, stroke_width=sw,
                 stroke_linecap=cap, stroke_linejoin=join)
    return f"<polyline {look}/>\n"


def group(body, transform=None, opacity=None):
    return f'<g {attrs(transform=transform, opacity=opacity)}>\n{body}</g>\n'


def text(x, y, content, size, fill=INK, family=SANS, bold=False, anchor="start", italic=False):
    """Text for the PNG pictures only: rsvg-convert draws it with the system font. The SVG icons
    keep to shapes, so that they look the same wherever the program runs."""
    look = attrs(x=x, y=y, font_family=family, font_size=size, fill=fill, text_anchor=anchor,
                 font_weight="bold" if bold else None, font_style="italic" if italic else None)
    return f"<text {look}>{escape(content)}</text>\n"


def star_points(cx, cy, outer, inner, points=5, rotation=-90.0):
    import math
    result = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / points)
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result
