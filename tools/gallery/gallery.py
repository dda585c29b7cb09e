#!/usr/bin/python3
"""Writes contact sheets of all the art and a screenshot of every screen to build/gallery/.

It also lists the species whose silhouettes are most alike, and fails if two are too alike to tell apart.
"""

import argparse
import itertools
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageOps

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
ART = BUILD / "art"
OUT = BUILD / "gallery"

# Each sheet's pattern and options for art.py.
SHEETS = {
    "creatures-named": ("^creatures/",),
    "creatures-silhouettes": ("^creatures/", "--zoom=3", "--silhouette"),
    "characters": ("^(costumes|characters)/", "--first"),
    "items": ("^items/(?!recipes|goods)", "--first"),
    "goods": ("^items/(recipes|goods)",),
    "attacks-1": ("^attacks/(neutral|fire|water|bolt|wind)", "--zoom=2"),
    "attacks-2": ("^attacks/(fear|snow|sky|fairy|books)", "--zoom=2"),
    "effects": ("^effects/", "--zoom=3"),
    "interface": ("^interface/", "--zoom=3", "--first"),
}
README_PICTURES = ("creatures", "title", "village", "fight-arena", "village-items", "zone-shop-1")
SPECIES = range(1, 111)
ROW_COLOURS = "#ffd9c0 #cfe8fb #fff3b8 #def3c4 #dccdf0 #d4e6f4 #bfe0ff #ffdcee #fff0d6 #fff0d6 #fff0d6".split()
TOO_ALIKE = 0.8


def silhouette(species):
    """A species' shape, fitted into a square so that size alone tells nothing apart."""
    shape = Image.open(ART / f"unit_{species}.0.png").getchannel("A").point(lambda alpha: 255 * (alpha >= 128))
    return ImageOps.pad(shape.crop(shape.getbbox()), (96, 96)).convert("1", dither=Image.Dither.NONE)


def likeness(one, other):
    """The share of their joint area that two shapes have in common, whichever way they face."""
    def area(shape):
        return shape.histogram()[255]

    return max(area(ImageChops.logical_and(one, turned)) / area(ImageChops.logical_or(one, turned))
               for turned in (other, ImageOps.mirror(other)))


def closest_pairs(count):
    shapes = {species: silhouette(species) for species in SPECIES}
    pairs = ((likeness(shapes[a], shapes[b]), a, b) for a, b in itertools.combinations(SPECIES, 2))
    return sorted(pairs, reverse=True)[:count]


def line_up_creatures():
    """All species at their true sizes, ten to a row, each element on its own colour."""
    cell, gap, top = 180, 16, 0
    creatures = [Image.open(ART / f"unit_{species}.0.png").convert("RGBA").reduce(3) for species in SPECIES]
    rows = [creatures[first:first + 10] for first in range(0, len(creatures), 10)]
    heights = [max(creature.height for creature in row) + gap for row in rows]
    sheet = Image.new("RGB", (10 * cell + 2 * gap, sum(heights)))
    for row, height, ground in zip(rows, heights, ROW_COLOURS):
        sheet.paste(ground, (0, top, sheet.width, top + height))
        top += height
        for place, creature in enumerate(row):
            corner = gap + place * cell + (cell - creature.width) // 2, top - gap // 2 - creature.height
            sheet.paste(creature, corner, creature)
    sheet.save(OUT / "creatures.png")


def gather_attacks():
    """Sets the pictures of single attacks side by side, twenty to a sheet."""
    files = sorted(OUT.glob("attack-*.png"))
    columns, rows, width, height = 4, 5, 400, 260
    for page, first in enumerate(range(0, len(files), columns * rows), 1):
        sheet = Image.new("RGB", (columns * width, rows * height), "white")
        for place, file in enumerate(files[first:first + columns * rows]):
            field = Image.open(file).crop((200, 80, 1000, 600)).reduce(2)
            ImageDraw.Draw(field).text((4, 4), file.stem, fill="black")
            sheet.paste(field, (place % columns * width, place // columns * height))
            file.unlink()
        sheet.save(OUT / f"attacks-in-play-{page}.png")


def keep_for_readme():
    folder = ROOT / "docs" / "images"
    folder.mkdir(exist_ok=True)
    for name in README_PICTURES:
        Image.open(OUT / f"{name}.png").convert("RGB").save(folder / f"{name}.webp", quality=85, method=6)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--readme", action="store_true", help="also renew the pictures in docs/images/")
    options = parser.parse_args()

    subprocess.run([ROOT / "tools" / "build", "default", "dornwick-gallery"], check=True)
    shutil.rmtree(OUT, ignore_errors=True)
    subprocess.run([BUILD / "dornwick-gallery", OUT], check=True)
    gather_attacks()
    line_up_creatures()
    for name, (pattern, *choices) in SHEETS.items():
        subprocess.run([sys.executable, "-B", ROOT / "tools" / "assets" / "art.py", "sheet", ART, pattern,
                        OUT / f"{name}.png", *choices], check=True)
    if options.readme:
        keep_for_readme()
    print(f"{len(list(OUT.iterdir()))} pictures are in {OUT}")

    pairs = closest_pairs(5)
    for share, one, other in pairs:
        print(f"The silhouettes of species {one} and {other} overlap by {share:.0%}")
    return 1 if pairs[0][0] >= TOO_ALIKE else 0


if __name__ == "__main__":
    sys.exit(main())
