#!/usr/bin/env python3
"""The gamedata key tool on a copy of the shipped package: --check changes nothing and names every
mismatch; a rewrite fixes the object keys, the manifest's format and the client manifest's key."""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOL = os.path.join(ROOT, "tools", "gamedata_keys.py")
PACKAGE = os.path.join(ROOT, "content", "package", "citadel")


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def snapshot(folder):
    out = {}
    for base, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                out[os.path.relpath(path, folder)] = f.read()
    return out


class GamedataKeys(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.citadel = os.path.join(self.tmp, "citadel")
        shutil.copytree(PACKAGE, self.citadel)
        self.gamedata = os.path.join(self.citadel, "gamedata")
        self.client = os.path.join(self.citadel, "client", "manifest.json")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_the_shipped_copy_passes(self):
        r = run(self.gamedata, "--check")
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_check_lists_every_mismatch_and_changes_nothing(self):
        with open(os.path.join(self.gamedata, "perks.json"), "a") as f:
            f.write(" ")
        with open(os.path.join(self.gamedata, "dashers.json"), "a") as f:
            f.write(" ")
        before = snapshot(self.citadel)
        r = run(self.gamedata, "--check")
        self.assertEqual(r.returncode, 1)
        for fragment in ("perks: stale key", "dashers: stale key", '"gamedata" is not the shipped set'):
            self.assertIn(fragment, r.stderr)
        self.assertEqual(snapshot(self.citadel), before, "--check wrote something")

        self.assertEqual(run(self.gamedata).returncode, 0)
        self.assertEqual(run(self.gamedata, "--check").returncode, 0, "a rewrite leaves nothing to fix")
        with open(os.path.join(self.gamedata, "manifest.json"), "rb") as f:
            manifest_bytes = f.read()
        manifest = json.loads(manifest_bytes)
        with open(os.path.join(self.gamedata, "perks.json"), "rb") as f:
            self.assertEqual(manifest["objects"]["perks"]["key"], hashlib.sha1(f.read()).hexdigest())
        with open(self.client) as f:
            self.assertEqual(json.load(f)["gamedata"], hashlib.sha1(manifest_bytes).hexdigest())

    def test_a_manifest_in_another_format_is_a_mismatch(self):
        path = os.path.join(self.gamedata, "manifest.json")
        with open(path) as f:
            manifest = json.load(f)
        with open(path, "w") as f:
            json.dump(manifest, f)  # one line: another SHA-1, so another set key
        r = run(self.gamedata, "--check")
        self.assertEqual(r.returncode, 1)
        self.assertIn("not in the fixed format", r.stderr)

    def test_a_missing_object_file_fails(self):
        os.remove(os.path.join(self.gamedata, "ladders.json"))
        before = snapshot(self.citadel)
        r = run(self.gamedata)
        self.assertEqual(r.returncode, 1)
        self.assertIn("ladders: missing file", r.stderr)
        self.assertEqual(snapshot(self.citadel), before, "a failed run wrote something")


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
