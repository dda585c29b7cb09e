"""Plays the real window under Xvfb side by side with the driver, whose shots tell what the window should show."""

import subprocess
import time
import unittest

from PIL import Image, ImageChops, ImageGrab, ImageStat
from programs import BUILD, ProgramTest, environment, transformed

PATIENCE = 60  # seconds
LAST_OF_A_FADE = 0.4  # seconds; too faint to be seen, but taps still wait for it
LIKENESS = 4  # the mean difference in shade that blinking and chance may cause


def thumbnail(picture):
    return picture.convert("L").resize((64, 36), Image.BOX)


class Window(ProgramTest):
    def setUp(self):
        super().setUp()
        screen = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.display = ":" + screen.stdout.readline().strip()
        self.picture = (0, 0, 1280, 720)
        self.driver = self.start_driver(self.folder / "driven")

    def open(self, **variables):
        self.game = self.start(BUILD / "dornwick", "--dir", self.folder / "played",
                               variables={"DISPLAY": self.display} | variables)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Dornwick$")
        self.xdotool("windowfocus", "--sync", self.window)
        self.expect_same_picture()

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=environment(DISPLAY=self.display), text=True,
                                       timeout=PATIENCE).strip()

    def tap(self, x, y, times=1):
        """At a point of a 320 by 180 view."""
        left, top, right, _ = self.picture
        zoom = (right - left) / 320
        self.xdotool("mousemove", round(left + x * zoom), round(top + y * zoom),
                     "click", "--repeat", times, "--delay", 1, 1)
        scale = 2 if self.driver("state")["room"] == "room_start" else 1
        for _ in range(times):
            self.driver(f"tap {x * scale} {y * scale}")

    def expect_same_picture(self, same=True, meanwhile=lambda: None):
        self.driver("step 200")
        self.driver(f"shot {self.folder}/wanted.png")
        with Image.open(self.folder / "wanted.png") as shot:
            wanted = thumbnail(shot)
        deadline = time.monotonic() + PATIENCE
        while True:
            shown = thumbnail(ImageGrab.grab(self.picture, xdisplay=self.display))
            difference = ImageStat.Stat(ImageChops.difference(shown, wanted)).mean[0]
            if (difference < LIKENESS) == same:
                break
            self.assertLess(time.monotonic(), deadline, f"the window differs from the driver's shot by {difference}")
            meanwhile()
            time.sleep(0.1)

    def test_tours_the_village_and_both_waiting_rooms(self):
        def visit(x, y, room="room_village", view=(0, 0)):
            time.sleep(LAST_OF_A_FADE)
            self.tap(x, y)
            self.expect_same_picture()
            state = self.driver("state")
            self.assertEqual((state["room"], tuple(state["view"])), (room, view))

        self.open()
        visit(160, 120, "room_start")  # new game
        visit(115, 119)
        visit(9, 10, view=(640, 0))
        for widget, page in [(136, 320), (198, 960)]:
            visit(widget, 10, view=(page, 0))
            visit(303, 50, view=(page, 180))  # the bag switch
            visit(303, 50, view=(page, 0))
        for widget, room in [(72, "room_waiting_hunt"), (260, "room_waiting_shop")]:
            visit(widget, 10, room)
            visit(290, 157)  # home
        # The drop-down and its two switches, the quit icon and No, the save button.
        for control in [(9, 31), (9, 48), (9, 62), (50, 31), (205, 119), (32, 31)]:
            visit(*control)
        saved = transformed((self.folder / "played" / "kov_var.ini").read_bytes()).decode()
        self.assertRegex(saved, r'Volume1="?0"?\s+Volume2="?0"?\s')

    def test_plays_in_a_letterbox_and_quits_while_hidden(self):
        self.open()
        self.xdotool("windowsize", "--sync", self.window, 800, 700)
        self.picture = (0, 125, 800, 575)
        self.expect_same_picture()
        for button in [(160, 120), (115, 119)]:  # new game, OK
            self.tap(*button)
            self.expect_same_picture()
        self.assertEqual(self.driver("state")["room"], "room_village")

        self.driver("key back")
        # Back is ignored during the last, faint frames of the fade, and once the box is open.
        self.expect_same_picture(meanwhile=lambda: self.xdotool("key", "Escape"))
        self.tap(115, 119)
        self.xdotool("windowunmap", self.window)
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_takes_a_typed_answer_without_speakers_and_ends_on_a_signal(self):
        self.open(SDL_AUDIODRIVER="none", SDL_RENDER_DRIVER="opengl")  # as if there were a graphics card
        self.tap(150, 35, times=6)  # the hidden load, quicker than the frames
        self.expect_same_picture(False)  # only the window draws the prompt
        self.xdotool("type", "wrong")
        self.xdotool("key", "Return")
        self.driver("answer wrong")
        self.expect_same_picture()
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main()
