#!/usr/bin/env python3
"""Renders the SVG drawings to the PNG files that the game loads, and lays them out on contact sheets.

    art.py render OUT [PATTERN]
    art.py sheet OUT PATTERN SHEET.png [--zoom N] [--ground COLOUR] [--boxes] [--silhouette] [--first]

PATTERN is a regular expression over sprite names and sources. docs/art.md describes the drawings.
"""

import argparse
import copy
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as xml
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import catalogue

SVG = "http://www.w3.org/2000/svg"
MARGIN = 2  # view pixels around every picture, so that outlines and glows may overhang the sprite's box
LEAST_SCALE = 0.001  # librsvg refuses a transform that can't be undone
xml.register_namespace("", SVG)


class ArtError(Exception):
    pass


@functools.cache
def document(file):
    try:
        return xml.parse(catalogue.ASSETS / "art" / file).getroot()
    except (OSError, xml.ParseError) as error:
        raise ArtError(f"{file}: {error}") from error


@functools.cache
def sprites_by_name():
    return {name: sprite for sprite in catalogue.sprites() for name, _ in sprite.names()}


def keyframe(values, time, zero=0):
    """The numbers at a time from 0 to 1 among evenly spaced keys such as "0,0;4,-2;8,0", with `zero` in place of 0."""
    keys = [[float(number) for number in key.replace(",", " ").split()] for key in values.split(";")]
    size = max(map(len, keys))
    keys = [key * size if len(key) == 1 else key for key in keys]
    place = time * (len(keys) - 1)
    index = min(int(place), max(len(keys) - 2, 0))
    before, after = keys[index], keys[min(index + 1, len(keys) - 1)]
    return " ".join(f"{round(a + (b - a) * (place - index), 9) or zero:.4g}" for a, b in zip(before, after))


def animate(element, time):
    """Turns the data-move, -turn, -scale and -fade keys below an element into plain SVG."""
    for node in element.iter():
        if not any(key.startswith("data-") for key in node.attrib):
            continue
        lag = float(node.attrib.pop("data-lag", 0))
        now = (time - lag) % 1 if lag else time
        steps = [node.get("transform", "")]
        for key, operation, zero in (("move", "translate", 0), ("turn", "rotate", 0), ("scale", "scale", LEAST_SCALE)):
            if values := node.attrib.pop(f"data-{key}", None):
                steps.append(f"{operation}({keyframe(values, now, zero)})")
        if any(steps):
            node.set("transform", " ".join(steps).strip())
        if values := node.attrib.pop("data-fade", None):
            node.set("opacity", keyframe(values, now))


def needed(root, wanted):
    """The elements of a file that a drawing refers to, directly or not, itself included."""
    by_id = {node.get("id"): node for node in root.iter() if node.get("id")}
    found, queue = {}, [wanted]
    while queue:
        name = queue.pop()
        if name in by_id and name not in found:
            found[name] = by_id[name]
            for node in by_id[name].iter():
                for value in node.attrib.values():
                    queue += re.findall(r"(?:^|url\()#([\w.-]+)", value)
    return list(found.values())


def drawing(sprite, frame):
    """One frame as SVG markup around the sprite's origin."""
    file, _, name = sprite.source.partition("#")
    root = document(file)
    group = xml.Element(f"{{{SVG}}}g")
    if name:
        if sprite.frames > 1 and not sprite.motion:
            name += f"-{frame}"
        parts = needed(root, name)
        if not parts:
            raise ArtError(f"{file}: nothing has the id {name}")
        group.extend(copy.deepcopy(root.findall(f"{{{SVG}}}style")))
        xml.SubElement(group, f"{{{SVG}}}defs").extend(map(copy.deepcopy, parts))
        xml.SubElement(group, f"{{{SVG}}}use", href=f"#{name}")
    else:
        group.extend(copy.deepcopy(list(root)))
    animate(group, frame / (sprite.frames if sprite.motion == "loop" else max(sprite.frames - 1, 1)))

    # Ids become the sprite's own, so that they can't clash with the common parts or an embedded sprite's.
    own = {node.get("id") for node in group.iter()}
    prefix = f"{sprite.picture}.{frame}."
    for node in group.iter():
        for key, value in node.attrib.items():
            if key == "id":
                node.set(key, prefix + value)
            else:
                node.set(key, re.sub(r"(^|url\()#([\w.-]+)",
                                     lambda m: f"{m[1]}#{prefix}{m[2]}" if m[2] in own else m[0], value))
    for node in [node for node in group.iter() if "data-sprite" in node.attrib]:
        other = sprites_by_name().get(node.get("data-sprite"))
        if not other:
            raise ArtError(f"{file}: there is no sprite {node.get('data-sprite')}")
        node.append(xml.fromstring(drawing(other, int(node.get("data-frame", 0)))))
    return xml.tostring(group, encoding="unicode")


