#!/usr/bin/env python3
"""Runs clang-tidy over the sources under src/ that a build's compile commands name, some at a time.

Prints the findings of each file that has any, then one line for the whole run that also names the files
that took longest. A file still being read after the time allowed is stopped and counts as failed, so that
one stuck run cannot hold up the rest. Exits 1 when any file has a finding or failed.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import time

# clang-tidy says these of every file, clean or not.
CHATTER = re.compile(r"^(\d+ warnings? generated\.|Suppressed \d+ warnings.*|Use -header-filter=.*)$")


def sources(build, root):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    under = os.path.join(root, "src") + os.sep
    named = {os.path.normpath(os.path.join(entry["directory"], entry["file"])) for entry in entries}
    return sorted(path for path in named if path.startswith(under))


def tidy(binary, build, seconds, path):
    started = time.monotonic()
    try:
        run = subprocess.run([binary, "-p", build, "-quiet", "--use-color=false", path], capture_output=True,
                             text=True, errors="replace", timeout=seconds, stdin=subprocess.DEVNULL, check=False)
        said = [line for line in (run.stdout + run.stderr).splitlines() if not CHATTER.match(line)]
        failed = run.returncode != 0
        if failed and not said:
            said = [f"{path}: clang-tidy ended with {run.returncode}"]
    except subprocess.TimeoutExpired:
        failed, said = True, [f"{path}: still being read after {seconds} s, so stopped"]
    return path, failed, said, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release", help="the build folder, from the project's root")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="files read at a time")
    parser.add_argument("--seconds", type=int, default=600, help="the time allowed for one file")
    parser.add_argument("--binary", default="clang-tidy-16")
    options = parser.parse_args()
    os.chdir(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    if shutil.which(options.binary) is None:
        print(f"lint: {options.binary} is not installed", file=sys.stderr)
        return 1
    paths = sources(options.build, os.getcwd())
    if not paths:
        print(f"lint: the compile commands of {options.build} name no source under src/", file=sys.stderr)
        return 1

    started = time.monotonic()
    failures, durations = 0, []
    pool = concurrent.futures.ThreadPoolExecutor(max(1, options.jobs))
    try:
        runs = [pool.submit(tidy, options.binary, options.build, options.seconds, path) for path in paths]
        for done in concurrent.futures.as_completed(runs):
            path, failed, said, seconds = done.result()
            durations.append((seconds, os.path.relpath(path)))
            if failed:
                failures += 1
                print("\n".join(said), flush=True)
    finally:
        # On an interrupt the files not yet begun are dropped; those being read end with it.
        pool.shutdown(cancel_futures=True)

    longest = ", ".join(f"{name} {seconds:.1f} s" for seconds, name in sorted(durations, reverse=True)[:3])
    print(f"lint: {len(paths)} files, {failures} failed, in {time.monotonic() - started:.0f} s on "
          f"{options.jobs} at a time; longest {longest}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
