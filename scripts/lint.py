#!/usr/bin/env python3
"""Runs clang-tidy over the sources under src/ that a build's compile commands name, some at a time.

Prints the findings of each file that has any, then one line for the whole run that also names the files
that took longest. A file still being read after the time allowed, or on which clang-tidy crashes, is read
again without the checks whose time has no bound, which is said; one still being read then is stopped and counts as failed, so that one
stuck run cannot hold up the rest. Exits 1 when any file has a finding or failed.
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

# Checks whose time on one file has no bound.
UNBOUNDED_CHECKS = ["bugprone-unchecked-optional-access"]
# clang-tidy says these of every file, clean or not.
CHATTER = re.compile(r"^(\d+ warnings? generated\.|Suppressed \d+ warnings.*|Use -header-filter=.*)$")


def sources(build, root):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    under = os.path.join(root, "src") + os.sep
    named = {os.path.normpath(os.path.join(entry["directory"], entry["file"])) for entry in entries}
    return sorted(path for path in named if path.startswith(under))


def tidy_once(binary, build, seconds, path, extra):
    """Answers whether the file failed and what clang-tidy said, or None when it ran out of time or crashed."""
    try:
        command = [binary, "-p", build, "-quiet", "--use-color=false", *extra, path]
        run = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=seconds,
                             stdin=subprocess.DEVNULL, check=False)
    except subprocess.TimeoutExpired:
        return None
    if run.returncode < 0 and not extra:
        # Killed by a signal: clang-tidy itself crashed, as its optional-access check does on some functions.
        return None
    said = [line for line in (run.stdout + run.stderr).splitlines() if not CHATTER.match(line)]
    failed = run.returncode != 0
    if failed and not said:
        said = [f"{path}: clang-tidy ended with {run.returncode}"]
    return failed, said


def tidy(binary, build, seconds, path):
    """Answers the file, whether it failed, what to say of it, its time and whether some checks were left out."""
    started = time.monotonic()
    outcome = tidy_once(binary, build, seconds, path, [])
    shortened = outcome is None
    if shortened:
        # The solver of the optional-access check may run for an hour on a function that it reads in seconds
        # on another run, or crash: the file is read again without it, and that is said.
        left_out = ", ".join(UNBOUNDED_CHECKS)
        without = "--checks=" + ",".join("-" + check for check in UNBOUNDED_CHECKS)
        outcome = tidy_once(binary, build, seconds, path, [without])
        if outcome is None:
            outcome = True, [f"{path}: still being read after {seconds} s, also without {left_out}"]
        else:
            outcome[1].insert(0, f"{path}: read without {left_out}, which had crashed or not ended after {seconds} s")
    failed, said = outcome
    return path, failed, said, time.monotonic() - started, shortened


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release", help="the build folder, from the project's root")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="files read at a time")
    parser.add_argument("--seconds", type=int, default=180, help="the time allowed for one reading of a file")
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
    failures, shortened, durations = 0, 0, []
    pool = concurrent.futures.ThreadPoolExecutor(max(1, options.jobs))
    try:
        runs = [pool.submit(tidy, options.binary, options.build, options.seconds, path) for path in paths]
        for done in concurrent.futures.as_completed(runs):
            path, failed, said, seconds, short = done.result()
            durations.append((seconds, os.path.relpath(path)))
            failures += 1 if failed else 0
            shortened += 1 if short else 0
            if said:
                print("\n".join(said), flush=True)
    finally:
        # On an interrupt the files not yet begun are dropped; those being read end with it.
        pool.shutdown(cancel_futures=True)

    longest = ", ".join(f"{name} {seconds:.1f} s" for seconds, name in sorted(durations, reverse=True)[:3])
    print(f"lint: {len(paths)} files, {failures} failed, {shortened} read without {', '.join(UNBOUNDED_CHECKS)}, "
          f"in {time.monotonic() - started:.0f} s on {options.jobs} at a time; longest {longest}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
