"""Each public header compiles alone as C99 and as C++, and kxsdk.h includes them all."""
import pathlib
import subprocess
import sys

compiler = sys.argv[1]
headers = sorted(pathlib.Path("include/kxsdk").glob("*.h"))
umbrella = pathlib.Path("include/kxsdk/kxsdk.h").read_text()
flags = ["-fsyntax-only", "-Iinclude", "-Wall", "-Wextra", "-Werror", "-pedantic"]

faults = []
for header in headers:
    include = f'#include "kxsdk/{header.name}"'
    if header.name != "kxsdk.h" and include not in umbrella:
        faults.append(f"kxsdk.h does not include {header.name}")
    for language, standard in [("c", "c99"), ("c++", "c++11")]:
        command = [compiler, "-x", language, f"-std={standard}", *flags, "-"]
        if subprocess.run(command, input=include + "\nint host;\n", text=True).returncode:
            faults.append(f"{header} does not compile as {standard}")
sys.exit("\n".join(faults) or 0)
