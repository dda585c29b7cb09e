"""Starts the built programs as a user would. BUILD names the folder that they lie in."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("BUILD", "build")).resolve()


def environment(**added):
    """Without the display, the speakers and the settings of whoever runs the tests."""
    kept = {name: value for name, value in os.environ.items()
            if "DISPLAY" not in name and not name.startswith(("DORNWICK_", "SDL_"))}
    return kept | {"SDL_AUDIODRIVER": "dummy"} | added


def transformed(data):
    """From a save file's text to its bytes on disk, and back."""
    return bytes(-byte % 256 for byte in reversed(data))


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_to_end(self, program, *options, commands="", **variables):
        return subprocess.run([BUILD / program, *options], input=commands, env=environment(**variables),
                              capture_output=True, text=True, errors="surrogateescape", timeout=120, check=False)

    def start(self, *command, variables=None, **how):
        process = self.enterContext(subprocess.Popen(command, env=environment(**variables or {}), text=True, **how))
        self.addCleanup(process.terminate)
        return process

    def start_driver(self, directory):
        """A function that gives the driver one command and returns its answer."""
        process = self.start(BUILD / "dornwick-drive", "--dir", directory,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE)

        def ask(command):
            print(command, file=process.stdin, flush=True)
            return json.loads(process.stdout.readline())

        return ask
