import shutil
import unittest

from programs import BUILD, ProgramTest


class StartUp(ProgramTest):
    def setUp(self):
        super().setUp()
        self.saves = self.folder / "saves"
        self.saves.mkdir()
        (self.saves / "kov_var.ini").write_text("precious")

    def files(self):
        return {file.name: file.read_bytes() for file in self.saves.iterdir()}

    def expect_refusal(self, words, *options, program="dornwick"):
        before = self.files()
        ended = self.run_to_end(program, *options, DORNWICK_DIR=str(self.saves))
        self.assertEqual(ended.returncode, 1, ended.stderr)
        self.assertEqual(len(ended.stderr.splitlines()), 1, ended.stderr)
        self.assertIn(words, ended.stderr)
        self.assertEqual(self.files(), before)

    def copy_without(self, lost):
        """The game, moved elsewhere, less one of the files that it ships with."""
        copy = self.folder / f"without {lost}"
        for part in ("art", "sound", "data"):
            (copy / part).mkdir(parents=True)
        for file in [BUILD / "typeface.ttf", *BUILD.glob("art/*"), *BUILD.glob("sound/*"), *BUILD.glob("data/*")]:
            if file.name != lost:
                (copy / file.relative_to(BUILD)).symlink_to(file)
        return shutil.copy(BUILD / "dornwick", copy)

    def test_names_a_missing_file(self):
        for lost in ("table_unit.csv", "typeface.ttf", "font_base.45.png", "sound_title.ogg"):
            with self.subTest(lost):
                self.expect_refusal(lost, program=self.copy_without(lost))

    def test_refuses_what_it_cannot_run_with(self):
        self.expect_refusal("no display")
        self.expect_refusal("can't be written", "--dir", self.saves / "kov_var.ini/below")
        self.expect_refusal("https://", "--server", "http://localhost")
        self.expect_refusal("YYYY-MM-DD", "--today", "2026-02-30", program="dornwick-drive")

    def test_keeps_a_second_game_out_of_the_directory(self):
        self.start_driver(self.saves)("state")
        self.expect_refusal("already running")


if __name__ == "__main__":
    unittest.main()
