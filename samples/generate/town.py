#!/usr/bin/env python3
"""Makes samples/town/: Alderbrook, which does not exist."""
import json
import math
import random

from geojson import SAMPLES, edges, feature, plane_area, write
from picture import Picture, scaled

EPSG, EAST, NORTH = 32632, 500000, 5500000
WIDTH, HEIGHT, CELL = 1100, 800, 1

# The town is laid out on a square plan, in metres, which `bend` then turns and curves.
BLOCK_U, BLOCK_V, SETBACK, LOTS = 130, 90, 8, 5
STREETS = ["River Road", "Mill Street", "Market Street", "Chapel Street", "Orchard Street", "Hill Road"]
AVENUES = ["Willow Lane", "Birch Avenue", "Cedar Avenue", "Bridge Avenue", "Elm Avenue", "Maple Avenue", "Linden Lane"]
MAIN_ROADS = {"Market Street", "Bridge Avenue"}
RESIDENTIAL, COMMERCIAL, PUBLIC = 1, 2, 3
SHOPPING_BLOCKS = {(2, 1), (3, 1), (2, 2), (3, 2)}
PARKS = {(1, 3): "Alder Park", (4, 0): "Mill Green"}
SURNAMES = "Abbott Becker Costa Dubois Eriksen Fischer Garcia Haddad Ito Jansen Kowalski Lindqvist Moreau Novak Okafor".split()
PLACES = [("Town Hall", "CIV", 3, 2, 0), ("Library", "CIV", 2, 2, 3), ("Post Office", "CIV", 2, 1, 9),
          ("Fire Station", "CIV", 5, 1, 7), ("Alderbrook School", "EDU", 4, 3, 2), ("Kindergarten", "EDU", 0, 3, 1),
          ("Health Centre", "MED", 3, 1, 2), ("Pharmacy", "MED", 3, 1, 6), ("Baker's Corner", "SHP", 2, 2, 0),
          ("The Old Mill Inn", "SHP", 1, 0, 2)]
WEBSITES = {"Town Hall": "https://alderbrook.example/", "Library": "https://alderbrook.example/library",
            "Alderbrook School": "http://school.alderbrook.example/"}
WORKS = ["Extension", "Garage", "New roof", "Solar panels", "Loft conversion"]
STAGES = ["Structure", "Final inspection"]

ROOFS = [(164, 92, 70), (146, 78, 62), (112, 110, 112), (180, 116, 86), (92, 90, 96)]
CROPS = [(168, 158, 104), (112, 132, 72), (138, 116, 86), (128, 144, 84), (184, 170, 118), (96, 120, 68)]
GRASS, ASPHALT, PAVING, WATER, FOLIAGE = (102, 128, 72), (98, 98, 102), (168, 164, 154), (62, 92, 104), (56, 86, 50)

chance = random.Random(7)


def bend(u, v):
    return 185 + u - 0.12 * v + 9 * math.sin(v / 130), 170 + v + 0.1 * u + 14 * math.sin(u / 170)


def line(u0, v0, u1, v1):
    steps = max(1, round(math.hypot(u1 - u0, v1 - v0) / 30))
    return [bend(u0 + (u1 - u0) * i / steps, v0 + (v1 - v0) * i / steps) for i in range(steps + 1)]


def box(u0, v0, u1, v1):
    return [p for a, b in edges([(u0, v0), (u1, v0), (u1, v1), (u0, v1)]) for p in line(*a, *b)[:-1]]


def on_map(points):
    return [[round(EAST + x, 1), round(NORTH + y, 1)] for x, y in points]


def polygon(ring, **properties):
    return feature("Polygon", [on_map(ring + ring[:1])], **properties)


def road(name, path, block=None):
    """One block of a street. Odd numbers are on the left, seen along the line."""
    first = None if block is None else 100 * (block + 1)
    numbers = [first and first + offset for offset in (1, 2 * LOTS - 1, 2, 2 * LOTS)]
    return {"path": path, "NAME": name, "CLASS": 1 if name in MAIN_ROADS else 2,
            **dict(zip(("L_FROM", "L_TO", "R_FROM", "R_TO"), numbers))}


def roads():
    east, north = (len(AVENUES) - 1) * BLOCK_U, (len(STREETS) - 1) * BLOCK_V
    for j, name in enumerate(STREETS):
        for i in range(len(AVENUES) - 1):
            yield road(name, line(i * BLOCK_U, j * BLOCK_V, (i + 1) * BLOCK_U, j * BLOCK_V), i)
    for i, name in enumerate(AVENUES):
        for j in range(len(STREETS) - 1):
            yield road(name, line(i * BLOCK_U, j * BLOCK_V, i * BLOCK_U, (j + 1) * BLOCK_V), j)
    yield road("Market Street", line(-172, 2 * BLOCK_V, 0, 2 * BLOCK_V))
    yield road("Market Street", line(east, 2 * BLOCK_V, east + 148, 2 * BLOCK_V))
    yield road("Bridge Avenue", line(3 * BLOCK_U, -219, 3 * BLOCK_U, 0))
    yield road("Bridge Avenue", line(3 * BLOCK_U, north, 3 * BLOCK_U, north + 131))


