#!/usr/bin/env python3
"""Draws the break-pool shuffle picture beside the registration totals: two crossing arrows.

shuffle.png  16 x 15  RGBA, transparent around the arrows

Run it from this folder; it needs only the standard library.
"""
from pngdraw import clamp, cover, over, save_png, segment

W, H = 16, 15
INK = (20, 70, 20)


def arrow(x, y, ax, ay, bx, by, head):
    d = segment(x, y, ax, ay, bx, by, 0.6)
    for hx, hy in head:
        d = min(d, segment(x, y, bx, by, hx, hy, 0.6))
    return d


rows = bytearray()
for y in range(H):
    rows.append(0)
    for x in range(W):
        px, py = x + 0.5, y + 0.5
        p = [0.0, 0.0, 0.0, 0.0]
        over(p, INK, cover(arrow(px, py, 2, 12, 13, 3, [(10, 3), (13, 6)])))
        over(p, INK, cover(arrow(px, py, 2, 3, 13, 12, [(10, 12), (13, 9)])))
        rows += bytes(int(clamp(c / 255) * 255 + 0.5) for c in p[:3])
        rows.append(int(clamp(p[3]) * 255 + 0.5))
save_png("shuffle.png", W, H, rows, True)
