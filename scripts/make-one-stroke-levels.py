#!/usr/bin/env python3
"""Writes the one-stroke puzzle's level packs (minigames/tap_timing/one_stroke/data/Data/OneLine/).

Each level is "cols,rows,id,id,..." where id = c + cols * r (row 0 on top): the drawing path from its first
cell; unlisted cells are walls. Paths are random self-avoiding walks (fewest-exits-first, random ties) kept
when they cover enough of the board; the seed is fixed so a rerun writes the same files. No two levels of a
pack are the same puzzle (the same board, open cells and start cell).
"""
import os
import random

PACKS = [
    ("Beginner", [(3, 3), (3, 4), (4, 4), (4, 5)], 1.0, 0.85),
    ("Medium", [(5, 5), (5, 6), (6, 6), (6, 7)], 0.95, 0.85),
    ("Expert", [(6, 8), (7, 8), (7, 9), (7, 10)], 0.93, 0.85),
    ("Master", [(8, 8), (8, 9), (8, 10), (8, 10)], 0.92, 0.85),
]
LEVELS_PER_SIZE = 8  # 32 levels a pack


def neighbours(cols, rows, cell):
    c, r = cell % cols, cell // cols
    out = []
    if c > 0:
        out.append(cell - 1)
    if c < cols - 1:
        out.append(cell + 1)
    if r > 0:
        out.append(cell - cols)
    if r < rows - 1:
        out.append(cell + cols)
    return out


def walk(rng, cols, rows):
    start = rng.randrange(cols * rows)
    path, seen = [start], {start}
    while True:
        options = [n for n in neighbours(cols, rows, path[-1]) if n not in seen]
        if not options:
            return path
        rng.shuffle(options)
        options.sort(key=lambda n: sum(1 for m in neighbours(cols, rows, n) if m not in seen))
        path.append(options[0])
        seen.add(options[0])


def puzzle(cols, rows, path):
    """What the player sees of a level: the board, its open cells and the start cell."""
    return (cols, rows, path[0], frozenset(path))


def level(rng, cols, rows, best_cover, min_cover, seen):
    total = cols * rows
    best = None
    for attempt in range(4000):
        path = walk(rng, cols, rows)
        if puzzle(cols, rows, path) in seen:
            continue
        if best is None or len(path) > len(best):
            best = path
        if len(path) >= best_cover * total and (len(path) < total or attempt > 50 or total <= 12):
            return path
    assert best is not None and len(best) >= min_cover * total, (cols, rows, best)
    return best


def main():
    rng = random.Random(20261228)
    root = os.path.join(os.path.dirname(__file__), "..", "minigames", "tap_timing", "one_stroke", "data",
                        "Data", "OneLine")
    for name, sizes, best_cover, min_cover in PACKS:
        folder = os.path.join(root, name)
        os.makedirs(folder, exist_ok=True)
        n = 0
        seen = set()
        for cols, rows in sizes:
            for _ in range(LEVELS_PER_SIZE):
                n += 1
                if name == "Beginner" and n == 1:
                    path = [0, 1, 2, 5, 4, 3, 6, 7, 8]  # the first board: one easy snake
                else:
                    path = level(rng, cols, rows, best_cover, min_cover, seen)
                seen.add(puzzle(cols, rows, path))
                with open(os.path.join(folder, "Level_%d.txt" % n), "w") as f:
                    f.write(",".join(str(v) for v in [cols, rows] + path) + "\n")


if __name__ == "__main__":
    main()
