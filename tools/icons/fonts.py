"""Advance widths of the system's DejaVu fonts, read from the TrueType tables, so that the
generator can wrap and fit the texts of the room pictures before rsvg-convert draws them."""

import struct
from functools import lru_cache

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# (family, bold) -> file; the family names are those written into the SVG text.
FONT_FILES = {
    ("DejaVu Sans", False): "DejaVuSans.ttf",
    ("DejaVu Sans", True): "DejaVuSans-Bold.ttf",
    ("DejaVu Sans Condensed", False): "DejaVuSansCondensed.ttf",
    ("DejaVu Sans Condensed", True): "DejaVuSansCondensed-Bold.ttf",
}


class FontMetrics:
    def __init__(self, path):
        with open(path, "rb") as handle:
            self.data = handle.read()
        self.tables = self._read_directory()
        self.units_per_em = struct.unpack_from(">H", self.data, self.tables["head"] + 18)[0]
        number_of_h_metrics = struct.unpack_from(">H", self.data, self.tables["hhea"] + 34)[0]
        hmtx = self.tables["hmtx"]
        self.advances = [struct.unpack_from(">H", self.data, hmtx + 4 * i)[0]
                         for i in range(number_of_h_metrics)]
        self.cmap = self._read_cmap()

    def _read_directory(self):
        count = struct.unpack_from(">H", self.data, 4)[0]
        tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            tables[tag.decode("latin-1")] = offset
        return tables

    def _read_cmap(self):
        base = self.tables["cmap"]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            if platform == 3 and encoding == 1:
                return self._read_format4(base + offset)
        raise ValueError("no Unicode BMP cmap")

    def _read_format4(self, at):
        seg_count = struct.unpack_from(">H", self.data, at + 6)[0] // 2
        ends_at = at + 14
        starts_at = ends_at + 2 * seg_count + 2
        deltas_at = starts_at + 2 * seg_count
        ranges_at = deltas_at + 2 * seg_count
        mapping = {}
        for s in range(seg_count):
            end = struct.unpack_from(">H", self.data, ends_at + 2 * s)[0]
            start = struct.unpack_from(">H", self.data, starts_at + 2 * s)[0]
            delta = struct.unpack_from(">h", self.data, deltas_at + 2 * s)[0]
            range_offset = struct.unpack_from(">H", self.data, ranges_at + 2 * s)[0]
            for code in range(start, min(end, 0xFFFE) + 1):
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    where = ranges_at + 2 * s + range_offset + 2 * (code - start)
                    glyph = struct.unpack_from(">H", self.data, where)[0]
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def advance(self, char):
        glyph = self.cmap.get(ord(char), 0)
        return self.advances[min(glyph, len(self.advances) - 1)]

    def width(self, text, size):
        return sum(self.advance(c) for c in text) * size / self.units_per_em


@lru_cache(maxsize=None)
def metrics(family, bold):
    return FontMetrics(FONT_DIR + FONT_FILES[(family, bold)])


def text_width(text, size, family="DejaVu Sans", bold=False):
    return metrics(family, bold).width(text, size)


def wrap(text, width, size, family="DejaVu Sans", bold=False):
    """Greedy word wrap into lines no wider than width (a single long word stays whole)."""
    lines, line = [], ""
    for word in text.split():
        candidate = word if not line else line + " " + word
        if line and text_width(candidate, size, family, bold) > width:
            lines.append(line)
            line = word
        else:
            line = candidate
    if line:
        lines.append(line)
    return lines
