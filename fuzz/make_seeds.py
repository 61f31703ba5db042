#!/usr/bin/env python3
"""Writes the hand-picked seed inputs of the three fuzz targets into their corpus folders.

Usage: fuzz/make_seeds.py   (from anywhere; rewrites only the files named seed-*)
Each seed is one edge case the forms or the line buffer are known to treat specially; fuzzing
grows the rest of each corpus from them (see fuzz/README.md).
"""
import math
import pathlib
import struct

root = pathlib.Path(__file__).resolve().parent


def write(target, name, data):
    folder = root / target / "corpus"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / ("seed-" + name)).write_bytes(bytes(data))


def bits(x):
    return struct.pack("<d", x)


def from_bits(n):
    return struct.pack("<Q", n)


# ---- float_forms: 8-byte little-endian binary64 patterns ----
float_seeds = {
    "zeros": bits(0.0) + bits(-0.0),
    "subnormal-ends": from_bits(1) + from_bits((1 << 52) - 1),
    "normal-ends": from_bits(1 << 52) + bits(1.7976931348623157e308),
    "infinities": bits(math.inf) + bits(-math.inf),
    "nans": from_bits(0x7FF8000000000000) + from_bits(0xFFF0000000000001) + from_bits(0x7FFFFFFFFFFFFFFF),
    "debug-thresholds": bits(1e16) + bits(1e-4) + bits(9.999999999999998e15) + bits(9e-5),
    "tie": bits(1 + 2.0**-17),
    "small-decimals": bits(0.1) + bits(0.1 + 0.2) + bits(7.2) + bits(-7.2) + bits(3.3) + bits(7.0),
    "powers-of-ten": b"".join(bits(10.0**e) for e in (-323, -7, 15, 21, 22, 300, 308)),
    "powers-of-two": b"".join(bits(2.0**e) for e in (-1074, -1022, -1, 53, 54, 1023)),
}
for name, data in float_seeds.items():
    write("float_forms", name, data)

# ---- text_debug: a mode byte (0: lossy UTF-8, 1: 3-byte scalar values, 2: the bytes as they are), then the bytes ----
lossy = {
    "plain": "hello, world",
    "backslash-escapes": "tab\there\nquote\" back\\slash nul\0 cr\r apostrophe'",
    "controls": "\x01\x1f\x7f\x80\x9f",
    "white-space": "\u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000",
    "combining": "e\u0301 a\u0300\u0308",
    "format-and-ignorable": "\u00ad\u200b\u200d\u2060\ufeff\U000e0001",
    "private-and-unassigned": "\ue000\uf8ff\U000f0000\U0010fffd\u0378\ufffe\U0003fffe",
    "far-planes": "\U0001f600\U00020000\U000e0100\U0010ffff",
}
for name, text in lossy.items():
    write("text_debug", name, b"\x00" + text.encode("utf-8"))
write("text_debug", "invalid-bytes", b"\x00" + b"a\xffb\xc0\x80c\xed\xa0\x80d\xf4\x90\x80\x80e\xe2\x82")
write("text_debug", "raw-maximal-subparts", b"\x02" + bytes.fromhex("61F18080E180C262806380BF64"))
write("text_debug", "raw-invalid", b"\x02" + b"\xff\xfe\xe2\x82 \xed\xa0\x80\xc0\xaf\xf0\x9f\x98\n\xf4\x90\x80\x80\xe2\xe2\x82\xac")
write("text_debug", "scalars", b"\x01" + b"".join(struct.pack("<I", c)[:3] for c in
                                                   (0x0300, 0xE0001, 0x10FFFF, 0xF0000, 0xD800, 0x7F)))

# ---- stdout_writes: capacity byte, script byte, then pieces ----
def short_piece(text_length, line_feeds=()):
    return bytes([len(line_feeds) << 1]) + struct.pack("<H", text_length) + b"".join(
        struct.pack("<H", p) for p in line_feeds)


def long_piece(text_length, line_feeds=()):
    return bytes([1 | (len(line_feeds) << 1)]) + struct.pack("<H", text_length) + b"".join(
        struct.pack("<H", p) for p in line_feeds)


def char_piece(index):  # 0: line feed, 1: x, 2..4: multi-byte characters
    return bytes([0xC0 | index])


BUFFERED, NO_FAULTS = 0, 0
stdout_seeds = {
    "one-line": [short_piece(6, [5])],
    "line-of-pieces": [short_piece(2), short_piece(2), short_piece(3, [2])],
    "no-line-feed": [short_piece(3)],
    "several-line-feeds": [short_piece(5, [1, 3])],
    "exactly-capacity": [long_piece(1024)],
    "long-after-waiting": [short_piece(2), long_piece(1024)],
    "exactly-free-space": [short_piece(2), long_piece(1022), char_piece(0)],
    "one-over-free-space": [short_piece(2), long_piece(1023)],
    "long-line": [long_piece(2001, [2000])],
    "characters": [char_piece(1), char_piece(2), char_piece(3), char_piece(4), char_piece(0)],
}
for name, pieces in stdout_seeds.items():
    write("stdout_writes", name, bytes([BUFFERED, NO_FAULTS]) + b"".join(pieces))
# Scripted outcomes: 128 + (count - 1), then one byte each (see stdout_writes_checks.cpp).
write("stdout_writes", "interrupted-and-partial", bytes([BUFFERED, 128 + 3, 170, 100, 170, 120])
      + short_piece(12, [11]) + short_piece(3) + short_piece(4, [3]))
write("stdout_writes", "closed-descriptor", bytes([BUFFERED, 128 + 1, 200]) + short_piece(4, [3]) + short_piece(4, [3]))
write("stdout_writes", "broken-pipe", bytes([BUFFERED, 128 + 1, 220]) + short_piece(3) + short_piece(4, [3])
      + short_piece(4, [3]))
write("stdout_writes", "nothing-written", bytes([BUFFERED, 128 + 2, 0, 240]) + short_piece(4, [3]) + short_piece(3)
      + short_piece(4, [3]))
write("stdout_writes", "unbuffered", bytes([5, NO_FAULTS]) + short_piece(3) + short_piece(4, [3]))
write("stdout_writes", "small-capacity", bytes([6, 7, NO_FAULTS]) + short_piece(5) + short_piece(9, [4])
      + short_piece(8))

# ---- format_string: the bytes are the format string; arguments 0 int, 1 double, 2 text, 3 bool,
# 4 unsigned, 5 char, and the unsigned named w ----
format_seeds = {
    "plain": "no placeholders at all",
    "every-argument": "{} {} {} {} {} {} {w}",
    "positions-and-names": "{2} {0:+} {w:>{4}} {1:.{w}}",
    "options": "{0:*^+#012x} {1:<9.3e} {2:\u2192>8.2?} {3:^7} {5:?} {0:#b}",
    "dynamic-counts": "{:{}.{}} {0:{4}} {1:.{6}}",
    "escaped-braces": "{{}} {{{0}}} }}{{",
    "unmatched-open": "abc {",
    "unmatched-close": "abc } def",
    "nested-too-deep": "{:{{}}}",
    "unknown-type": "{:q}",
    "fill-brace": "{:{<5}",
    "missing-argument": "{9}",
    "form-not-offered": "{2:x}",
    "option-ignored": "{0:.3}",
    "count-not-integer": "{0:{1}}",
    "unknown-name": "{nobody}",
    "huge-position": "{99999999999999999999}",
    "bad-utf8-fill": b"{:\xff<5}",
}
for name, text in format_seeds.items():
    write("format_string", name, text.encode("utf-8") if isinstance(text, str) else text)
