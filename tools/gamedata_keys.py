#!/usr/bin/env python3
"""Keeps the shipped gamedata's hashes current.

Rewrites the "key" of every object in a gamedata manifest as the SHA-1 of its file, writes the
manifest in one fixed format (two-space indent, members in their order, a final newline), and
writes the manifest's own SHA-1, the shipped set's key, into the client manifest's "gamedata".

Usage: tools/gamedata_keys.py [folder] [--client FILE] [--check]
  folder         the gamedata folder (default content/package/citadel/gamedata)
  --client FILE  the client manifest (default: client/manifest.json beside the gamedata folder)
  --check        change nothing; list every mismatch and exit 1 when there is one

Object files are looked up as the package stores them: the manifest's file name, lower-cased.
Editing an object file changes its key and so the set's own key (the manifest's SHA-1).
"""
import hashlib
import json
import os
import sys


def fixed_format(document):
    return (json.dumps(document, indent=2, ensure_ascii=False) + "\n").encode("utf-8")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def load_json(path, problems):
    try:
        return json.loads(read(path).decode("utf-8"))
    except (OSError, UnicodeDecodeError, ValueError) as e:
        problems.append(f"{path}: cannot be read as JSON: {e}")
        return None


def main(argv):
    check = False
    client_path = None
    args = []
    i = 0
    while i < len(argv):
        if argv[i] == "--check":
            check = True
        elif argv[i] == "--client":
            if i + 1 >= len(argv):
                print("--client needs a file", file=sys.stderr)
                return 2
            i += 1
            client_path = argv[i]
        else:
            args.append(argv[i])
        i += 1
    folder = args[0] if args else os.path.join("content", "package", "citadel", "gamedata")
    if client_path is None:
        client_path = os.path.join(os.path.dirname(os.path.abspath(folder)), "client", "manifest.json")
    manifest_path = os.path.join(folder, "manifest.json")

    problems = []
    manifest = load_json(manifest_path, problems)
    client = load_json(client_path, problems)
    if manifest is None or client is None:
        for p in problems:
            print(p, file=sys.stderr)
        return 1

    changed = []
    objects = manifest.get("objects")
    if not isinstance(objects, dict):
        print(f"{manifest_path}: no \"objects\"", file=sys.stderr)
        return 1
    for name, entry in objects.items():
        path = os.path.join(folder, str(entry.get("filename", "")).lower())
        if not os.path.isfile(path):
            problems.append(f"{name}: missing file {path}")
            continue
        key = hashlib.sha1(read(path)).hexdigest()
        if entry.get("key") != key:
            changed.append(f"{name}: stale key in {manifest_path}")
            entry["key"] = key
    if problems:
        for p in problems + changed:
            print(p, file=sys.stderr)
        return 1

    manifest_bytes = fixed_format(manifest)
    if read(manifest_path) != manifest_bytes and not changed:
        changed.append(f"{manifest_path}: not in the fixed format")
    set_key = hashlib.sha1(manifest_bytes).hexdigest()
    if client.get("gamedata") != set_key:
        changed.append(f"{client_path}: \"gamedata\" is not the shipped set's key {set_key}")
        client["gamedata"] = set_key
    client_bytes = fixed_format(client)
    if read(client_path) != client_bytes and not any(c.startswith(client_path) for c in changed):
        changed.append(f"{client_path}: not in the fixed format")

    if check:
        for c in changed:
            print(c, file=sys.stderr)
        return 1 if changed else 0
    with open(manifest_path, "wb") as f:
        f.write(manifest_bytes)
    with open(client_path, "wb") as f:
        f.write(client_bytes)
    print(f"{len(changed)} change(s) written" if changed else "keys up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
