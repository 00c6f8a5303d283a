#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora: a few small valid files of each
kind the readers take, made here byte by byte so that every header field is
plain to see; the output is committed. The one JPEG, pictures/red.jpg,
comes from ImageMagick: convert -size 8x8 xc:red -quality 80 -strip."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(folder, name, data):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name), "wb") as f:
        f.write(data)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, depth, colour, rows, interlace=0, extra=b""):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def bmp(width, height, bpp, pixel_rows, compression=0, palette=b"", core=False):
    """pixel_rows: the rows as stored (bottom row first for a positive height)."""
    data = b"".join(pixel_rows)
    if core:
        info = struct.pack("<IHHHH", 12, width, abs(height), 1, bpp)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression, len(data), 2835, 2835,
                           len(palette) // 4, 0)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


def row24(pixels):
    r = b"".join(bytes(p) for p in pixels)
    return r + b"\0" * (-len(r) % 4)


def ico(entries):
    """entries: (width, height, image bytes)"""
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for w, h, image in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), offset + len(body))
        body += image
    return out + body


def gif():
    # 2 x 2, two colours, LZW minimum code size 2.
    head = b"GIF89a" + struct.pack("<HHBBB", 2, 2, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
    image = b"\x2c" + struct.pack("<HHHHB", 0, 0, 2, 2, 0) + b"\x02\x02\x44\x54\x00"
    return head + image + b"\x3b"


def pictures():
    red, black, white = (0, 0, 255), (0, 0, 0), (255, 255, 255)  # BGR
    p = {}
    p["rgb.png"] = png(4, 3, 8, 2, [bytes([255, 0, 0] * 4), bytes([0, 0, 0] * 4), bytes([0, 0, 255] * 4)])
    p["palette.png"] = png(2, 2, 8, 3, [b"\0\1", b"\1\0"],
                           extra=chunk(b"PLTE", b"\xff\xff\xff\x00\x00\x00") + chunk(b"tRNS", b"\x00"))
    p["grey16.png"] = png(2, 2, 16, 0, [b"\xff\xff\0\0", b"\0\0\xff\xff"], extra=chunk(b"tEXt", b"a\0b"))
    # Interlaced 2 x 2 RGBA: passes 1, 6 and 7 hold one pixel, one and two.
    px = bytes([9, 9, 9, 255])
    ihdr = struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 1)
    passes = b"\0" + px + b"\0" + px + b"\0" + px + px
    p["adam7.png"] = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(passes))
                      + chunk(b"IEND", b""))
    p["top.bmp"] = bmp(3, 2, 24, [row24([red, black, white]), row24([white, red, black])])
    p["down.bmp"] = bmp(2, -2, 32, [bytes([0, 0, 255, 0, 0, 0, 0, 0]), bytes([255] * 8)])
    p["indexed.bmp"] = bmp(2, 2, 8, [b"\0\1\0\0", b"\1\0\0\0"], palette=b"\0\0\0\0\xff\xff\xff\0")
    p["rle8.bmp"] = bmp(4, 2, 8, [b"\x04\x01\x00\x00\x02\x00\x02\x01\x00\x01"], compression=1,
                        palette=b"\0\0\0\0\xff\xff\xff\0")
    p["core.bmp"] = bmp(2, 2, 24, [row24([red, white]), row24([black, red])], core=True)
    p["two.gif"] = gif()
    return p


def main():
    pics = pictures()
    for name, data in pics.items():
        put("pictures", name, data)
    icon_bmp = struct.pack("<IiiHHIIiiII", 40, 2, 4, 1, 32, 0, 16, 0, 0, 0, 0) + b"\x00\x00\xff\xff" * 4 + b"\0" * 8
    put("ico", "bmp-entry.ico", ico([(2, 2, icon_bmp)]))
    put("ico", "png-entry.ico", ico([(4, 3, pics["rgb.png"])]))
    put("ico", "two-entries.ico", ico([(2, 2, icon_bmp), (2, 2, pics["palette.png"])]))
    put("pictures", "bmp-entry.ico", ico([(2, 2, icon_bmp)]))

    # A map left behind: 96 x 96 white with one black pixel, its marker and
    # an older last map; a second leftover that is blank.
    white_row = b"\xff" * (96 * 3)
    map_rows = [b"\0\0\0" + white_row[3:]] + [white_row] * 95
    left = png(96, 96, 8, 2, map_rows)
    blank = png(96, 96, 8, 2, [white_row] * 96)
    # Kinds: 0 raw recovery file, 1 marker, 2 last-map.png, 3 raw write cut
    # short, 4 PNG recovery file (earlier versions), 5 PNG write cut short.
    rec = lambda kind, pid, data: bytes([kind | (pid << 3)]) + struct.pack("<H", len(data)) + data
    # The raw form: magic, width and height, then rows of blue, green, red,
    # 0xFF; this one is cut short after two rows (the rest reads as white).
    raw_rows = (b"\0\0\0\xff" + b"\xff" * (95 * 4)) + b"\xff" * (96 * 4)
    raw = b"KVXMAP\r\n" + struct.pack("<II", 96, 96) + raw_rows
    put("recovery", "one-map", rec(0, 0, raw) + rec(1, 0, b""))
    put("recovery", "png-left-by-earlier-version", rec(4, 0, left) + rec(1, 0, b""))
    put("recovery", "newest-and-blank", rec(2, 0, blank) + rec(4, 1, blank) + rec(0, 2, raw) + rec(3, 2, b"cut"))
    put("recovery", "declined", rec(32, 0, raw))

    put("settings", "ini", b"\0" + b"8.01\r\n\r\n\r\n\r\n")
    put("settings", "old-icon", b"\1" + pics["top.bmp"])
    put("printer_settings", "named", "レーザー\r\n\r\n\r\n\r\n\r\n".encode())
    put("printer_settings", "gone", b"Gone\n")
    for i, t in enumerate([b"39_0", b"90_2", b"13_1", "ｱ_4".encode(), b"1e2_0.5"]):
        put("key_text", "k%d" % i, t)
    put("key_server", "whole", b"\0" + b"39_0\n")
    put("key_server", "cut", b"\3\1\2\1" + b"90_2\n")
    put("key_server", "long", b"\1\x30" + b"1" * 70 + b"\n")


main()
