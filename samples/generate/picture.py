"""Just enough painting for an aerial photograph, and a PNG writer."""
import math
import random
import struct
import zlib

from geojson import edges


class Picture:
    """Positions are metres east and north of the lower left corner."""

    def __init__(self, width, height, cell, color):
        self.columns, self.rows, self.cell = round(width / cell), round(height / cell), cell
        self.pixels = [[color] * self.columns for _ in range(self.rows)]

    def fill(self, ring, paint):
        """`paint` is a colour, or a function that makes one of the colour underneath."""
        ring = [(x / self.cell, y / self.cell) for x, y in ring]
        heights = [y for _, y in ring]
        for row in range(max(0, int(min(heights))), min(self.rows, int(max(heights)) + 1)):
            y, line = row + 0.5, self.pixels[row]
            cuts = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in edges(ring) if (y0 < y) != (y1 < y))
            for left, right in zip(cuts[::2], cuts[1::2]):
                for column in range(max(0, round(left)), min(self.columns, round(right))):
                    line[column] = paint(line[column]) if callable(paint) else paint

    def disc(self, x, y, radius, paint):
        self.fill([(x + radius * math.cos(i * math.tau / 12), y + radius * math.sin(i * math.tau / 12)) for i in range(12)], paint)

    def stroke(self, path, width, paint):
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            share = width / 2 / math.hypot(x1 - x0, y1 - y0)
            dx, dy = (y0 - y1) * share, (x1 - x0) * share
            self.fill([(x0 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1 - dx, y1 - dy), (x0 - dx, y0 - dy)], paint)
            self.disc(x1, y1, width / 2, paint)

    def around(self, x, y, width, height):
        """A copy of the part with that centre and size."""
        part = Picture(width, height, self.cell, None)
        left, bottom = round((x - width / 2) / self.cell), round((y - height / 2) / self.cell)
        part.pixels = [line[left:left + part.columns] for line in self.pixels[bottom:bottom + part.rows]]
        return part

    def png(self):
        """With mottling and grain, in 256 colours to keep the file small."""
        chance = random.Random(1)
        counts, rows = {}, []
        for y, line in enumerate(reversed(self.pixels)):
            row = []
            for x, color in enumerate(line):
                mottle = math.sin(x / 23 + 2 * math.sin(y / 31)) + math.sin(y / 13 + 2 * math.sin(x / 47))
                light = 4 * round(0.5 * mottle + chance.gauss(0, 0.45))
                row.append(tuple(max(0, min(255, (channel + light) // 4 * 4)) for channel in color))
                counts[row[-1]] = counts.get(row[-1], 0) + 1
            rows.append(row)

        palette = []
        for color in sorted(counts, key=counts.get, reverse=True):
            if len(palette) < 256 and all(math.dist(color, held) > 6.5 for held in palette):
                palette.append(color)
        nearest = {color: min(range(len(palette)), key=lambda i: math.dist(color, palette[i])) for color in counts}

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.columns, self.rows, 8, 3, 0, 0, 0))
                + chunk(b"PLTE", bytes(channel for color in palette for channel in color))
                + chunk(b"IDAT", zlib.compress(b"".join(bytes([0] + [nearest[c] for c in row]) for row in rows), 9))
                + chunk(b"IEND", b""))


def scaled(color, factor):
    return tuple(min(255, round(channel * factor)) for channel in color)
