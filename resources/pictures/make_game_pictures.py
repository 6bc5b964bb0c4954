#!/usr/bin/env python3
"""Draws the game pictures of the locked setup summary, on its white background.

bitmap112.png  36 x 36  8 Ball: a black ball with the white spot and its 8
bitmap113.png  36 x 36  9 Ball: a striped yellow ball with its 9
bitmap114.png  47 x 36  14.1: a racked triangle of fifteen balls

24-bit BMP files, stored uncompressed. Run it from this folder; it needs only the standard
library.
"""
import math

from pngdraw import circle, clamp, cover, draw, over, segment

WHITE = (255, 255, 255)
DIGITS = {  # 3 x 5 strokes, as segments on a unit grid
    "8": [(0, 0, 2, 0), (0, 2, 2, 2), (0, 4, 2, 4), (0, 0, 0, 4), (2, 0, 2, 4)],
    "9": [(0, 0, 2, 0), (0, 2, 2, 2), (0, 4, 2, 4), (0, 0, 0, 2), (2, 0, 2, 4)],
}


def ball(p, x, y, cx, cy, r, rgb):
    """A ball lit from the top left."""
    a = cover(circle(x, y, cx, cy, r))
    if a <= 0:
        return
    d = math.hypot(x - (cx - r * 0.35), y - (cy - r * 0.35)) / (r * 1.6)
    k = 1.15 - 0.55 * clamp(d)
    over(p, tuple(min(255, c * k) for c in rgb), a)


def digit(p, x, y, ch, ox, oy, s, rgb):
    d = min(segment(x, y, ox + ax * s, oy + ay * s, ox + bx * s, oy + by * s, s * 0.28)
            for ax, ay, bx, by in DIGITS[ch])
    over(p, rgb, cover(d))


def eight(p, x, y):
    ball(p, x, y, 18, 18, 16.5, (30, 30, 30))
    over(p, WHITE, cover(circle(x, y, 18, 17, 7)))
    digit(p, x, y, "8", 16, 13, 2, (10, 10, 10))


def nine(p, x, y):
    ball(p, x, y, 18, 18, 16.5, (245, 245, 240))
    if abs(y - 18) < 8:
        a = cover(circle(x, y, 18, 18, 16.5))
        over(p, (235, 190, 20), a * clamp(8 - abs(y - 18)))
    over(p, WHITE, cover(circle(x, y, 18, 18, 6.5)))
    digit(p, x, y, "9", 16, 14, 2, (10, 10, 10))


COLOURS = [(235, 190, 20), (30, 70, 200), (210, 40, 40), (120, 40, 150), (240, 120, 20),
           (20, 130, 60), (140, 40, 30), (30, 30, 30)]


def rack(p, x, y):
    r = 3.8
    k = 0
    for row in range(5):
        for i in range(row + 1):
            cx = 23.5 + (i - row / 2) * 2 * r
            cy = 6.0 + row * 2 * r * 0.9
            ball(p, x, y, cx, cy, r, COLOURS[k % len(COLOURS)])
            k += 1
    # The triangle around them.
    t = min(segment(x, y, 23.5, 0.8, 4.0, 34.5, 0.7), segment(x, y, 23.5, 0.8, 43, 34.5, 0.7),
            segment(x, y, 4.0, 34.5, 43, 34.5, 0.7))
    over(p, (120, 80, 40), cover(t))


draw("bitmap112.png", 36, 36, eight, lambda x, y: WHITE)
draw("bitmap113.png", 36, 36, nine, lambda x, y: WHITE)
draw("bitmap114.png", 47, 36, rack, lambda x, y: WHITE)
