"""Language flags, 48 x 32: simple geometric drawings named by the upper-case flag code."""

from svg import circle, group, path, polygon, rect, star_points

WIDTH, HEIGHT = 48, 32
WHITE = "#FFFFFF"


def horizontal(*colors):
    step = HEIGHT / len(colors)
    return "".join(rect(0, i * step, WIDTH, step + 0.2, fill=c) for i, c in enumerate(colors))


def vertical(*colors):
    step = WIDTH / len(colors)
    return "".join(rect(i * step, 0, step + 0.2, HEIGHT, fill=c) for i, c in enumerate(colors))


def union_jack(width=WIDTH, height=HEIGHT):
    blue, red = "#012169", "#C8102E"
    body = rect(0, 0, width, height, fill=blue)
    for x1, y1, x2, y2 in ((0, 0, width, height), (width, 0, 0, height)):
        body += path(f"M{x1} {y1} L{x2} {y2}", stroke=WHITE, sw=height * 0.2, cap="butt")
        body += path(f"M{x1} {y1} L{x2} {y2}", stroke=red, sw=height * 0.067, cap="butt")
    body += rect(0, height * 0.333, width, height * 0.333, fill=WHITE)
    body += rect(width / 2 - height / 6, 0, height / 3, height, fill=WHITE)
    body += rect(0, height * 0.4, width, height * 0.2, fill=red)
    body += rect(width / 2 - height / 10, 0, height / 5, height, fill=red)
    return body


def star(cx, cy, outer, points=7, fill=WHITE):
    return polygon(star_points(cx, cy, outer, outer * 0.45, points), fill=fill)


def australia():
    body = rect(0, 0, WIDTH, HEIGHT, fill="#012169")
    body += union_jack(24, 16)
    body += star(12, 24.5, 4.6)
    for cx, cy in ((36, 7), (30, 15), (42, 13.5), (36, 26.5)):
        body += star(cx, cy, 2.8)
    body += star(39, 18.5, 1.6, points=5)
    return body


def canada():
    red = "#D52B1E"
    body = rect(0, 0, WIDTH, HEIGHT, fill=WHITE) + rect(0, 0, 12, HEIGHT, fill=red)
    body += rect(36, 0, 12, HEIGHT, fill=red)
    half = [(0, -1), (0.17, -0.66), (0.36, -0.76), (0.29, -0.26), (0.56, -0.53), (0.63, -0.38),
            (0.92, -0.44), (0.8, -0.12), (0.96, -0.02), (0.55, 0.3), (0.61, 0.47), (0.07, 0.4),
            (0.07, 0.9)]
    mirrored = [(-x, y) for x, y in reversed(half[1:])]
    leaf = [(24 + x * 10.5, 15.5 + y * 10.5) for x, y in half + mirrored]
    return body + polygon(leaf, fill=red)


def switzerland():
    return (rect(0, 0, WIDTH, HEIGHT, fill="#DA291C") + rect(21, 6, 6, 20, fill=WHITE)
            + rect(14, 13, 20, 6, fill=WHITE))


def czech():
    return (horizontal(WHITE, "#D7141A") + polygon([(0, 0), (24, 16), (0, 32)], fill="#11457E"))


def croatia():
    red, blue = "#FF0000", "#171796"
    body = horizontal(red, WHITE, blue)
    for row in range(6):
        for col in range(5):
            fill = red if (row + col) % 2 == 0 else WHITE
            body += rect(19 + col * 2, 8 + row * 2, 2, 2, fill=fill)
    return body + rect(19, 8, 10, 12, stroke=red, sw=0.8, rx=0.5)


def slovakia():
    body = horizontal(WHITE, "#0B4EA2", "#EE1C25")
    body += path("M10 6.5 H22.5 V17 Q22.5 24 16.25 27 Q10 24 10 17 Z", fill="#EE1C25",
                 stroke=WHITE, sw=1.2)
    body += rect(15.45, 9.5, 1.6, 12, fill=WHITE) + rect(13, 12, 6.5, 1.5, fill=WHITE)
    body += rect(12, 15.5, 8.5, 1.5, fill=WHITE)
    body += path("M11 21.5 Q13.5 18.8 16.25 20.8 Q19 18.8 21.5 21.5 Q19.5 25 16.25 26.3 "
                 "Q13 25 11 21.5 Z", fill="#0B4EA2")
    return body


def slovenia():
    body = horizontal(WHITE, "#005DA4", "#ED1C24")
    body += path("M8 4.5 H17.5 V11 Q17.5 15.5 12.75 17.5 Q8 15.5 8 11 Z", fill="#005DA4",
                 stroke="#ED1C24", sw=0.9)
    body += polygon([(9, 13.2), (11, 10.2), (12.75, 7.6), (14.5, 10.2), (16.5, 13.2)], fill=WHITE)
    for cx in (10.5, 12.75, 15):
        body += circle(cx, 6.4 if cx != 12.75 else 5.9, 0.75, fill="#FFDD00")
    return body


FLAGS = {
    "AU.png": australia,
    "CA.png": canada,
    "CH.png": switzerland,
    "CS.png": czech,
    "DE.png": lambda: horizontal("#000000", "#DD0000", "#FFCE00"),
    "EN.png": union_jack,
    "ES.png": lambda: horizontal("#AA151B", "#F1BF00", "#F1BF00", "#AA151B"),
    "FR.png": lambda: vertical("#0055A4", WHITE, "#EF4135"),
    "HR.png": croatia,
    "IT.png": lambda: vertical("#009246", WHITE, "#CE2B37"),
    "RO.png": lambda: vertical("#002B7F", "#FCD116", "#CE1126"),
    "RU.png": lambda: horizontal(WHITE, "#0039A6", "#D52B1E"),
    "SK.png": slovakia,
    "SL.png": slovenia,
}


def flag(name):
    def draw():
        frame = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, stroke="#000000", sw=1, stroke_opacity=0.25)
        return group(FLAGS[name]()) + frame
    return draw
