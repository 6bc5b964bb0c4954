"""What the picture scripts share: the PNG and BMP encoders and the antialiased shape helpers.
Standard library only."""
import math
import struct
import zlib


def encode_png(w, h, rows, alpha):
    """PNG bytes of h rows of w pixels; `rows` holds each row's filter byte (0) then RGB or
    RGBA bytes."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    return png


def encode_bmp(w, h, rows, alpha, in_place=False):
    """Uncompressed BMP bytes of the same rows as encode_png takes: 24-bit without alpha, else
    32-bit with an alpha mask (a version 4 header). For pictures the program needs at once: it
    reads them with no decoding work worth the name. `in_place`: an opaque picture as 32-bit
    rows from top to bottom, the program's own pixel layout, which it uses where it lies."""
    px = 4 if alpha else 3
    out_px = 4 if alpha or in_place else 3
    stride = (w * out_px + 3) & ~3
    body = bytearray()
    order = range(h) if in_place else range(h - 1, -1, -1)  # BMP rows run bottom to top
    for y in order:
        row = rows[y * (w * px + 1) + 1:(y + 1) * (w * px + 1)]
        for x in range(w):
            p = row[px * x:px * x + px]
            body += bytes((p[2], p[1], p[0]))  # each pixel BGR(A)
            if alpha:
                body.append(p[3])
            elif in_place:
                body.append(255)
        body += b"\0" * (stride - w * out_px)
    if in_place:
        info = struct.pack("<IiiHHIIiiII", 40, w, -h, 1, 32, 0, len(body), 3780, 3780, 0, 0)
    elif alpha:
        info = struct.pack("<IiiHHIIiiII", 108, w, h, 1, 32, 3, len(body), 3780, 3780, 0, 0)
        info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
        info += b"BGRs" + b"\0" * 48  # sRGB; no end points or gamma
    else:
        info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    offset = 14 + len(info)
    return struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset) + info + bytes(body)


def save_picture(name, w, h, rows, alpha, in_place=False):
    """Writes a PNG, or a BMP when the name says so; `rows` as encode_png takes them."""
    if name.endswith(".bmp"):
        data = encode_bmp(w, h, rows, alpha, in_place)
    else:
        data = encode_png(w, h, rows, alpha)
    with open(name, "wb") as out:
        out.write(data)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def cover(d):
    """Antialiased coverage of a pixel whose centre lies at signed distance d (inside < 0)."""
    return clamp(0.5 - d)


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def round_rect(x, y, x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment(x, y, ax, ay, bx, by, r):
    px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
    t = clamp((px * vx + py * vy) / (vx * vx + vy * vy))
    return math.hypot(px - vx * t, py - vy * t) - r


def over(dst, rgb, a):
    """Paints colour rgb with opacity a over dst = [r, g, b, alpha]."""
    if a <= 0:
        return
    r, g, b, da = dst
    oa = a + da * (1 - a)
    for i in range(3):
        dst[i] = (rgb[i] * a + dst[i] * da * (1 - a)) / oa
    dst[3] = oa
