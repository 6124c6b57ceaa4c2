"""Writes GeoJSON with one feature to a line, so that a change shows in a diff."""
import json
from pathlib import Path

SAMPLES = Path(__file__).resolve().parent.parent


def feature(kind, coordinates, **properties):
    return {"type": "Feature", "properties": properties, "geometry": {"type": kind, "coordinates": coordinates}}


def write(name, features, epsg=None):
    crs = f'"crs":{{"type":"name","properties":{{"name":"EPSG:{epsg}"}}}},' if epsg else ""
    lines = ",\n".join(json.dumps(f, ensure_ascii=False, separators=(",", ":")) for f in features)
    (SAMPLES / name).write_text(f'{{"type":"FeatureCollection",{crs}"features":[\n{lines}\n]}}\n', encoding="utf-8")


def edges(ring):
    return zip(ring, ring[1:] + ring[:1])


def plane_area(ring):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in edges(ring))) / 2
