#!/usr/bin/env python3
"""Makes a content folder that differs from another by a few edits, for the content-check tests.

    content_edit.py <content folder> <new folder> <edits.json>

The new folder is made afresh as a copy of the content folder, then each edit of the list is
applied in order. An edit names a file (relative to the folder) and one of:
  "set": value at "pointer"                a JSON pointer into the file ("" is the whole file)
  "remove": true at "pointer"              drops that member or array element
  "drop_where": {member: value} at "pointer"  drops the array's elements that match them all
  "text": "..."                            writes the file's bytes as this text (UTF-8)
  "delete": true                           removes the file
JSON files are written back indented by two spaces.
"""
import json
import shutil
import sys
from pathlib import Path


def walk(document, pointer):
    """The parent of the pointer's target and the target's key (an int for an array)."""
    parts = [p.replace("~1", "/").replace("~0", "~") for p in pointer.split("/")[1:]]
    parent = document
    for part in parts[:-1]:
        parent = parent[int(part)] if isinstance(parent, list) else parent[part]
    last = parts[-1]
    return parent, int(last) if isinstance(parent, list) else last


def apply(folder, edit):
    path = folder / edit["file"]
    if edit.get("delete"):
        path.unlink()
        return
    if "text" in edit:
        path.write_bytes(edit["text"].encode("utf-8"))
        return
    # The whole file is the one element of a holder, so that "" points at it like any member.
    holder = [json.loads(path.read_text(encoding="utf-8"))]
    pointer = edit.get("pointer", "")
    parent, key = walk(holder[0], pointer) if pointer else (holder, 0)
    if "set" in edit:
        parent[key] = edit["set"]
    elif edit.get("remove") and pointer:
        del parent[key]
    elif "drop_where" in edit:
        match = edit["drop_where"]
        before = parent[key]
        parent[key] = [e for e in before if not all(e.get(k) == v for k, v in match.items())]
        if len(parent[key]) == len(before):
            raise SystemExit(f"{edit['file']}: nothing at '{pointer}' matches {match}")
    else:
        raise SystemExit(f"{edit['file']}: an edit needs set, remove (of a member), drop_where, text or delete")
    document = holder[0]
    path.write_text(json.dumps(document, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    source, target, edits = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    if target.exists():
        shutil.rmtree(target)
    shutil.copytree(source, target)
    for edit in json.loads(edits.read_text(encoding="utf-8")):
        apply(target, edit)


if __name__ == "__main__":
    main()
