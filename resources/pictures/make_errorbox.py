#!/usr/bin/env python3
"""Draws errorbox.png, the background picture of the error box (331 x 301 pixels).

A warning sign, a cue and an 8-ball across the top, and a soft frame around the place where
the message stands. The box's own light yellow shows through the transparent parts.
Run it from this folder; it needs nothing beyond the standard library.
"""
import math

from pngdraw import clamp, cover, circle, round_rect, segment, over, save_png

W, H = 331, 301


def tapered(x, y, ax, ay, bx, by, ra, rb):
    """A segment whose thickness runs from ra at a to rb at b."""
    px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
    t = clamp((px * vx + py * vy) / (vx * vx + vy * vy))
    return math.hypot(px - vx * t, py - vy * t) - (ra + (rb - ra) * t)


def triangle(x, y, pts):
    """Signed distance to a convex polygon given clockwise (in screen coordinates)."""
    d = -1e9
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        ln = math.hypot(ex, ey)
        # outward normal of a clockwise polygon on screen
        nx, ny = ey / ln, -ex / ln
        d = max(d, (x - ax) * nx + (y - ay) * ny)
    return d


TRI = [(54, 12), (88, 74), (20, 74)]
BALL = (282, 44, 31)


def pixel(x, y):
    p = [0.0, 0.0, 0.0, 0.0]
    # a warm band across the top, fading out before the message
    band = clamp(1 - y / 96.0)
    over(p, (255, 196, 64), 0.55 * band * band)
    # a thin gold rule under the band
    over(p, (196, 140, 24), 0.8 * cover(abs(y - 92) - 0.8) * cover(abs(x - W / 2) - (W / 2 - 14)))

    # warning sign: orange triangle with a dark rim and an exclamation mark
    t = triangle(x, y, TRI)
    over(p, (70, 44, 0), cover(t - 2.5))
    over(p, (255, 168, 0), cover(t + 1.5))
    over(p, (30, 20, 0), cover(segment(x, y, 54, 34, 54, 54, 3.2)))
    over(p, (30, 20, 0), cover(circle(x, y, 54, 64, 3.6)))

    # cue pointing at the ball: brown butt, light shaft, white ferrule, blue tip
    over(p, (120, 72, 24), cover(tapered(x, y, 104, 66, 182, 52, 4.2, 3.0)))
    over(p, (236, 208, 150), cover(tapered(x, y, 182, 52, 236, 42.5, 3.0, 2.3)))
    over(p, (255, 255, 255), cover(segment(x, y, 236, 42.5, 242, 41.4, 2.2)))
    over(p, (40, 90, 200), cover(segment(x, y, 242.5, 41.3, 245, 40.9, 2.1)))

    # the 8-ball with its white spot, the digit as two rings, and a highlight
    bx, by, br = BALL
    over(p, (12, 12, 12), cover(circle(x, y, bx, by, br)))
    over(p, (255, 255, 255), 0.35 * cover(circle(x, y, bx - 12, by - 13, 6)))
    over(p, (255, 255, 255), cover(circle(x, y, bx + 2, by + 1, 13)))
    over(p, (12, 12, 12), cover(abs(circle(x, y, bx + 2, by - 4, 4.2)) - 1.3))
    over(p, (12, 12, 12), cover(abs(circle(x, y, bx + 2, by + 6, 5.0)) - 1.4))

    # frame around the message: a pale panel with a gold rim
    f = round_rect(x, y, 32, 100, 306, 266, 10)
    over(p, (255, 255, 236), 0.55 * cover(f))
    over(p, (204, 150, 30), cover(abs(f) - 1.0))
    return p


def main():
    rows = bytearray()
    for y in range(H):
        rows.append(0)  # no filter
        for x in range(W):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows += bytes((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))

    save_png("errorbox.png", W, H, rows, True)

if __name__ == "__main__":
    main()
