#!/usr/bin/env python3
"""Draws the Calcutta manager's pictures.

calcbanner.png  756 x 57  the banner: felt with a rack and a cue (the start picture sits at its
                          right end)
calcstart.png    45 x 30  the start/end of the auction: a gavel
calcsold.png    202 x 27  the plaque the competitor's auction caption stands on
calcdeco.png     36 x 36  the decoration between the summary and the wager card: a ball

Run it from this folder; it needs only the standard library.
"""
import math

from pngdraw import circle, clamp, cover, draw, over, round_rect, segment

COLOURS = [(235, 190, 20), (30, 70, 200), (210, 40, 40), (120, 40, 150), (240, 120, 20),
           (20, 130, 60), (140, 40, 30), (30, 30, 30)]


def ball(p, x, y, cx, cy, r, rgb):
    a = cover(circle(x, y, cx, cy, r))
    if a <= 0:
        return
    d = math.hypot(x - (cx - r * 0.35), y - (cy - r * 0.35)) / (r * 1.6)
    k = 1.15 - 0.55 * clamp(d)
    over(p, tuple(min(255, c * k) for c in rgb), a)


def felt(x, y):
    k = 0.75 + 0.25 * math.sin(math.pi * y / 57)
    return (20 * k, 110 * k, 55 * k)


def banner(p, x, y):
    # A wooden rail along the top and the bottom.
    if y < 4 or y > 53:
        over(p, (110, 70, 35), 1.0)
    k = 0
    for row in range(4):
        for i in range(row + 1):
            cx = 20 + row * 11
            cy = 28.5 + (i - row / 2) * 12
            ball(p, x, y, cx, cy, 5.6, COLOURS[k % len(COLOURS)])
            k += 1
    # The cue ball and a cue aimed at the rack.
    ball(p, x, y, 120, 28.5, 5.6, (245, 245, 240))
    over(p, (200, 160, 100), cover(segment(x, y, 132, 28.5, 330, 28.5, 1.6)))


def gavel(p, x, y):
    over(p, (90, 50, 25), cover(segment(x, y, 12, 26, 30, 10, 2.0)))
    head = round_rect(x, y, 22, 2, 42, 14, 3)
    over(p, (150, 95, 45), cover(head))
    over(p, (200, 160, 60), cover(segment(x, y, 27, 3, 27, 13, 0.9)))
    over(p, (200, 160, 60), cover(segment(x, y, 37, 3, 37, 13, 0.9)))


def plaque(p, x, y):
    a = cover(round_rect(x, y, 1, 1, 201, 26, 6))
    k = 0.8 + 0.2 * math.cos(math.pi * (y - 13) / 27)
    over(p, (215 * k, 180 * k, 90 * k), a)
    inner = round_rect(x, y, 4, 4, 198, 23, 4)
    over(p, (240 * k, 215 * k, 140 * k), cover(inner))


def deco(p, x, y):
    ball(p, x, y, 18, 18, 16.5, (210, 40, 40))
    over(p, (255, 255, 255), cover(circle(x, y, 18, 17, 7)))


def plain(colour):
    return lambda x, y: colour


if __name__ == "__main__":
    frame = (158, 187, 197)  # the window's colour, &H00C5BB9E
    draw("calcbanner.png", 756, 57, banner, felt)
    draw("calcstart.png", 45, 30, gavel, plain(frame))
    draw("calcsold.png", 202, 27, plaque, plain(frame))
    draw("calcdeco.png", 36, 36, deco, plain(frame))
