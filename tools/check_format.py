#!/usr/bin/env python3
"""Checks the C++ files under src/, tests/, app/ and bench/ against .clang-format, or formats them.

Without --fix it fails naming each file clang-format would change (and the first line it would
change); with --fix it rewrites those files. The rules are clang-format 16's, the version the
setup packages install (`clang-format-16`): another major version formats some constructs
differently, so it is refused rather than reported as a tree full of changes. CLANG_FORMAT names
another binary.

Usage: tools/check_format.py <source root> [--fix]
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

FOLDERS = ("src", "tests", "app", "bench")
EXTENSIONS = (".cpp", ".hpp", ".h")
MAJOR_VERSION = 16
VIOLATION = re.compile(r"^(.+?):(\d+):\d+: (?:error|warning): code should be clang-formatted", re.M)


class Failure(Exception):
    pass


def ours(dirpath, name):
    # A build folder configured inside the tree holds generated code, not ours.
    return not name.startswith(".") and not os.path.exists(os.path.join(dirpath, name, "CMakeCache.txt"))


def sources(root):
    found = []
    for folder in FOLDERS:
        for dirpath, dirnames, files in os.walk(os.path.join(root, folder)):
            dirnames[:] = sorted(d for d in dirnames if ours(dirpath, d))
            found += [os.path.relpath(os.path.join(dirpath, n), root) for n in sorted(files) if n.endswith(EXTENSIONS)]
    return found


def clang_format():
    exe = os.environ.get("CLANG_FORMAT") or f"clang-format-{MAJOR_VERSION}"
    path = shutil.which(exe)
    if not path:
        raise Failure(f"{exe} not found: `make setup` installs it (tools/debian-packages.txt), "
                      f"or set CLANG_FORMAT to a clang-format {MAJOR_VERSION} binary")
    version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout.strip().split("\n")[0]
    match = re.search(r"version (\d+)\.", version)
    if not match or int(match.group(1)) != MAJOR_VERSION:
        raise Failure(f"{path} is \"{version}\", but .clang-format is written for clang-format {MAJOR_VERSION}: "
                      f"set CLANG_FORMAT to a clang-format {MAJOR_VERSION} binary")
    return path


def run(exe, root, args, files):
    done = subprocess.run([exe, f"--style=file:{os.path.join(root, '.clang-format')}", *args, *files],
                          cwd=root, capture_output=True, text=True)
    return done.returncode, done.stderr


def in_parallel(exe, root, args, files):
    # One clang-format per core, each over a share of the files: a few processes, not one per file.
    workers = max(1, min(os.cpu_count() or 1, len(files)))
    shares = [files[i::workers] for i in range(workers)]
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        return list(pool.map(lambda share: run(exe, root, args, share), shares))


def unformatted(exe, root, files):
    """Maps each file clang-format would change to the first line it would change."""
    found = {}
    for code, stderr in in_parallel(exe, root, ["--dry-run", "-Werror", "--ferror-limit=1"], files):
        hits = VIOLATION.findall(stderr)
        if code != 0 and not hits:
            raise Failure("clang-format failed: " + stderr.strip())
        for path, line in hits:
            found.setdefault(path, int(line))
    return dict(sorted(found.items()))


def main(argv):
    fix = "--fix" in argv
    positional = [a for a in argv if a != "--fix"]
    root = os.path.abspath(positional[0] if positional else ".")
    try:
        exe = clang_format()
        files = sources(root)
        if not files:
            raise Failure(f"no C++ files under {', '.join(FOLDERS)} of {root}")
        changes = unformatted(exe, root, files)
        if fix:
            if changes:
                for code, stderr in in_parallel(exe, root, ["-i"], list(changes)):
                    if code != 0:
                        raise Failure("clang-format failed: " + stderr.strip())
            print(f"formatted {len(changes)} of {len(files)} files")
            return 0
    except Failure as failure:
        print(f"check_format: {failure}", file=sys.stderr)
        return 1
    if changes:
        print(f"clang-format would change {len(changes)} of {len(files)} files (`make format` applies it):")
        for path, line in changes.items():
            print(f"  {path}:{line}")
        return 1
    print(f"{len(files)} files formatted as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
