#!/usr/bin/env python3
"""Fails when a library includes a header of a library it does not link directly.

A link through another library does not count: every library states in its own DEPS what it
uses, so a header of a model reached only through, say, the shared record's model shows up here
instead of passing unnoticed.

SDL stays in one place: only src/platform/frontend/sdl2/ includes SDL's headers, names SDL in
its CMakeLists.txt or links an SDL package, and no other library under src/ links that one.

Run as a test: check_includes.py <source root> <build/layers.json>.
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]((?:SDL2/)?SDL[^>"]*)[>"]', re.M)
SDL_NAME = re.compile(r'\bSDL2?(?:_\w+)?\b')
SDL_DIR = "src/platform/frontend/sdl2"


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


def find_sdl_problems(root, libs):
    """SDL used anywhere under src/ but in SDL_DIR: includes, CMake files, links."""
    def in_sdl_dir(rel):
        return rel == SDL_DIR or rel.startswith(SDL_DIR + "/")

    problems = []
    for base, subdirs, files in os.walk(os.path.join(root, "src")):
        subdirs.sort()
        for fname in sorted(files):
            path = os.path.join(base, fname)
            rel = os.path.relpath(path, root)
            if in_sdl_dir(rel):
                continue
            if fname.endswith((".hpp", ".cpp", ".h")):
                with open(path, encoding="utf-8") as f:
                    for inc in SDL_INCLUDE.findall(f.read()):
                        problems.append(f"{rel}: includes <{inc}>; only {SDL_DIR}/ uses SDL")
            elif fname == "CMakeLists.txt":
                with open(path, encoding="utf-8") as f:
                    lines = [line.split("#", 1)[0] for line in f]
                for number, line in enumerate(lines, 1):
                    if SDL_NAME.search(line):
                        problems.append(f"{rel}:{number}: names SDL; only {SDL_DIR}/ uses SDL")

    sdl_libs = {name for name, info in libs.items()
                if any(p.startswith("SDL2") for p in info.get("packages", []))}
    # Libraries that reach SDL through their links, to the first one that links it.
    reaches = {name: name for name in sdl_libs}
    changed = True
    while changed:
        changed = False
        for name, info in sorted(libs.items()):
            if name in reaches:
                continue
            for dep in sorted(info.get("deps", [])):
                if dep in reaches:
                    reaches[name] = dep
                    changed = True
                    break
    for name in sorted(reaches):
        d = libs[name]["dir"].rstrip("/")
        if not d.startswith("src/") or in_sdl_dir(d):
            continue
        how = "links SDL" if name in sdl_libs else f"links {reaches[name]}, which reaches SDL"
        problems.append(f"{name} ({d}) {how}; only {SDL_DIR}/ uses SDL")
    return problems


def main(root, manifest_path):
    libs = load_manifest(manifest_path)
    problems = find_problems(root, libs) + find_sdl_problems(root, libs)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s): include libraries through direct links only (add the library "
              f"to the includer's DEPS, or drop the include); use SDL only in {SDL_DIR}/")
        return 1
    print(f"includes of {len(libs)} libraries follow their direct links")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
