#!/usr/bin/env python3
"""Measures the real window beside a bare SDL2 loop, by turns on one Xvfb, and fails if a limit is exceeded."""

import argparse
import contextlib
import mmap
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

ROOT = Path(__file__).resolve().parents[3]
GAME, FIGHT, BARE = "dornwick", "dornwick-bench-fight", "dornwick-bench-bare"
WIDTH, HEIGHT = 1280, 720
WHITE, BLACK = b"\xff\xff\xff", b"\0\0\0"
WARM_UP = 3  # seconds
PATIENCE = 30


@contextlib.contextmanager
def running(*command, **how):
    with subprocess.Popen(command, text=True, **how) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("The screen doesn't change.")
        time.sleep(0.001)


class Screen:
    """An Xvfb that is white where no window has drawn, and whose pixels can be watched without asking it."""

    def __init__(self, stack):
        folder = stack.enter_context(tempfile.TemporaryDirectory())
        server = stack.enter_context(running("Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-wr",
                                             "-noreset", "-nocursor", "-fbdir", folder,
                                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        kept = {name: value for name, value in os.environ.items()
                if "DISPLAY" not in name and not name.startswith(("DORNWICK_", "SDL_"))}
        self.environment = kept | {"DISPLAY": ":" + server.stdout.readline().strip(), "SDL_AUDIODRIVER": "dummy"}
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            self.dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

    def middle(self):
        """The colour of the middle pixel. The dump ends with the pixels, four bytes each."""
        place = len(self.dump) - 4 * (WIDTH * HEIGHT // 2 + WIDTH // 2)
        return self.dump[place:place + 3]

    @contextlib.contextmanager
    def showing(self, program):
        """Starts a program; yields it, and the moment of its start, once its first frame is on the screen."""
        wait_until(lambda: self.middle() == WHITE)
        with tempfile.TemporaryDirectory() as saves:
            start = time.monotonic()
            with running(ROOT / "build" / program, env=self.environment | {"DORNWICK_DIR": saves}) as process:
                wait_until(lambda: self.middle() != WHITE)
                yield process, start

    def minimise(self):
        """Unmaps the window, which is what a window manager does to minimise it."""
        subprocess.run(["xdotool", "search", "--name", "^Dornwick$", "windowunmap", "--sync"],
                       env=self.environment, check=True)


def processor_seconds(process):
    """User and system time of all its threads."""
    fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core(process, seconds):
    time.sleep(WARM_UP)
    before, start = processor_seconds(process), time.monotonic()
    time.sleep(seconds)
    if process.poll() is not None:
        sys.exit(f"{process.args[0]} has ended.")
    return 100 * (processor_seconds(process) - before) / (time.monotonic() - start)


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) * 1024 / 1e6


def measure_start(screen, program):
    with screen.showing(program) as (_, start):
        frame = time.monotonic()
        wait_until(lambda: screen.middle() != BLACK)
        return {"frame": 1000 * (frame - start), "picture": 1000 * (time.monotonic() - start)}


def measure_running(screen, program, seconds):
    with screen.showing(program) as (process, _):
        figures = {"processor": percent_of_a_core(process, seconds), "memory": peak_megabytes(process)}
        if program == FIGHT:
            screen.minimise()
            figures["minimised"] = percent_of_a_core(process, seconds)
        return figures


def by_turns(rounds, measure, *programs):
    """The median of each figure, for each program."""
    taken = [[measure(program) for program in programs] for _ in range(rounds)]
    return [{name: median(run[name] for run in runs) for name in runs[0]} for runs in zip(*taken)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seconds", type=float, default=20, help="how long each program is watched")
    parser.add_argument("--rounds", type=int, default=3, help="how often; the starts are timed five times as often")
    options = parser.parse_args()
    subprocess.run([ROOT / "tools/build", "default", GAME, FIGHT, BARE], stdout=sys.stderr, check=True)

    load_before = os.getloadavg()[0]
    with contextlib.ExitStack() as stack:
        screen = Screen(stack)
        bare_start, start = by_turns(5 * options.rounds, lambda each: measure_start(screen, each), BARE, GAME)
        bare, fight = by_turns(options.rounds, lambda each: measure_running(screen, each, options.seconds), BARE, FIGHT)

    def beyond(game, yardstick, name):
        return game[name], yardstick[name], game[name] - yardstick[name]

    rows = [("fight, % of a core", fight["processor"], bare["processor"], fight["processor"] / bare["processor"], 2.5, "x"),
            ("fight, peak MB", *beyond(fight, bare, "memory"), 64, "MB more"),
            ("first frame, ms", *beyond(start, bare_start, "frame"), 150, "ms later"),
            ("first not black, ms", *beyond(start, bare_start, "picture"), 150, "ms later"),
            ("minimised, % of a core", fight["minimised"], 0, fight["minimised"], 2, "%")]
    print(f"{'':24}{'game':>8}{'bare':>8}{'result':>9}{'limit':>7}")
    for name, game, yardstick, result, limit, unit in rows:
        print(f"{name:24}{game:8.1f}{yardstick:8.1f}{result:9.2f}{limit:7} {unit:9}{'EXCEEDED' * (result > limit)}")
    print(f"load {load_before:.1f} before and {os.getloadavg()[0]:.1f} after, on {os.cpu_count()} cores")
    return any(result > limit for *_, result, limit, _ in rows)


if __name__ == "__main__":
    sys.exit(main())
