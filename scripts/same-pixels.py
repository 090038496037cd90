#!/usr/bin/env python3
"""Fails unless two PNG files decode to the same pixels (as 8-bit RGBA), whatever their encoders chose for
filters, compression or colour type. Reads 8-bit grey, RGB, palette, grey-alpha and RGBA, not interlaced."""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, palette, alpha = 8, b"", None, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if depth != 8 or interlace or colour not in CHANNELS:
        raise ValueError(f"{path}: depth {depth}, colour type {colour}, interlace {interlace} is not read here")
    step = CHANNELS[colour]
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            a = row[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            row[x] = (row[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(bytes(row))
        previous = row
    pixels = bytearray()
    for row in rows:
        for x in range(0, stride, step):
            p = row[x : x + step]
            if colour == 0:
                pixels += bytes((p[0], p[0], p[0], 255))
            elif colour == 2:
                pixels += p + b"\xff"
            elif colour == 3:
                i = p[0]
                pixels += palette[3 * i : 3 * i + 3] + bytes((alpha[i] if i < len(alpha) else 255,))
            elif colour == 4:
                pixels += bytes((p[0], p[0], p[0], p[1]))
            else:
                pixels += p
    return width, height, bytes(pixels)


def main():
    if len(sys.argv) != 3:
        print("usage: same-pixels.py FIRST.png SECOND.png", file=sys.stderr)
        return 2
    (w1, h1, first), (w2, h2, second) = decode(sys.argv[1]), decode(sys.argv[2])
    if (w1, h1) != (w2, h2):
        print(f"same-pixels: {sys.argv[1]} is {w1} x {h1}, {sys.argv[2]} is {w2} x {h2}", file=sys.stderr)
        return 1
    differ = sum(first[i : i + 4] != second[i : i + 4] for i in range(0, len(first), 4))
    if differ:
        print(f"same-pixels: {differ} pixels of {sys.argv[1]} and {sys.argv[2]} differ", file=sys.stderr)
        return 1
    return 0


sys.exit(main())
