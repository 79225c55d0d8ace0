#!/usr/bin/python3
"""Compares a native run's outputs with the browser's: every dump and text file byte for byte,
every screenshot within a per-channel tolerance, and the databases' rows.

Usage: compare_runs.py NATIVE_OUT WEB_OUT [--tolerance N] [--databases NATIVE.db WEB.db]
"""
import argparse
import os
import sqlite3
import sys

from PIL import Image, ImageChops


def rows(path):
    connection = sqlite3.connect("file:" + path + "?mode=ro", uri=True)
    try:
        return list(connection.iterdump())
    finally:
        connection.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--tolerance", type=int, default=8)
    parser.add_argument("--databases", nargs=2)
    options = parser.parse_args()

    failures = []
    native_files = sorted(os.listdir(options.native))
    web_files = sorted(os.listdir(options.web))
    if native_files != web_files:
        failures.append("different files: native %s, browser %s" % (native_files, web_files))
    worst = 0
    for name in sorted(set(native_files) & set(web_files)):
        native_path = os.path.join(options.native, name)
        web_path = os.path.join(options.web, name)
        if name.endswith(".png"):
            native = Image.open(native_path).convert("RGBA")
            web = Image.open(web_path).convert("RGBA")
            if native.size != web.size:
                failures.append("%s: %s against %s" % (name, native.size, web.size))
                continue
            largest = max(high for _, high in ImageChops.difference(native, web).getextrema())
            worst = max(worst, largest)
            if largest > options.tolerance:
                failures.append("%s: a channel differs by %d" % (name, largest))
        elif open(native_path, "rb").read() != open(web_path, "rb").read():
            failures.append("%s differs" % name)
    if options.databases:
        native_rows, web_rows = (rows(path) for path in options.databases)
        if native_rows != web_rows:
            differing = [r for r in web_rows if r not in native_rows][:3]
            failures.append("the databases differ, e.g. %s" % differing)
    for failure in failures:
        print("compare: " + failure)
    print("compare: %d files, screenshots within %d per channel%s" %
          (len(native_files), worst, ", databases equal" if options.databases and not failures else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
