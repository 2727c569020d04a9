#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file of the project names its licence in an SPDX
line near its top; with --fix, writes the line into the files that lack it.

    tools/spdx_headers.py [--fix] [ROOT]

Source files are the code, build files, scripts, the help pages, the manual
page, the icon's drawing and the desktop entry: what git tracks (or, outside a
checkout, what lies) under ROOT, less build folders. Exit status 1 lists the
files without the line."""

import os
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier: " + LICENCE
# How far down the line may stand: below a shebang or an XML declaration.
WITHIN = 3

COMMENTS = {
    ".cpp": "// {}", ".h": "// {}",
    ".py": "# {}", ".sh": "# {}", ".cmake": "# {}", ".txt": "# {}", ".desktop": "# {}",
    ".html": "<!-- {} -->", ".svg": "<!-- {} -->", ".qrc": "<!-- {} -->",
    ".6": '.\\" {}',
}
SCRIPT_FOLDERS = ("scripts/", ".ci/")


def comment_for(path):
    name = os.path.basename(path)
    ext = os.path.splitext(name)[1]
    if ext == ".txt":
        return COMMENTS[ext] if name == "CMakeLists.txt" else None
    if ext in COMMENTS:
        return COMMENTS[ext]
    if not ext and path.startswith(SCRIPT_FOLDERS):
        return "# {}"
    return None


def tracked(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                             capture_output=True).stdout.decode()
        return [p for p in out.split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d not in ("build", ".git")]
            files += [os.path.relpath(os.path.join(folder, n), root) for n in names]
        return files


def has_tag(text):
    return any(TAG in line for line in text.splitlines()[:WITHIN])


def with_tag(text, comment):
    lines = text.splitlines(keepends=True)
    line = comment.format(TAG) + "\n"
    # A shebang, an XML declaration or a doctype must stay first.
    at = 1 if lines and lines[0].startswith(("#!", "<?xml", "<!DOCTYPE")) else 0
    return "".join(lines[:at] + [line] + lines[at:])


def main(argv):
    fix = "--fix" in argv
    args = [a for a in argv if a != "--fix"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    missing = []
    for path in sorted(tracked(root)):
        comment = comment_for(path)
        full = os.path.join(root, path)
        if comment is None or not os.path.isfile(full):
            continue
        with open(full, encoding="utf-8", newline="") as f:
            text = f.read()
        if has_tag(text):
            continue
        if fix:
            with open(full, "w", encoding="utf-8", newline="") as f:
                f.write(with_tag(text, comment))
        else:
            missing.append(path)
    for path in missing:
        print(f"{path}: no '{TAG}' line in its first {WITHIN} lines")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