def lots():
    """Each lot of a block fronts the street to its south (the first five) or to its north."""
    places = {(i, j, k): (name, kind) for name, kind, i, j, k in PLACES}
    width, depth = (BLOCK_U - 2 * SETBACK) / LOTS, BLOCK_V / 2 - SETBACK
    for i in range(len(AVENUES) - 1):
        for j in range(len(STREETS) - 1):
            for k in range(0 if (i, j) in PARKS else 2 * LOTS):
                side, column = divmod(k, LOTS)
                u, v = i * BLOCK_U + SETBACK + column * width, j * BLOCK_V + SETBACK + side * depth
                place = places.get((i, j, k))
                use = COMMERCIAL if (i, j) in SHOPPING_BLOCKS else RESIDENTIAL
                if place:
                    use = COMMERCIAL if place[1] == "SHP" else PUBLIC
                yield {"id": f"{i + 1}{j + 1}-{k + 1:02}", "plan": (u, v, u + width, v + depth), "north": side, "use": use,
                       "address": f"{100 * (i + 1) + 2 * column + 1 + side} {STREETS[j + side]}", "place": place}


def parcel(lot):
    ring = box(*lot["plan"])
    owner = "Town of Alderbrook" if lot["use"] == PUBLIC else f"{chance.choice('ABCDEHJKLMRST')}. {chance.choice(SURNAMES)}"
    sold = f"{chance.randint(1985, 2020)}-{chance.randint(1, 12):02}-{chance.randint(1, 28):02}"
    return polygon(ring, ADDRESS=lot["address"], PARCEL_ID=lot["id"], OWNER=owner, USE=lot["use"], ZONE=chance.randint(1, 2),
                   AREA_M2=round(plane_area(ring), 2), VALUE=chance.randint(180, 640) * 1000,
                   SOLD=None if lot["use"] == PUBLIC else sold)


def permits_and_inspections(all_lots):
    """Draws from a generator of its own, so that a change here leaves the photograph as it is."""
    dice, permits, inspections = random.Random(11), [], []
    for lot in all_lots:
        for work in dice.sample(WORKS, dice.randint(1, 2)):
            number, year = len(permits) + 1, dice.randint(1995, 2019)
            permits.append({"WORK": work, "NUMBER": number, "PARCEL_ID": lot["id"], "ISSUED": f"{year}-{dice.randint(1, 12):02}-15"})
            for month, stage in enumerate(STAGES[-dice.randint(1, 2):], 3):
                inspections.append({"STAGE": stage, "PERMIT": number, "HELD": f"{year + 1}-{month:02}-{dice.randint(1, 28):02}"})
    return permits, inspections


def write_rows(name, rows):
    lines = ",\n".join(json.dumps(row, separators=(",", ":")) for row in rows)
    (SAMPLES / name).write_text(f"[\n{lines}\n]\n", encoding="utf-8")


def park_plan(i, j):
    return i * BLOCK_U + SETBACK, j * BLOCK_V + SETBACK, (i + 1) * BLOCK_U - SETBACK, (j + 1) * BLOCK_V - SETBACK


def river_bank(offset):
    return [(x, 85 + 0.07 * x + 26 * math.sin(x / 120) + offset * (1 + 0.2 * math.sin(x / 70))) for x in range(0, WIDTH + 1, 20)]


def shadow(color):
    return scaled(color, 0.62)


def paint_tree(picture, x, y):
    radius, leaves = chance.uniform(2.5, 5), scaled(FOLIAGE, chance.choice((0.9, 1, 1.2)))
    picture.disc(x + 2, y + 2, radius, (44, 62, 40))
    picture.disc(x, y, radius, leaves)
    picture.disc(x - radius / 4, y - radius / 4, radius / 2, scaled(leaves, 1.22))


