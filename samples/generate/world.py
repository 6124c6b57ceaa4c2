#!/usr/bin/env python3
"""Makes samples/world/ from world-atlas's countries-110m.json, whose path is the argument, and from tzdata."""
import json
import math
import re
import sys
from pathlib import Path

from geojson import edges, feature, plane_area, write

ZONEINFO = Path("/usr/share/zoneinfo")
EARTH_RADIUS_KM = 6371.007


def decode_arcs(topology):
    (scale_x, scale_y), (left, bottom) = topology["transform"]["scale"], topology["transform"]["translate"]
    for deltas in topology["arcs"]:
        x = y = 0
        arc = []
        for dx, dy in deltas:
            x, y = x + dx, y + dy
            arc.append((x * scale_x + left, y * scale_y + bottom))
        yield arc


def unwrapped_ring(indexes, arcs):
    """The ring without jumps at the antimeridian, so that its longitudes may pass 180."""
    ring = []
    for index in indexes:
        for x, y in arcs[index] if index >= 0 else reversed(arcs[~index]):
            ring.append((x + 360 * round((ring[-1][0] - x) / 360) if ring else x, y))
    if abs(ring[-1][0] - ring[0][0]) > 180:  # it goes around the South Pole
        ring += [(ring[-1][0], -90), (ring[0][0], -90)]
    return ring


def clip(ring, side):
    """The part of the ring on the inner side of the meridian at 180 times `side`."""
    limit, kept = 180 * side, []
    for (x0, y0), (x1, y1) in edges(ring):
        if x0 * side <= 180:
            kept.append((x0, y0))
        if (x0 - limit) * (x1 - limit) < 0:
            kept.append((limit, y0 + (y1 - y0) * (limit - x0) / (x1 - x0)))
    return kept


def cut_at_antimeridian(rings):
    for shift in (-360, 0, 360):
        pieces = []
        for ring in rings:
            clipped = [[round(x, 3), round(y, 3)] for x, y in clip(clip([(x + shift, y) for x, y in ring], 1), -1)]
            piece = [a for a, b in edges(clipped) if a != b]
            if plane_area(piece) > 1e-4:
                pieces.append((piece + piece[:1])[::-1])  # RFC 7946 winds the other way
        if pieces:
            yield pieces


def area_km2(polygon):
    outer, *holes = (plane_area([(math.radians(x), math.sin(math.radians(y))) for x, y in ring]) for ring in polygon)
    return (outer - sum(holes)) * EARTH_RADIUS_KM**2


def countries(topology):
    arcs = list(decode_arcs(topology))
    for country in sorted(topology["objects"]["countries"]["geometries"], key=lambda c: c["properties"]["name"]):
        sources = country["arcs"] if country["type"] == "MultiPolygon" else [country["arcs"]]
        polygons = [p for source in sources for p in cut_at_antimeridian([unwrapped_ring(r, arcs) for r in source])]
        yield feature("MultiPolygon", polygons, NAME=country["properties"]["name"], ISO_N3=country.get("id"),
                      AREA_KM2=int(round(sum(map(area_km2, polygons)), -2)))


def table(name):
    lines = (ZONEINFO / name).read_text(encoding="utf-8").splitlines()
    return [line.split("\t") for line in lines if not line.startswith("#")]


def degrees(text, digits):
    """Reads a sign, degrees, minutes and perhaps seconds, written without separators."""
    value = int(text[1:1 + digits]) + int(text[1 + digits:3 + digits]) / 60 + int(text[3 + digits:] or 0) / 3600
    return round(-value if text[0] == "-" else value, 4)


def cities():
    names = dict(table("iso3166.tab"))
    for codes, position, zone, *_ in table("zone1970.tab"):
        latitude, longitude = re.findall(r"[+-]\d+", position)
        yield feature("Point", [degrees(longitude, 3), degrees(latitude, 2)],
                      NAME=zone.split("/")[-1].replace("_", " "), COUNTRY=names[codes[:2]], TIME_ZONE=zone)


def meridian(x):
    return [[x, y] for y in range(-90, 91, 10)]


def parallel(y):
    return [[x, y] for x in range(-180, 181, 10)]


def graticule():
    for x in range(-150, 151, 30):
        yield feature("LineString", meridian(x), NAME=f"{abs(x)}° {'E' if x > 0 else 'W'}" if x else "Prime meridian")
    for y in range(-60, 61, 30):
        yield feature("LineString", parallel(y), NAME=f"{abs(y)}° {'N' if y > 0 else 'S'}" if y else "Equator")


if __name__ == "__main__":
    write("world/countries.geojson", countries(json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))))
    write("world/cities.geojson", cities())
    write("world/graticule.geojson", graticule())
    outline = parallel(-90) + meridian(180)[1:] + parallel(90)[-2::-1] + meridian(-180)[-2::-1]
    write("world/ocean.geojson", [feature("Polygon", [outline], NAME="Ocean")])
