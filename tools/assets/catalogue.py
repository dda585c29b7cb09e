"""Reads assets/sprites.csv and assets/sounds.csv, the two lists that every asset script starts from."""

import csv
import re
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# A creature is drawn once; the game poses it in one of these gaits.
GAITS = ("walker", "hopper", "floater", "heavy")
# The "*" in a creature's name stands for its four sprites.
ACTIONS = {"stop": "stand", "run": "run", "att_a_": "attack", "att_b_": "skill"}


@dataclass(frozen=True)
class Sprite:
    name: str
    source: str
    width: int
    height: int
    origin_x: int
    origin_y: int
    frames: int
    motion: str

    @property
    def picture(self):
        """The stem of the rendered files, shared by all poses of a creature."""
        return re.sub(r"^spr_|\*", "", self.name)

    @property
    def pictures(self):
        """How many different pictures the frames need."""
        return 1 if self.motion in GAITS else self.frames

    def names(self):
        """Each name that the game knows this row by, with the action that it shows."""
        if "*" not in self.name:
            return [(self.name, "stand")]
        return [(self.name.replace("*", word), action) for word, action in ACTIONS.items()]


def rows(file):
    lines = (ASSETS / file).read_text(encoding="utf-8").splitlines()
    return list(csv.DictReader(line for line in lines if line and not line.startswith("#")))


def sprites():
    numbers = ("width", "height", "origin_x", "origin_y", "frames")
    return [Sprite(**(row | {key: int(row[key]) for key in numbers})) for row in rows("sprites.csv")]


def sounds():
    return rows("sounds.csv")