def paint_lot(picture, lot):
    u0, v0, u1, v1 = lot["plan"]
    house = lot["use"] == RESIDENTIAL
    picture.fill(box(*lot["plan"]), scaled(GRASS, chance.choice((0.88, 1, 1.12))) if house else scaled(PAVING, 0.88))
    front, inward = (v1, -1) if lot["north"] else (v0, 1)
    near = front + inward * (chance.uniform(4, 8) if house else 2)
    far = near + inward * (chance.uniform(9, 13) if house else chance.uniform(16, 26))
    left, right = (u0 + chance.uniform(2, 5), u1 - chance.uniform(5, 7)) if house else (u0 + 1, u1 - 2)
    roof = chance.choice(ROOFS)
    if house:
        picture.fill(box(u1 - 5, front, u1 - 2, far), PAVING)
    picture.fill([(x + 2, y + 2) for x, y in box(left, near, right, far)], shadow)
    picture.fill(box(left, near, right, far), scaled(roof, 0.82))
    picture.fill(box(left, min(near, far), right, (near + far) / 2), scaled(roof, 1.12))
    for _ in range(chance.randint(0, 3 if house else 1)):
        paint_tree(picture, *bend(chance.uniform(u0 + 3, u1 - 3), front + inward * chance.uniform(28, 35)))


def aerial(all_roads, all_lots, river):
    picture = Picture(WIDTH, HEIGHT, CELL, GRASS)
    for u in range(-260, 1040, BLOCK_U):
        for v in range(-360, 720, BLOCK_V):
            crop = chance.choice(CROPS)
            picture.fill(box(u + 1, v + 1, u + BLOCK_U - 1, v + BLOCK_V - 1), crop)
            for furrow in range(v + 4, v + BLOCK_V - 3, 6):
                picture.stroke(line(u + 3, furrow, u + BLOCK_U - 3, furrow), 2, scaled(crop, 0.94))
    picture.fill(box(-20, -60, (len(AVENUES) - 1) * BLOCK_U + 20, (len(STREETS) - 1) * BLOCK_V + 20), GRASS)
    picture.fill(river_bank(-36) + river_bank(64)[::-1], GRASS)
    picture.fill(river, WATER)
    for x, y in river_bank(-20) + river_bank(21):
        paint_tree(picture, x + chance.uniform(-8, 8), y + chance.uniform(-3, 3))
    for _ in range(1100):
        paint_tree(picture, *bend(chance.uniform(-130, 130), chance.uniform(475, 650)))
    for width, color in ((12, PAVING), (7, ASPHALT)):
        for entry in all_roads:
            picture.stroke(entry["path"], width + 3 * (entry["NAME"] in MAIN_ROADS), color)
    for lot in all_lots:
        paint_lot(picture, lot)
    for u0, v0, u1, v1 in (park_plan(*block) for block in PARKS):
        picture.stroke(line(u0, v0, u1, v1), 2.5, PAVING)
        picture.stroke(line(u0, v1, u1, v0), 2.5, PAVING)
        for _ in range(45):
            paint_tree(picture, *bend(chance.uniform(u0 + 4, u1 - 4), chance.uniform(v0 + 4, v1 - 4)))
    return picture


def main():
    all_roads, all_lots, river = list(roads()), list(lots()), river_bank(-11) + river_bank(11)[::-1]
    write("town/streets.geojson", [feature("LineString", on_map(r["path"]), **{k: v for k, v in r.items() if k != "path"})
                                   for r in all_roads], EPSG)
    write("town/parcels.geojson", map(parcel, all_lots), EPSG)
    permits, inspections = permits_and_inspections(all_lots)
    write_rows("town/permits.json", permits)
    write_rows("town/inspections.json", inspections)
    places = []
    for lot in (lot for lot in all_lots if lot["place"]):
        u0, v0, u1, v1 = lot["plan"]
        places.append(feature("Point", on_map([bend((u0 + u1) / 2, (v0 + v1) / 2)])[0], NAME=lot["place"][0],
                              KIND=lot["place"][1], ADDRESS=lot["address"], WEBSITE=WEBSITES.get(lot["place"][0])))
    write("town/places.geojson", places, EPSG)
    write("town/hydrants.geojson", [feature("Point", on_map([bend(i * BLOCK_U + 6, j * BLOCK_V + 6)])[0],
                                            TAG=f"H-{i + 1}{j + 1}", FLOW=chance.randint(8, 19) * 100)
                                    for i in range(len(AVENUES)) for j in range(len(STREETS))], EPSG)
    write("town/parks.geojson", [polygon(box(*park_plan(*block)), NAME=name, RULES="town\\documents\\park-rules.txt")
                                 for block, name in PARKS.items()], EPSG)
    write("town/river.geojson", [polygon(river, NAME="Alder Brook")], EPSG)
    photograph = aerial(all_roads, all_lots, river)
    (SAMPLES / "town/aerial.png").write_bytes(photograph.png())
    for name, (i, j) in zip(("market-street", "park-1", "park-2"), ((3, 2), *PARKS)):
        view = photograph.around(*bend((i + 0.5) * BLOCK_U, (j + 0.5) * BLOCK_V), 200, 150)
        (SAMPLES / f"town/documents/{name}.png").write_bytes(view.png())


if __name__ == "__main__":
    main()
