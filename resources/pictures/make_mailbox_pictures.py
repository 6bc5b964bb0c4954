#!/usr/bin/env python3
"""Draws the e-mail registration mark of the entry card: a mailbox on its post.

bitmap122.png  28 x 20  flag down: no e-mail registration
bitmap123.png  28 x 20  flag up: registered by e-mail

RGBA, transparent around the box. Run it from this folder; it needs only the standard library.
"""
from pngdraw import cover, draw, over, round_rect

W, H = 28, 20
BOX = (70, 90, 140)
SLOT = (25, 30, 45)
POST = (110, 80, 50)
FLAG = (215, 30, 30)


def mailbox(flag_up):
    def shade(p, x, y):
        over(p, POST, cover(round_rect(x, y, 12, 12, 15, 20)))
        over(p, BOX, cover(round_rect(x, y, 3, 3, 22, 13, 4)))
        over(p, SLOT, cover(round_rect(x, y, 6, 7, 14, 8.5, 0.5)))
        if flag_up:
            over(p, FLAG, cover(round_rect(x, y, 22, 1, 24, 10)))
            over(p, FLAG, cover(round_rect(x, y, 22, 1, 27, 4.5, 0.5)))
        else:
            over(p, FLAG, cover(round_rect(x, y, 22, 8, 27, 10)))
    return shade


draw("bitmap122.png", W, H, mailbox(False))
draw("bitmap123.png", W, H, mailbox(True))
