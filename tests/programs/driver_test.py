import json
import unittest

from PIL import Image
from programs import ProgramTest, transformed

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
        for command in NEW_GAME:
            ask(command)
        state = ask("state")
        self.assertEqual((state["room"], state["view"], state["vars"]["gold"]), ("room_village", [0, 0], 0))
        self.assertEqual(ask("list unit"), [])

    def test_lists_a_scene_staged_with_few_keys_by_type_and_by_family(self):
        for name, text in {
            "kov_var.ini": "[dornwick]\ncash=7",
            "kov_obj_unit_pet.ini": "[obj_index]\ninst_number=1\n[num]\n0=1000006\n[unit_lv]\n0=9",
            "kov_obj_item.ini": "[obj_index]\ninst_number=1\n[num]\n0=4000001\n[item_num]\n0=3",
            "kov_obj_soul.ini": "[obj_index]\ninst_number=1\n0=soul2",
        }.items():
            (self.folder / name).write_bytes(transformed(text.encode()))
        ask = self.start_driver(self.folder)

        def play(*commands):
            for command in commands:
                ask(command)
                ask("step 60")

        def listed(kind, *fields):
            return [[each[field] for field in fields] for each in ask(f"list {kind}")]

        play("step 200", "tap 320 240")
        self.assertEqual(ask("state")["vars"]["cash"], 7)
        self.assertEqual(listed("unit", "type", "num", "unit_lv", "item_equip"), [["unit_pet", 1000006, 9, -4]])
        self.assertEqual(listed("unit_pet", "hp"), listed("unit", "unit_hp_max_total"))
        self.assertEqual(listed("get_item", "num", "item_num"), [[4000001, 3]])
        self.assertEqual(listed("parent_soul", "type", "soul_lv"), [["soul2", 1]])

        play("tap 260 10", "tap 85 50", "tap 115 119")  # the shops, the first of them, OK
        for name in ["system", "monry_text", "soul2", "shop_box", "shop_key_package1", "item_item_box1"]:
            self.assertEqual(listed(name, "type"), [[name]])
        self.assertIn(["shop_leather"], listed("parent_shop_item", "type"))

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
