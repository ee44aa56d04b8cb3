#!/usr/bin/env python3
"""Fails on a lambda that captures by copy written inside a co_await expression.

GCC 12 destroys such a closure twice when the coroutine resumes, so its captures (shared
pointers, tokens) are released once too often. Name the lambda first, then co_await the call.

Usage: tools/check_coroutine_temporaries.py <source root>
"""
import os
import re
import sys

CAPTURING_LAMBDA = re.compile(r"\[([^\]]*)\]\s*(\(|\{|mutable\b|->)")


def copies_something(captures):
    # Captures by reference and of `this` have nothing to destroy.
    items = [c.strip() for c in captures.split(",") if c.strip()]
    return any(not (c.startswith("&") or c == "this") for c in items)


def statements(text):
    # Good enough for our code: statements end at ';' outside string literals. Braces do not end
    # one, so a lambda's body stays with the co_await around it.
    text = re.sub(r'"(\\.|[^"\\])*"', '""', text)
    text = re.sub(r"//[^\n]*", "", text)
    start = 0
    line = 1
    for i, ch in enumerate(text):
        if ch == ";":
            yield line, text[start:i]
            line += text[start:i + 1].count("\n")
            start = i + 1


def main(root):
    problems = []
    for folder in ("src", "app", "tests", "bench"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith((".cpp", ".hpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                if "co_await" not in text:
                    continue
                for line, stmt in statements(text):
                    at = stmt.find("co_await")
                    if at >= 0 and any(copies_something(m.group(1)) for m in CAPTURING_LAMBDA.finditer(stmt, at)):
                        problems.append(f"{os.path.relpath(path, root)}:{line}: capturing lambda inside co_await")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