def picture(sprite, frame):
    """One frame as a whole SVG document at the size it is rendered."""
    width, height = sprite.width + 2 * MARGIN, sprite.height + 2 * MARGIN
    zoom = 8 if max(sprite.width, sprite.height) <= 128 else 4
    common = "".join(xml.tostring(node, encoding="unicode") for node in document("common.svg"))
    return (f'<svg xmlns="{SVG}" width="{width * zoom}" height="{height * zoom}" '
            f'viewBox="{-sprite.origin_x - MARGIN} {-sprite.origin_y - MARGIN} {width} {height}">'
            f"{common}{drawing(sprite, frame)}</svg>")


def rasterise(markup, file):
    done = subprocess.run(["rsvg-convert", "-o", file], input=markup.encode(), capture_output=True, check=False)
    if done.returncode:
        raise ArtError(f"{file.name}: {done.stderr.decode().strip()}")


def render(sprites, out):
    """Renders the frames that changed since the last run; returns what went wrong."""
    out.mkdir(parents=True, exist_ok=True)
    ledger = out / "rendered.json"
    rendered = json.loads(ledger.read_text()) if ledger.exists() else {}
    errors, jobs = set(), {}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for sprite in sprites:
            for frame in range(sprite.pictures):
                file = out / f"{sprite.picture}.{frame}.png"
                try:
                    markup = picture(sprite, frame)
                except ArtError as error:
                    errors.add(str(error))
                    continue
                digest = hashlib.sha1(markup.encode()).hexdigest()
                if rendered.get(file.name) != digest or not file.exists():
                    jobs[file.name] = digest, pool.submit(rasterise, markup, file)
    for name, (digest, job) in jobs.items():
        if job.exception():
            errors.add(str(job.exception()))
        else:
            rendered[name] = digest
    ledger.write_text(json.dumps(rendered))
    return sorted(errors)


def sheet(sprites, options):
    """Lays rendered frames out in rows, each sprite's name below its first frame."""
    page, x, y, row, cells = 1600 / options.zoom, 0, 0, 0, []
    page = max([page] + [sprite.width + 2 * MARGIN for sprite in sprites])
    label = 11 / options.zoom
    for sprite in sprites:
        width, height = sprite.width + 2 * MARGIN, sprite.height + 2 * MARGIN
        frames = 1 if options.first else sprite.pictures
        room = width if options.bare else max(width, 0.55 * label * len(sprite.picture) / frames)
        for frame in range(frames):
            file = f"{sprite.picture}.{frame}.png"
            if not (options.out / file).exists():
                continue
            if x + room > page:
                x, y, row = 0, y + row, 0
            shade = ' filter="url(#black)"' if options.silhouette else ""
            cells.append(f'<image href="{file}" x="{x}" y="{y}" width="{width}" height="{height}"{shade}/>')
            if options.boxes:
                cells.append(f'<g transform="translate({x + MARGIN} {y + MARGIN})" fill="none" stroke="#f0f" '
                             f'stroke-width=".2"><rect width="{sprite.width}" height="{sprite.height}"/>'
                             f'<circle cx="{sprite.origin_x}" cy="{sprite.origin_y}" r=".4"/></g>')
            if frame == 0 and not options.bare:
                cells.append(f'<text x="{x + 1}" y="{y + height + label}" font-size="{label}">{sprite.picture}</text>')
            x, row = x + room + 1, max(row, height + 1.5 * label)
    layout = options.out / f"{options.sheet.stem}.sheet.svg"
    layout.write_text(f'<svg xmlns="{SVG}" viewBox="0 0 {page} {y + row}" width="{page * options.zoom}" '
                      f'height="{(y + row) * options.zoom}" font-family="NanumSquareRound" fill="#33203a">'
                      '<filter id="black"><feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"/></filter>'
                      f'<rect width="100%" height="100%" fill="{options.ground}"/>{"".join(cells)}</svg>')
    subprocess.run(["rsvg-convert", "-o", options.sheet, layout], check=True)
    layout.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["render", "sheet"])
    parser.add_argument("out", type=Path, help="the folder of rendered pictures")
    parser.add_argument("pattern", nargs="?", default="")
    parser.add_argument("sheet", nargs="?", type=Path, default=Path("sheet.png"))
    parser.add_argument("--zoom", type=float, default=4, help="screen pixels to one view pixel")
    parser.add_argument("--ground", default="#d9c7cf")
    parser.add_argument("--boxes", action="store_true", help="outline each sprite's box and mark its origin")
    parser.add_argument("--silhouette", action="store_true")
    parser.add_argument("--first", action="store_true", help="only the first frame of each sprite")
    parser.add_argument("--bare", action="store_true", help="no names")
    options = parser.parse_args()

    chosen = [s for s in catalogue.sprites() if re.search(options.pattern, s.name) or re.search(options.pattern, s.source)]
    errors = render(chosen, options.out)
    if options.command == "sheet":
        sheet(chosen, options)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
