#!/usr/bin/env python3
"""Draws the pictures of start-up and of the main window's aids.

bitmap106.png  256 x 88   the logo placeholder: asks for the hall's logo
sprite8.png    119 x 17   the busy 8-ball: 7 frames of 17 x 17, the "8" facing front at x = 34
trophy.png     884 x 91   the champion's cup: 15 frames 58 wide from x = 1, 1-pixel separators
splash.png     467 x 264  the start-up picture: a table, a rack and the program's name
welcome.png    550 x 262  the welcome background: name on top, white panel, Info/Sales/Support
flag0.png      680 x 49   10 frames of a waving flag, stars and stripes
flag1.png      680 x 49   10 frames of a waving flag, red bars and a red leaf
close.png       54 x 34   the welcome window's Close button
marovex.png     64 x 64   the program's icon: an 8-ball
hallweb.png     20 x 20   the main window's link to the hall's web page: a globe

Run it from this folder; it needs only the standard library. Text uses a small built-in
5 x 7 block font, scaled.
"""
import math

from pngdraw import circle, clamp, cover, over, save_png

FONT = {
    "A": "01110100011000111111100011000110001", "B": "11110100011111010001100011000111110",
    "C": "01110100011000010000100001000101110", "D": "11110100011000110001100011000111110",
    "E": "11111100001111010000100001000011111", "F": "11111100001111010000100001000010000",
    "G": "01110100011000010111100011000101111", "H": "10001100011111110001100011000110001",
    "I": "01110001000010000100001000010001110", "J": "00111000100001000010100101001001100",
    "K": "10001100101010011000101001001010001", "L": "10000100001000010000100001000011111",
    "M": "10001110111010110101100011000110001", "N": "10001110011010110011100011000110001",
    "O": "01110100011000110001100011000101110", "P": "11110100011000111110100001000010000",
    "Q": "01110100011000110001101011001001101", "R": "11110100011000111110101001001010001",
    "S": "01111100001000001110000010000111110", "T": "11111001000010000100001000010000100",
    "U": "10001100011000110001100011000101110", "V": "10001100011000110001100010101000100",
    "W": "10001100011000110101101011010101010", "X": "10001100010101000100010101000110001",
    "Y": "10001100010101000100001000010000100", "Z": "11111000010001000100010001000011111",
    "0": "01110100011001110101110011000101110", "2": "01110100010000100010001000100011111",
    "8": "01110100011000101110100011000101110",
    ".": "00000000000000000000000000110001100", " ": "0" * 35,
    "'": "00100001000100000000000000000000000",
}


class Canvas:
    def __init__(self, w, h, rgb=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(rgb) for _ in range(w * h)]

    def put(self, x, y, rgb, a=1.0):
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = p[i] * (1 - a) + rgb[i] * a

    def fill(self, x0, y0, x1, y1, rgb):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, rgb)

    def disc(self, cx, cy, r, rgb):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r
                self.put(x, y, rgb, clamp(0.5 - d))

    def text(self, x, y, s, scale, rgb, across=None):
        """Text `scale` pixels a dot high and `across` (default the same, may be a fraction)
        pixels a dot wide; fractional edges are shaded."""
        across = across or scale
        for ch in s:
            g = FONT.get(ch.upper(), FONT[" "])
            for i, bit in enumerate(g):
                if bit != "1":
                    continue
                gx, gy = i % 5, i // 5
                x0, x1 = x + gx * across, x + (gx + 1) * across
                for px in range(math.floor(x0), math.ceil(x1)):
                    a = min(px + 1, x1) - max(px, x0)
                    for py in range(y + gy * scale, y + (gy + 1) * scale):
                        self.put(px, py, rgb, a)
            x += 6 * across

    def save(self, name):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                rows += bytes(int(clamp(c / 255) * 255 + 0.5) for c in self.px[y * self.w + x])

        save_png(name, self.w, self.h, rows, False)


def text_width(s, scale, across=None):
    across = across or scale
    return len(s) * 6 * across - across


