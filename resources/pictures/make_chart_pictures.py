#!/usr/bin/env python3
"""Draws the pictures of the chart and the tables panel.

chartback.png   760 x 713  the chart picture's dark background (11400 x 10695 twips), opaque
bitmap101.png    70 x 46   a pool table switched off
bitmap102.png    70 x 46   a pool table switched on
bitmap103.png    18 x 14   the rack of a losers' side match
bitmap104.png    18 x 14   the rack of a winners' side match
bitmap105.png    18 x 14   the hot rack

The background stays dark and quiet so that the light connector lines, the drop numbers and the
position labels read clearly over it. Run it from this folder; it needs only the standard library.
"""
import math

from pngdraw import clamp, cover, circle, round_rect as box, segment, over, save_png


def triangle(x, y, pts):
    """Signed distance to a convex polygon given clockwise on screen."""
    d = -1e9
    for i in range(len(pts)):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % len(pts)]
        ex, ey = bx - ax, by - ay
        ln = math.hypot(ex, ey)
        d = max(d, (x - ax) * ey / ln - (y - ay) * ex / ln)
    return d


def write_png(name, w, h, pixel, alpha=True):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows += bytes((int(clamp(r / 255) * 255 + 0.5), int(clamp(g / 255) * 255 + 0.5),
                           int(clamp(b / 255) * 255 + 0.5)))
            if alpha:
                rows.append(int(clamp(a) * 255 + 0.5))
    save_png(name, w, h, rows, alpha)


# --- the chart's background -------------------------------------------------------------------

BW, BH = 760, 713


def background(x, y):
    # Deep blue-green felt, darker towards the edges.
    t = clamp(math.hypot((x - BW / 2) / (BW * 0.62), (y - BH / 2) / (BH * 0.62)))
    k = (1 - t * t)
    p = [4 + 12 * k, 8 + 20 * k, 10 + 22 * k, 1.0]
    # A faint diamond lattice, like the stitching of a cloth.
    for u in ((x + y) % 56, (x - y) % 56):
        over(p, (26, 48, 52), 0.55 * cover(min(u, 56 - u) - 0.5))
    # A ghost of a rack of balls in the upper right and an 8-ball low on the right.
    tri = [(650, 46), (722, 170), (578, 170)]
    over(p, (40, 64, 60), 0.9 * cover(abs(triangle(x, y, tri)) - 1.2))
    d8 = circle(x, y, 600, 590, 74)
    over(p, (0, 0, 0), 0.55 * cover(d8))
    over(p, (44, 70, 72), 0.8 * cover(abs(d8) - 1.0))
    over(p, (40, 60, 62), 0.7 * cover(abs(circle(x, y, 600, 590, 30)) - 1.0))
    over(p, (40, 60, 62), 0.7 * cover(abs(circle(x, y, 600, 578, 8)) - 1.3))
    over(p, (40, 60, 62), 0.7 * cover(abs(circle(x, y, 600, 600, 10)) - 1.3))
    # A cue along the bottom left, pointing at the 8-ball.
    over(p, (46, 40, 30), 0.8 * cover(abs(segment(x, y, 60, 700, 500, 620, 3.0)) - 0.8))
    return p


# --- the pool tables ----------------------------------------------------------------------------

TW, TH = 70, 46
POCKETS = [(4, 4), (35, 3), (66, 4), (4, 42), (35, 43), (66, 42)]


def table(x, y, on):
    p = [0.0, 0.0, 0.0, 1.0]
    rail = (128, 78, 38) if on else (70, 52, 40)
    over(p, rail, cover(box(x, y, 0.5, 0.5, TW - 0.5, TH - 0.5, 4)))
    over(p, (0, 0, 0), 0.35 * cover(abs(box(x, y, 0.5, 0.5, TW - 0.5, TH - 0.5, 4)) - 0.6))
    cloth = (70, 176, 92) if on else (58, 66, 62)
    over(p, cloth, cover(box(x, y, 6, 6, TW - 6, TH - 6, 1)))
    if on:
        # light falling on the middle of the cloth
        g = clamp(1 - math.hypot((x - 35) / 30, (y - 23) / 18))
        over(p, (150, 220, 150), 0.35 * g)
        over(p, (230, 230, 230), cover(circle(x, y, 52, 23, 1.2)))  # the foot spot
        for dx in (14, 24, 46, 56):  # sights on the rails
            over(p, (240, 220, 170), cover(circle(x, y, dx, 2.6, 0.8)))
            over(p, (240, 220, 170), cover(circle(x, y, dx, TH - 2.6, 0.8)))
    else:
        # a cover drawn over the cloth, with a fold
        over(p, (90, 96, 92), 0.6 * cover(segment(x, y, 10, 40, 60, 8, 0.6)))
    for px, py in POCKETS:
        over(p, (8, 8, 8), cover(circle(x, y, px, py, 3.2)))
    return p


# --- the racks ----------------------------------------------------------------------------------

RW, RH = 18, 14
RACK = [(9, 0.6), (17.4, 13.4), (0.6, 13.4)]
BALLS = [(9, 4.6, (250, 200, 30)), (7.3, 7.4, (30, 70, 200)), (10.7, 7.4, (200, 30, 30)),
         (5.6, 10.2, (120, 40, 160)), (9, 10.2, (20, 20, 20)), (12.4, 10.2, (240, 120, 20))]


def rack(x, y, frame, glow=None):
    p = [0.0, 0.0, 0.0, 0.0]
    t = triangle(x, y, RACK)
    if glow:
        over(p, glow, 0.7 * cover(t - 1.0))
    over(p, frame, cover(t))
    over(p, (250, 246, 230), cover(t + 1.6))
    for bx, by, c in BALLS:
        over(p, c, cover(circle(x, y, bx, by, 1.55)))
    over(p, (0, 0, 0), 0.5 * cover(abs(t) - 0.5))
    return p


def main():
    write_png("chartback.png", BW, BH, background, alpha=False)  # opaque: no alpha to blend
    write_png("bitmap101.png", TW, TH, lambda x, y: table(x, y, False))
    write_png("bitmap102.png", TW, TH, lambda x, y: table(x, y, True))
    write_png("bitmap103.png", RW, RH, lambda x, y: rack(x, y, (90, 120, 190)))
    write_png("bitmap104.png", RW, RH, lambda x, y: rack(x, y, (170, 100, 40)))
    write_png("bitmap105.png", RW, RH, lambda x, y: rack(x, y, (230, 30, 20), (255, 230, 60)))


if __name__ == "__main__":
    main()
