#!/usr/bin/env python3
"""Rewrites the "key" of every object in a gamedata manifest as the SHA-1 of its file.

Usage: tools/gamedata_keys.py [folder] [--check]
  folder   the gamedata folder (default content/package/citadel/gamedata)
  --check  change nothing; exit 1 when a key is stale or a file is missing

Object files are looked up as the package stores them: the manifest's file name, lower-cased.
Editing an object file changes its key and so the set's own key (the manifest's SHA-1).
"""
import hashlib
import json
import os
import sys


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    folder = args[0] if args else os.path.join("content", "package", "citadel", "gamedata")
    manifest_path = os.path.join(folder, "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    stale = []
    for name, entry in manifest.get("objects", {}).items():
        path = os.path.join(folder, entry["filename"].lower())
        if not os.path.isfile(path):
            print(f"{name}: missing file {path}", file=sys.stderr)
            return 1
        with open(path, "rb") as f:
            key = hashlib.sha1(f.read()).hexdigest()
        if entry.get("key") != key:
            stale.append(name)
            entry["key"] = key
    if check:
        for name in stale:
            print(f"{name}: stale key", file=sys.stderr)
        return 1 if stale else 0
    with open(manifest_path, "w", encoding="utf-8") as f:
        f.write(json.dumps(manifest, indent=2) + "\n")
    print(f"{len(stale)} key(s) updated" if stale else "keys up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
