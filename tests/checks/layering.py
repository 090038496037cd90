"""No folder includes a private header from a row above it, and no two folders include each other."""
import pathlib
import re
import sys

ROWS = [
    ["platform"],
    ["runtime"],
    ["graph", "format"],
    ["data"],
    ["draw", "pictures"],
    ["axes", "legend"],
    ["charts", "charts3d"],
    ["layout", "annotate"],
    ["attributes", "document", "library.cpp"],
]
ROW_OF = {folder: row for row, folders in enumerate(ROWS) for folder in folders}

faults = []
uses = {}
for path in sorted(pathlib.Path("src").rglob("*")):
    if not path.is_file():
        continue
    folder = path.parts[1]
    if folder not in ROW_OF:
        faults.append(f"{path} is in no row")
        continue
    for header in re.findall(r'^#include "([^"]+)"', path.read_text(), re.M):
        used = header.split("/")[0]
        if ".." in header:
            faults.append(f"{path} names {header} by a relative path")
        elif used in ROW_OF and used != folder:
            uses[folder, used] = path
            if ROW_OF[used] > ROW_OF[folder]:
                faults.append(f"{path} includes {header} from a row above")

for (folder, used), path in uses.items():
    if folder < used and (used, folder) in uses:
        faults.append(f"{folder} and {used} include each other: {path}, {uses[used, folder]}")
sys.exit("\n".join(faults) or 0)
