#!/usr/bin/env python3
"""The layer check itself, on small trees made for each case."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("include_layers.py")


def run(files: dict[str, str]) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)


class IncludeLayers(unittest.TestCase):
    def test_includes_that_point_down_pass(self):
        result = run({
            "battle/tick.cpp": '#include "battle/tick.h"\n#include "common/int.h"\n#include <array>\n',
            "app/program.cpp": '#include "screens/window.h"\n#include "sound/board.h"\n',
            "tests/anything.cpp": '#include "app/program.h"\n#include "bench/probe.h"\n',
        })
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_fault_is_named_by_file_and_line(self):
        cases = [
            ("up a layer", "screens/window.cpp", '#include <QWidget>\n\n#include "app/program.h"\n',
             'screens/window.cpp:3: screens/ may not include app/'),
            ("sideways", "pads/pads.cpp", '#include "sound/board.h"\n', "pads/pads.cpp:1: pads/ may not include sound/"),
            ("rules onto a window", "fleet/rules.h", '#pragma once\n#include "screens/window.h"\n',
             "fleet/rules.h:2: fleet/ may not include screens/"),
            ("battle onto fleet", "battle/world.h", '#include "fleet/catalogue.h"\n',
             "battle/world.h:1: battle/ may not include fleet/"),
            ("no folder named", "sound/board.cpp", '#include "board.h"\n', 'sound/board.cpp:1: #include "board.h" names no folder'),
            ("a folder of no layer", "shell/program.cpp", '#include "common/int.h"\n',
             "the folder shell/ is in no layer of the table"),
        ]
        for what, name, text, expected in cases:
            with self.subTest(what):
                result = run({name: text, "common/int.h": "#pragma once\n"})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout)

    def test_build_folders_are_passed_over_whatever_their_name(self):
        # A build tree's generated sources (moc files, say) include across the layers; the
        # folder is known by CMake's cache in it, not by its name.
        generated = '#include "app/program.h"\n'
        for folder in ["build", "build-sanitize", "out", "release/x86_64", "tests/scratch-tree"]:
            with self.subTest(folder):
                result = run({f"{folder}/CMakeCache.txt": "# cache\n",
                              f"{folder}/screens/moc_window.cpp": generated,
                              "screens/window.cpp": '#include "fleet/catalogue.h"\n'})
                self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_folder_named_like_a_build_folder_is_still_read(self):
        result = run({"build/screens/window.cpp": '#include "app/program.h"\n'})
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("the folder build/ is in no layer of the table", result.stdout)


if __name__ == "__main__":
    unittest.main()
