#!/usr/bin/env python3
"""Fails unless every C code block of docs/guide.md stands verbatim in one of the programs of examples/guide/,
so that the guide shows only code that CI compiles and runs, unless the README shows examples/hello.c whole, and
unless the guide's table of variants lists every variant that the programs name, each with programs that name it.
With --undrawn it prints instead the variants of kxsdk/presets.h that no program of examples/guide/ names."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
guide = (root / "docs" / "guide.md").read_text(encoding="utf-8")
folder = root / "examples" / "guide"
examples = {path.name: path.read_text(encoding="utf-8") for path in sorted([*folder.glob("*.c"), *folder.glob("*.h")])}

blocks = re.findall(r"^```c\n(.*?)^```$", guide, flags=re.M | re.S)
missing = [block for block in blocks if not any(block in text for text in examples.values())]
for block in missing:
    first = block.splitlines()[0] if block.strip() else "(empty)"
    print(f"check-guide: a code block of docs/guide.md is in no program of examples/guide/: {first!r}", file=sys.stderr)
# The README's one program is examples/hello.c, whose picture scripts/gallery.sh compares with docs/hello.png.
readme = re.findall(r"^```c\n(.*?)^```$", (root / "README.md").read_text(encoding="utf-8"), flags=re.M | re.S)
hello = (root / "examples" / "hello.c").read_text(encoding="utf-8")
if readme != [hello]:
    print("check-guide: the README's C code block is not examples/hello.c as it stands", file=sys.stderr)
    missing.append("README")
# The table of Chart families lists every variant that a program of examples/guide/ names, with programs that
# name it.
programs = {name: text for name, text in examples.items() if name.endswith(".c")}
named = {v for text in examples.values() for v in re.findall(r"\bKX_VARIANT_\w+", text)} - {"KX_VARIANT_COUNT"}
if sys.argv[1:] == ["--undrawn"]:
    header = (root / "include" / "kxsdk" / "presets.h").read_text(encoding="utf-8")
    for variant in re.findall(r"^\s*(KX_VARIANT_\w+) = \d+,", header, flags=re.M):
        if variant not in named:
            print(variant)
    sys.exit(0)
listed = dict(re.findall(r"^\| `(KX_VARIANT_\w+)` \| (.*) \|$", guide, flags=re.M))
for variant in sorted(named - listed.keys()):
    print(f"check-guide: {variant} is named in examples/guide/ but not in the guide's table of variants",
          file=sys.stderr)
    missing.append(variant)
for variant, cell in sorted(listed.items()):
    drawers = re.findall(r"`([\w.]+)`", cell)
    if variant not in named or not drawers:
        print(f"check-guide: the guide's table of variants lists {variant}, which no program names", file=sys.stderr)
        missing.append(variant)
    for program in drawers:
        if not re.search(rf"\b{variant}\b", programs.get(program, "")):
            print(f"check-guide: the guide's table of variants lists {program} for {variant}, which it does not name",
                  file=sys.stderr)
            missing.append(variant)
if not blocks:
    print("check-guide: docs/guide.md has no C code block", file=sys.stderr)
sys.exit(1 if missing or not blocks else 0)
