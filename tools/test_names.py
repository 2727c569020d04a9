#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the ctest names too long for a line of ctest's output to fit a
terminal of 120 columns.

    tools/test_names.py [--limit N] [--ctest PATH] BUILD_DIR
    ctest --show-only=json-v1 | tools/test_names.py -

ctest pads every line to the longest name of the run: 22 columns before the
name ("1321/1321 Test #1321: ") and about 25 after it, so a name may have 73
characters. Each longer name is printed with its length, longest first.
Exit status 0 when every name fits, 1 when some do not, 2 when the list of
tests cannot be read."""

import argparse
import json
import signal
import subprocess
import sys

LIMIT = 73


def read_listing(build_dir, ctest):
    """The JSON text of ctest's test list, from BUILD_DIR or from stdin for '-'."""
    if build_dir == "-":
        return sys.stdin.read(), "standard input"
    try:
        done = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir,
                              capture_output=True, text=True, check=False)
    except FileNotFoundError as e:
        # cwd missing and ctest missing both land here; say which.
        what = "the build folder" if e.filename == build_dir else "the program"
        raise SystemExit(f"test_names: cannot run ctest: {what} \"{e.filename}\" not found")
    except NotADirectoryError:
        raise SystemExit(f"test_names: \"{build_dir}\" is not a folder")
    if done.returncode != 0:
        raise SystemExit(f"test_names: ctest in \"{build_dir}\" failed (status {done.returncode}):\n"
                         + done.stderr.strip())
    return done.stdout, build_dir


def test_names(text, source):
    try:
        listing = json.loads(text)
    except json.JSONDecodeError as e:
        raise SystemExit(f"test_names: {source} is not ctest's JSON: {e}")
    tests = listing.get("tests") if isinstance(listing, dict) else None
    if not isinstance(tests, list):
        raise SystemExit(f"test_names: {source} has no list of tests")
    return [t["name"] for t in tests if isinstance(t, dict) and isinstance(t.get("name"), str)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir", help="a configured build folder, or - for JSON on stdin")
    parser.add_argument("--limit", type=int, default=LIMIT,
                        help=f"the longest name allowed (default {LIMIT})")
    # Run as a test, the ctest of the build's own CMake is the one to ask.
    parser.add_argument("--ctest", default="ctest", help="the ctest program to run (default: ctest on PATH)")
    args = parser.parse_args(argv)

    text, source = read_listing(args.build_dir, args.ctest)
    names = test_names(text, source)
    if not names:
        # A folder ctest knows nothing of lists no test; that is no pass.
        raise SystemExit(f"test_names: {source} lists no test")
    long = sorted((n for n in names if len(n) > args.limit), key=lambda n: (-len(n), n))
    for name in long:
        print(f"{len(name):4} {name}")
    if long:
        print(f"test_names: {len(long)} of {len(names)} names are longer than "
              f"{args.limit} characters", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    # Piped into head, stop quietly as other tools do.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    try:
        sys.exit(main(sys.argv[1:]))
    except SystemExit as e:
        if isinstance(e.code, str):
            print(e.code, file=sys.stderr)
            sys.exit(2)
        raise
