#!/usr/bin/env python3
"""Draws the break-pool shuffle picture beside the registration totals: two crossing arrows.

shuffle.png  16 x 15  RGBA, transparent around the arrows

Run it from this folder; it needs only the standard library.
"""
from pngdraw import cover, draw, over, segment

W, H = 16, 15
INK = (20, 70, 20)


def arrow(x, y, ax, ay, bx, by, head):
    d = segment(x, y, ax, ay, bx, by, 0.6)
    for hx, hy in head:
        d = min(d, segment(x, y, bx, by, hx, hy, 0.6))
    return d


def shuffle(p, x, y):
    over(p, INK, cover(arrow(x, y, 2, 12, 13, 3, [(10, 3), (13, 6)])))
    over(p, INK, cover(arrow(x, y, 2, 3, 13, 12, [(10, 12), (13, 9)])))


draw("shuffle.png", W, H, shuffle)
