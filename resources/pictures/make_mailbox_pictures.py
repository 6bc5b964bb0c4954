#!/usr/bin/env python3
"""Draws the e-mail registration mark of the entry card: a mailbox on its post.

bitmap122.png  28 x 20  flag down: no e-mail registration
bitmap123.png  28 x 20  flag up: registered by e-mail

RGBA, transparent around the box. Run it from this folder; it needs only the standard library.
"""
from pngdraw import clamp, cover, over, round_rect, save_png

W, H = 28, 20
BOX = (70, 90, 140)
SLOT = (25, 30, 45)
POST = (110, 80, 50)
FLAG = (215, 30, 30)


def draw(name, flag_up):
    rows = bytearray()
    for y in range(H):
        rows.append(0)
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            p = [0.0, 0.0, 0.0, 0.0]

            def paint(colour, coverage):
                over(p, colour, coverage)

            paint(POST, cover(round_rect(px, py, 12, 12, 15, 20)))
            paint(BOX, cover(round_rect(px, py, 3, 3, 22, 13, 4)))
            paint(SLOT, cover(round_rect(px, py, 6, 7, 14, 8.5, 0.5)))
            if flag_up:
                paint(FLAG, cover(round_rect(px, py, 22, 1, 24, 10)))
                paint(FLAG, cover(round_rect(px, py, 22, 1, 27, 4.5, 0.5)))
            else:
                paint(FLAG, cover(round_rect(px, py, 22, 8, 27, 10)))
            rows += bytes(int(clamp(c / 255) * 255 + 0.5) for c in p[:3])
            rows.append(int(clamp(p[3]) * 255 + 0.5))
    save_png(name, W, H, rows, True)


draw("bitmap122.png", False)
draw("bitmap123.png", True)
