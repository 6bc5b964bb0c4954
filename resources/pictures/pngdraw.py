"""What the picture scripts share: the PNG encoder and the antialiased shape helpers.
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


def save_png(name, w, h, rows, alpha):
    with open(name, "wb") as out:
        out.write(encode_png(w, h, rows, alpha))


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


def draw(name, w, h, shade, background=None):
    """Saves the picture that shade(p, x, y) paints pixel by pixel, p = [r, g, b, alpha], x and y
    at the pixel's centre: over background(x, y) (an RGB colour), or transparent without one."""
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            p = [*background(px, py), 1.0] if background else [0.0, 0.0, 0.0, 0.0]
            shade(p, px, py)
            rows += bytes(int(clamp(c / 255) * 255 + 0.5) for c in p[:3])
            if not background:
                rows.append(int(clamp(p[3]) * 255 + 0.5))
    save_png(name, w, h, rows, background is None)
