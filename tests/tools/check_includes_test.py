#!/usr/bin/env python3
"""The include check on a tiny tree: an include counts only when the includer links its library
directly, and a link through another library is not enough."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, TOOLS)
import check_includes  # noqa: E402

# src/ui/model, src/level/model (inside src/level) and src/level; the level system includes a
# ui record. Each case gives the level library's links.
FILES = {
    "src/ui/model/ui_root.hpp": "#pragma once\n",
    "src/level/model/chunk.hpp": '#pragma once\n#include "ui/model/ui_root.hpp"\n',
    "src/level/helper.hpp": "#pragma once\n",
    "src/level/level_system.cpp": ('#include "level/level_system.hpp"\n'
                                   '#include "helper.hpp"\n'
                                   '#include <vector>\n'
                                   '#include "level/model/chunk.hpp"\n'
                                   '  #  include "ui/model/ui_root.hpp"\n'),
    "src/level/level_system.hpp": "#pragma once\n",
}

CASES = [
    # name, the level library's links, the problem expected (None: the tree passes)
    ("linked directly", ["zarn_level_model", "zarn_ui_model"], None),
    ("reached only through the level model", ["zarn_level_model"],
     "src/level/level_system.cpp: includes \"ui/model/ui_root.hpp\" of zarn_ui_model, which zarn_level "
     "does not link directly (reached only through zarn_level -> zarn_level_model -> zarn_ui_model)"),
    ("not linked at all", ["zarn_ui_model"],
     "src/level/level_system.cpp: includes \"level/model/chunk.hpp\" of zarn_level_model, which zarn_level "
     "does not link directly (not linked at all)"),
]


def manifest(level_deps):
    return {
        "zarn_ui_model": {"dir": "src/ui/model", "deps": []},
        "zarn_level_model": {"dir": "src/level/model", "deps": ["zarn_ui_model"]},
        "zarn_level": {"dir": "src/level", "deps": level_deps},
    }


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.root = self._tmp.name
        for rel, text in FILES.items():
            path = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)

    def tearDown(self):
        self._tmp.cleanup()

    def test_an_include_counts_only_through_a_direct_link(self):
        for name, deps, expected in CASES:
            with self.subTest(name):
                problems = check_includes.find_problems(self.root, manifest(deps))
                self.assertEqual(problems, [expected] if expected else [])

    def test_the_command_fails_on_an_indirect_include_and_passes_on_a_direct_one(self):
        for deps, code in ((["zarn_level_model"], 1), (["zarn_level_model", "zarn_ui_model"], 0)):
            with self.subTest(deps=deps):
                manifest_path = os.path.join(self.root, "layers.json")
                with open(manifest_path, "w") as f:
                    json.dump(manifest(deps), f)
                run = subprocess.run([sys.executable, os.path.join(TOOLS, "check_includes.py"), self.root,
                                      manifest_path], capture_output=True, text=True)
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)


# SDL in its own folder only. A clean tree: the front-end includes and links SDL, the level
# library neither. Each case adds one fault.
SDL_FILES = {
    "src/platform/frontend/sdl2/window.cpp": '#include <SDL.h>\n#include <SDL_ttf.h>\n',
    "src/platform/frontend/sdl2/CMakeLists.txt": "find_package(SDL2 REQUIRED)\n",
    "src/level/level_system.cpp": '#include <vector>\n#include "level/level_system.hpp"\n',
    "src/level/CMakeLists.txt": "# no SDL here: mentioned in a comment only\nzarn_library(zarn_level)\n",
}
SDL_CASES = [
    # name, file written over the clean tree (or None), the level library's links and packages, the problem
    ("clean", None, [], [], None),
    ("an include", ("src/level/level_system.cpp", "#  include <SDL2/SDL_events.h>\n"), [], [],
     "src/level/level_system.cpp: includes <SDL2/SDL_events.h>; only src/platform/frontend/sdl2/ uses SDL"),
    ("a CMake file", ("src/level/CMakeLists.txt", "target_link_libraries(zarn_level SDL2::SDL2)\n"), [], [],
     "src/level/CMakeLists.txt:1: names SDL; only src/platform/frontend/sdl2/ uses SDL"),
    ("a package", None, [], ["SDL2_ttf::SDL2_ttf"],
     "zarn_level (src/level) links SDL; only src/platform/frontend/sdl2/ uses SDL"),
    ("the front-end's library", None, ["plat_frontend_sdl2"], [],
     "zarn_level (src/level) links plat_frontend_sdl2, which reaches SDL; only src/platform/frontend/sdl2/ uses SDL"),
]


class CheckSdlTest(unittest.TestCase):
    def test_sdl_stays_in_the_front_end(self):
        for name, extra, deps, packages, expected in SDL_CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                files = dict(SDL_FILES)
                if extra:
                    files[extra[0]] = extra[1]
                for rel, text in files.items():
                    path = os.path.join(root, rel)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w") as f:
                        f.write(text)
                libs = {
                    "plat_frontend_sdl2": {"dir": "src/platform/frontend/sdl2", "deps": [],
                                           "packages": ["SDL2::SDL2", "SDL2_ttf::SDL2_ttf"]},
                    "zarn_level": {"dir": "src/level", "deps": deps, "packages": packages},
                }
                self.assertEqual(check_includes.find_sdl_problems(root, libs), [expected] if expected else [])


if __name__ == "__main__":
    unittest.main()
