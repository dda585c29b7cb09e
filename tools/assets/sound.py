#!/usr/bin/env python3
"""Renders the scores and recipes under assets/sound/ to the Ogg files that the game plays.

    sound.py [PATTERN] [--font FILE]

PATTERN is a regular expression over the names in assets/sounds.csv. docs/sound.md describes the sources.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

import catalogue

SOUND = catalogue.ASSETS / "sound"
RATE = 44100
MUSIC_LEVEL = -19  # dB, the RMS of a whole piece
CEILING = -1  # dB, the highest peak allowed in a finished file
FLOAT = ("-e", "floating-point", "-b", 32)


class SoundError(Exception):
    pass


def run(*command):
    """Runs a tool and returns all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    except FileNotFoundError as error:
        raise SoundError(f"{command[0]} is not installed") from error
    if done.returncode:
        raise SoundError(f"{command[0]}: {(done.stdout + done.stderr).strip()}")
    return done.stdout + done.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R makes noise and dither the same on every run


def measure(file, figure, *effects):
    """One figure of SoX's statistics, such as "Pk lev dB"."""
    return float(re.search(rf"^{figure}\s+(\S+)", sox(file, "-n", *effects, "stats"), re.M)[1])


def field(source, pattern):
    found = re.search(pattern, source.read_text(), re.M)
    if not found:
        raise SoundError(f"{source.name} has no line like {pattern}")
    return found[1]


def loop_samples(score):
    """The exact length of a piece, from its metre, its tempo and the bars that every voice must have."""
    voices = re.split(r"^V:.*", re.sub(r"%.*", "", score.read_text()), flags=re.M)[1:]
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        raise SoundError(f"the voices differ in length: {sorted(bars)} bars")
    beats = bars.pop() * Fraction(field(score, r"^M:(\S+)")) / Fraction(field(score, r"^Q:(\S+)="))
    return round(beats * 60 * RATE / int(field(score, r"^Q:\S+=(\d+)")))


def perform(score, font, work):
    """Plays a score on the sound font's instruments. Any complaint about the score is an error."""
    midi, take = work / "score.mid", work / "take.wav"
    if complaints := re.findall(r"^(?:Warning|Error).*", run("abc2midi", score, "-o", midi), re.M):
        raise SoundError("; ".join(complaints))
    run("fluidsynth", "-ni", "-g", 0.4, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.6",
        "-o", "synth.reverb.level=0.7", "-F", take, font, midi)
    return take


def synthesise(recipe, work):
    """Mixes a recipe's layers: each line is a chain of SoX effects that starts from silence."""
    lines = [line for line in recipe.read_text().splitlines() if line and not line.startswith("#")]
    layers = [work / f"layer{index}.wav" for index in range(len(lines))]
    for line, layer in zip(lines, layers):
        sox("-r", RATE, "-n", *FLOAT, layer, *line.split())
    if len(layers) == 1:
        return layers[0]
    sox("-m", *layers, work / "take.wav")
    return work / "take.wav"


def render_music(stem, font, work, out):
    score = SOUND / "music" / f"{stem}.abc"
    length = f"{loop_samples(score)}s"
    clean, body, tail, loop = (work / f"{name}.wav" for name in ("clean", "body", "tail", "loop"))
    sox(perform(score, font, work), clean, "highpass", 35, "treble", -5, 7000, "pad", 0, 1)
    # What still rings after the last bar is laid over the first, as if the piece had just been played.
    sox(clean, body, "trim", 0, length)
    sox(clean, tail, "trim", length)
    sox("-m", body, tail, loop)
    sox(loop, "-C", 2, out, "gain", MUSIC_LEVEL - measure(loop, "RMS lev dB"))


def render_effect(stem, font, work, out):
    source = SOUND / "effects" / f"{stem}.abc"
    if source.exists():
        take = perform(source, font, work)
    else:
        source = source.with_suffix(".sox")
        take = synthesise(source, work)
    level = float(field(source, r"^[%#] level (\S+)"))
    seconds = float(field(source, r"^[%#] seconds (\S+)"))
    cut = work / "cut.wav"
    sox(take, cut, "remix", "-", "highpass", 50, "lowpass", 9000, "pad", 0, seconds,
        "fade", "h", 0.002, seconds, seconds / 4)
    loudest = measure(cut, "RMS Pk dB", "pad", 0.3, 0.3)  # the padding gives the meter time to settle
    sox(cut, "-C", 4, out, "gain", level - loudest)


def render(sound, font):
    """Renders one row of the list and returns a line about the result."""
    out = SOUND / "ogg" / f"{sound['name']}.ogg"
    renderer = render_music if sound["kind"] == "music" else render_effect
    with tempfile.TemporaryDirectory() as work:
        renderer(sound["name"].removeprefix("sound_"), font, Path(work), out)
    peak = measure(out, "Pk lev dB")
    if peak > CEILING:
        raise SoundError(f"its peak is at {peak} dB")
    return f"{measure(out, 'Length s'):6.2f} s   peak {peak:5.1f} dB   RMS {measure(out, 'RMS lev dB'):5.1f} dB"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pattern", nargs="?", default="")
    parser.add_argument("--font", type=Path, default=Path("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
    options = parser.parse_args()
    if not options.font.exists():
        parser.error(f"there is no sound font at {options.font}")

    failed = False
    for sound in catalogue.sounds():
        if re.search(options.pattern, sound["name"]):
            try:
                print(f"{sound['name']:26}{render(sound, options.font)}")
            except (SoundError, OSError) as error:
                print(f"{sound['name']}: {error}", file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
