import json
import unittest

from PIL import Image
from programs import ProgramTest

NEW_GAME = ["step 200", "tap 320 240", "tap 230 238", "step 200"]


class Driver(ProgramTest):
    def output(self, name, commands, *options):
        ended = self.run_to_end("dornwick-drive", "--dir", self.folder / name, *options,
                                commands="".join(f"{command}\n" for command in commands))
        self.assertEqual((ended.returncode, ended.stderr), (0, ""))
        return ended.stdout

    def test_runs_as_many_frames_as_each_command_takes(self):
        ask = self.start_driver(self.folder)
        frame = 0
        for command, frames in {"step 7": 7, "step 0": 0, "press 1 2.5": 1, "move -3 4": 1, "release": 1, "tap 1 1": 2,
                                "double 1 1": 4, "key back": 1, "key control": 1, "key 7\r": 1}.items():
            frame += frames
            self.assertEqual(ask(command), {"frame": frame}, command)

    def test_answers_nonsense_with_an_error_and_runs_no_frame(self):
        nonsense = ["", "dance", "\udcff", "step", "step -1", "step 1.5", "step 1e99", "tap 1", "tap 1 2 3", "tap nan 1",
                    "key 8", "release 1", "list", "answer nobody asked", f"shot {self.folder}/absent/shot.png"]
        *answers, last = map(json.loads, self.output("saves", [*nonsense, "step 0"]).splitlines())
        self.assertEqual([list(answer) for answer in answers], [["error"]] * len(nonsense))
        self.assertEqual(last, {"frame": 0})

    def test_reports_the_game_as_it_is_played(self):
        ask = self.start_driver(self.folder)
        ask("step 200")
        for _ in range(6):
            ask("tap 300 70")
        self.assertTrue(ask("state")["prompt"])
        ask("answer a wrong code")
        state = ask("state")
        self.assertEqual([state[key] for key in ("room", "prompt", "popup", "imf", "ims")],
                         ["room_start", False, True, 1, "로드"])
        [button] = ask("list text_box_ok_background")
        self.assertIn(button, ask("list parent_ui"))
        left, top, right, bottom = button["box"]
        ask(f"tap {(left + right) / 2} {(top + bottom) / 2}")
        ask("tap 5 350")  # the first press after a prompt only lifts its block
        for command in NEW_GAME:
            ask(command)
        state = ask("state")
        self.assertEqual((state["room"], state["view"], state["vars"]["gold"]), ("room_village", [0, 0], 0))
        self.assertEqual(ask("list unit"), [])

    def test_repeats_a_run_byte_for_byte(self):
        def run(name, seed):
            shot = self.folder / f"{name}.png"
            told = self.output(name, [*NEW_GAME, "step 1800", "state", f"shot {shot}"], "--seed", seed)
            with Image.open(shot) as picture:
                self.assertEqual(picture.size, (1280, 720))
            return told, shot.read_bytes(), {file.name: file.read_bytes() for file in self.folder.glob(f"{name}/*.ini")}

        first = run("first", "7")
        self.assertEqual(run("again", "7"), first)
        self.assertNotEqual(run("other", "8")[0], first[0])


if __name__ == "__main__":
    unittest.main()
