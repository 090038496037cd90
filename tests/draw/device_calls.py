"""Writes the header that lists every exported call given a device and a graph, from the public headers.

A call is listed when one of its parameters is a device (a DrawEnv pointer) and another a graph (GraphPtr or a
Graph pointer). Usage: device_calls.py OUTPUT HEADER...
"""
import pathlib
import re
import sys

COMMENTS = re.compile(r"/\*.*?\*/|//[^\n]*", re.S)
DECLARATION = re.compile(r"\bKX_API\b[^;(]*?(\w+)\s*\(([^;]*)\)\s*;", re.S)
DEVICE = re.compile(r"^(const\s+)?DrawEnv\s*\*")
GRAPH = re.compile(r"^(const\s+)?(GraphPtr\b|Graph\s*\*)")


def parameters(text):
    """The parameters of a declaration, split at the commas outside parentheses."""
    depth, start, found = 0, 0, []
    for i, c in enumerate(text):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if c == "," and depth == 0:
            found.append(text[start:i].strip())
            start = i + 1
    found.append(text[start:].strip())
    return found


def device_calls(headers):
    calls = []
    for header in sorted(headers):
        text = COMMENTS.sub("", pathlib.Path(header).read_text())
        for name, listed in DECLARATION.findall(text):
            given = parameters(listed)
            if any(DEVICE.match(p) for p in given) and any(GRAPH.match(p) for p in given):
                calls.append(name)
    return calls


def main():
    output, headers = sys.argv[1], sys.argv[2:]
    calls = device_calls(headers)
    if not calls:
        sys.exit("device_calls.py: the headers declare no call given a device and a graph")
    lines = ["/* Every exported call given a device and a graph, as the public headers declare them. */",
             "#define KX_DEVICE_CALLS(X) \\"]
    lines += [f"  X({name}) \\" for name in calls]
    lines.append("")
    text = "\n".join(lines) + "\n"
    path = pathlib.Path(output)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


main()
