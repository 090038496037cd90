"""The library exports exactly the functions that the public headers declare."""
import pathlib
import re
import subprocess
import sys

LINKER_SYMBOLS = {"__bss_start", "_edata", "_end"}

declared = set()
for header in pathlib.Path("include/kxsdk").glob("*.h"):
    declared.update(re.findall(r"^KX_API\b[^;(]*?(\w+)\s*\(", header.read_text(), re.M))

listing = subprocess.check_output(["nm", "-D", "--defined-only", sys.argv[1]], text=True)
exported = {line.split()[-1] for line in listing.splitlines()} - LINKER_SYMBOLS

faults = [f"declared but not exported: {name}" for name in sorted(declared - exported)]
faults += [f"exported but not declared: {name}" for name in sorted(exported - declared)]
sys.exit("\n".join(faults) or 0)
