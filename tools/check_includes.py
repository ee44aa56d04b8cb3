#!/usr/bin/env python3
"""Fails when a library includes a header of a library it does not link directly.

A link through another library does not count: every library states in its own DEPS what it
uses, so a header of a model reached only through, say, the shared record's model shows up here
instead of passing unnoticed.

Run as a test: check_includes.py <source root> <build/layers.json>.
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def load_manifest(path):
    with open(path) as f:
        return json.load(f)


def find_problems(root, libs):
    dirs = {name: info["dir"].rstrip("/") for name, info in libs.items()}
    deps = {name: set(info.get("deps", [])) for name, info in libs.items()}

    def owner(rel_path):
        best, best_len = None, -1
        for name, d in dirs.items():
            if (rel_path == d or rel_path.startswith(d + "/")) and len(d) > best_len:
                best, best_len = name, len(d)
        return best

    def path_to(start, goal):
        # The shortest chain of links from start to goal, to name it in the message.
        came_from = {start: None}
        todo = [start]
        while todo:
            nxt = []
            for lib in todo:
                for dep in sorted(deps.get(lib, ())):
                    if dep not in came_from:
                        came_from[dep] = lib
                        nxt.append(dep)
            todo = nxt
        if goal not in came_from:
            return None
        chain = [goal]
        while came_from[chain[-1]] is not None:
            chain.append(came_from[chain[-1]])
        return list(reversed(chain))

    problems = []
    for name, d in sorted(dirs.items()):
        allowed = deps[name] | {name}
        for base, subdirs, files in os.walk(os.path.join(root, d)):
            subdirs.sort()
            for fname in sorted(files):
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
                    if not target or target in allowed:
                        continue
                    chain = path_to(name, target)
                    how = (f"reached only through {' -> '.join(chain)}" if chain
                           else "not linked at all")
                    problems.append(f"{rel}: includes \"{inc}\" of {target}, which {name} "
                                    f"does not link directly ({how})")
    return problems


def main(root, manifest_path):
    libs = load_manifest(manifest_path)
    problems = find_problems(root, libs)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) of libraries not linked directly; "
              "add the library to the includer's DEPS, or drop the include")
        return 1
    print(f"includes of {len(libs)} libraries follow their direct links")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
