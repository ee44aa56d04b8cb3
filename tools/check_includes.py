#!/usr/bin/env python3
"""Fails when a library includes a header of a library it does not link (directly or through
its links). Run as a test: check_includes.py <source root> <build/layers.json>."""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(root, manifest_path):
    with open(manifest_path) as f:
        libs = json.load(f)
    dirs = {name: info["dir"].rstrip("/") for name, info in libs.items()}

    def owner(rel_path):
        best, best_len = None, -1
        for name, d in dirs.items():
            if (rel_path == d or rel_path.startswith(d + "/")) and len(d) > best_len:
                best, best_len = name, len(d)
        return best

    closure = {}

    def reach(name):
        if name not in closure:
            closure[name] = set()
            seen = {name}
            todo = [name]
            while todo:
                for dep in libs.get(todo.pop(), {}).get("deps", []):
                    if dep not in seen:
                        seen.add(dep)
                        todo.append(dep)
            closure[name] = seen
        return closure[name]

    problems = []
    for name, d in dirs.items():
        for base, _, files in os.walk(os.path.join(root, d)):
            for fname in files:
                if not fname.endswith((".hpp", ".cpp", ".h")):
                    continue
                path = os.path.join(base, fname)
                rel = os.path.relpath(path, root)
                if owner(rel) != name:
                    continue
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    local = os.path.normpath(os.path.join(os.path.dirname(rel), inc))
                    if os.path.exists(os.path.join(root, local)):
                        target = owner(local)
                    else:
                        target = owner(os.path.normpath(os.path.join("src", inc)))
                    if target and target not in reach(name):
                        problems.append(f"{rel}: includes \"{inc}\" of {target}, which {name} does not link")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) cross the declared library links")
        return 1
    print(f"includes of {len(dirs)} libraries follow their links")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