def centred(c, y, s, scale, rgb):
    c.text((c.w - text_width(s, scale)) // 2, y, s, scale, rgb)


def logo():
    c = Canvas(256, 88, (235, 235, 228))
    c.fill(0, 0, 256, 2, (90, 90, 90))
    c.fill(0, 86, 256, 88, (90, 90, 90))
    c.fill(0, 0, 2, 88, (90, 90, 90))
    c.fill(254, 0, 256, 88, (90, 90, 90))
    centred(c, 12, "YOUR LOGO HERE", 2, (20, 60, 20))
    centred(c, 40, "INSERT THE HALL'S LOGO", 1, (40, 40, 40))
    centred(c, 54, "THROUGH POOL HALL SETUP", 1, (40, 40, 40))
    c.save("bitmap106.png")


def eight_ball_strip():
    c = Canvas(119, 17)
    for f in range(7):
        x0 = f * 17
        c.disc(x0 + 8.5, 8.5, 8, (10, 10, 10))
        # The white spot turns round the ball; it faces front in frame 2 (x = 34).
        a = (f - 2) * 2 * math.pi / 7
        sx = x0 + 8.5 + 4.5 * math.sin(a)
        r = 3.6 * (0.55 + 0.45 * math.cos(a))
        if math.cos(a) > -0.6:
            c.disc(sx, 8.5, r, (245, 245, 245))
        if f == 2:
            c.disc(sx, 7.2, 1.0, (10, 10, 10))
            c.disc(sx, 9.9, 1.1, (10, 10, 10))
    c.save("sprite8.png")


def trophy_strip():
    c = Canvas(884, 91)
    for f in range(15):
        x0 = 1 + f * 59
        if x0 + 58 < 884:
            c.fill(x0 + 58, 0, x0 + 59, 91, (60, 60, 60))
        squeeze = abs(math.cos(f * math.pi / 15))
        cx = x0 + 29
        for y in range(8, 52):
            half = (22 - (y - 8) * 0.32) * (0.35 + 0.65 * squeeze) if y < 40 else 6 - (y - 40) * 0.3
            shade = 0.6 + 0.4 * math.cos(f * 2 * math.pi / 15 + (y / 50))
            c.fill(int(cx - half), y, int(cx + half + 1), y + 1,
                   (int(235 * shade), int(190 * shade), int(40 * shade)))
        c.fill(cx - 4, 52, cx + 5, 70, (200, 160, 40))
        c.fill(cx - 16, 70, cx + 17, 78, (170, 130, 30))
        c.fill(cx - 20, 78, cx + 21, 88, (110, 70, 30))
    c.save("trophy.png")


def splash():
    c = Canvas(467, 264, (0, 0, 0))
    c.fill(40, 90, 427, 240, (60, 30, 10))
    c.fill(52, 102, 415, 228, (10, 110, 50))
    for i, (dx, dy) in enumerate([(0, 0), (-8, -5), (-8, 5), (-16, -10), (-16, 0), (-16, 10)]):
        c.disc(300 + dx, 165 + dy, 4.5, [(230, 200, 30), (200, 30, 30), (20, 20, 160),
                                          (10, 10, 10), (230, 120, 20), (100, 20, 120)][i])
    c.disc(140, 165, 4.5, (245, 245, 245))
    centred(c, 20, "MAROVEX", 6, (230, 200, 60))
    centred(c, 72, "V2.0", 2, (200, 200, 200))
    c.save("splash.png")


def welcome():
    c = Canvas(550, 262, (0, 0, 0))
    centred(c, 14, "MAROVEX", 5, (230, 200, 60))
    c.fill(112, 68, 458, 212, (250, 250, 250))
    # Info, Sales and Support under the mail hot spots (62 x 20 at x 470, y 107 / 135 / 163),
    # one size for the three: narrow enough for the longest word to stay inside its spot.
    for y, word in ((110, "INFO"), (138, "SALES"), (166, "SUPPORT")):
        assert text_width(word, 2, 1.4) <= 58
        c.text(472, y, word, 2, (120, 200, 255), 1.4)
    c.save("welcome.png")


def flags():
    for kind in (0, 1):
        c = Canvas(680, 49)
        for f in range(10):
            x0 = f * 68
            for x in range(4, 66):
                wave = 3 * math.sin((x / 62) * 2 * math.pi - f * 2 * math.pi / 10)
                u = (x - 4) / 62
                for y in range(4, 46):
                    fy = y - 6 - wave
                    if not (0 <= fy < 34):
                        continue
                    if kind == 0:
                        if u < 0.4 and fy < 18:
                            rgb = (30, 40, 120) if (x + y) % 5 else (250, 250, 250)
                        else:
                            rgb = (190, 20, 30) if int(fy / (34 / 13)) % 2 == 0 else (250, 250, 250)
                    else:
                        leaf = abs(u - 0.5) * 62 + abs(fy - 16) * 0.9 < 9
                        rgb = (210, 20, 30) if u < 0.25 or u > 0.75 or leaf else (250, 250, 250)
                    c.put(x0 + x, y, rgb)
            c.fill(x0 + 2, 4, x0 + 4, 48, (150, 150, 150))
        c.save("flag%d.png" % kind)


def close_button():
    c = Canvas(54, 34, (200, 200, 200))
    centred(c, 13, "CLOSE", 1, (0, 0, 0))
    c.save("close.png")


def rgba_picture(name, size, paint):
    """A picture with a transparent background; `paint(x, y, px)` paints pixel px (centre at
    x + 0.5, y + 0.5) with `over`."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            px = [0.0, 0.0, 0.0, 0.0]
            paint(x + 0.5, y + 0.5, px)
            rows += bytes(int(clamp(v / 255 if i < 3 else v) * 255 + 0.5)
                          for i, v in enumerate(px))
    save_png(name, size, size, rows, True)


def program_icon():
    def paint(x, y, px):
        over(px, (12, 12, 14), cover(circle(x, y, 32, 32, 30)))
        # The light falls from the top left.
        shine = clamp(1 - math.hypot(x - 22, y - 20) / 18) * 0.35
        over(px, (255, 255, 255), shine * cover(circle(x, y, 32, 32, 30)))
        over(px, (250, 250, 245), cover(circle(x, y, 32, 30, 14)))
        ring = min(abs(circle(x, y, 32, 24.5, 4.2)) - 1.6, abs(circle(x, y, 32, 35, 5.2)) - 1.7)
        over(px, (12, 12, 14), cover(ring))
    rgba_picture("marovex.png", 64, paint)


def hall_web_link():
    def paint(x, y, px):
        inside = cover(circle(x, y, 10, 10, 9))
        over(px, (40, 110, 190), inside)
        # The equator, the central meridian and one pair of meridians, thin and light.
        lines = min(abs(y - 10), abs(x - 10), abs(math.hypot((x - 10) * 1.9, y - 10) - 8.8))
        over(px, (225, 240, 255), inside * 0.85 * cover(lines - 0.35))
        over(px, (225, 240, 255), 0.9 * cover(abs(circle(x, y, 10, 10, 9)) - 0.5))
    rgba_picture("hallweb.png", 20, paint)


if __name__ == "__main__":
    logo()
    eight_ball_strip()
    trophy_strip()
    splash()
    welcome()
    flags()
    close_button()
    program_icon()
    hall_web_link()
