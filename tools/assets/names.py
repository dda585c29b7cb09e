#!/usr/bin/env python3
"""Turns the sprite and sound lists into C++: names.py OUT writes OUT/assets/names.h and OUT/assets/tables.cpp."""

import sys
from pathlib import Path

import catalogue

NOTICE = "// Generated from assets/sprites.csv and assets/sounds.csv by tools/assets/names.py."


def write(file, lines):
    """Leaves an unchanged file alone, so that resizing a sprite doesn't recompile the game."""
    text = "\n".join([NOTICE, *lines, ""])
    if not file.exists() or file.read_text() != text:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)


def sprite_row(sprite, name, action):
    gait = sprite.motion if sprite.motion in catalogue.GAITS else "none"
    return (f'    {{"{name}", "{sprite.picture}", {{{sprite.width}, {sprite.height}}}, '
            f"{{{sprite.origin_x}, {sprite.origin_y}}}, {sprite.frames}, gait::{gait}, action::{action}}},")


def main(out):
    sprites = [(sprite, name, action) for sprite in catalogue.sprites() for name, action in sprite.names()]
    sounds = catalogue.sounds()
    write(out / "assets/names.h", [
        "#pragma once", '#include "engine/assets.h"', "namespace engine {",
        "enum class spr : std::uint16_t {", "    none,", *(f"    {name.removeprefix('spr_')}," for _, name, _ in sprites), "};",
        "enum class sound : std::uint8_t {", *(f"    {row['name'].removeprefix('sound_')}," for row in sounds), "};",
        "}"])
    write(out / "assets/tables.cpp", [
        '#include "engine/assets.h"', "namespace engine {",
        "constexpr sprite_info sprites[] = {", "    {},", *(sprite_row(*each) for each in sprites), "};",
        "constexpr sound_info sounds[] = {",
        *(f'    {{"{row["name"]}", {str(row["kind"] == "music").lower()}}},' for row in sounds), "};",
        "constinit const std::span<const sprite_info> sprite_table = sprites;",
        "constinit const std::span<const sound_info> sound_table = sounds;",
        "}"])


if __name__ == "__main__":
    main(Path(sys.argv[1]))
