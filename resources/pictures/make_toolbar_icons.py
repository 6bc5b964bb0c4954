#!/usr/bin/env python3
"""Draws the main window's toolbar icons, 38 x 21 each (570 x 315 twips).

tool0.png  open a tournament: an opening folder
tool1.png  new tournament: a blank sheet with a folded corner
tool4.png  printing: a printer with its sheet
tool5.png  ranking: a podium 2-1-3
tool6.png  hall setup: a house
tool7.png  tournament setup: a bracket
tool8.png  show tables: a pool table seen from above
tool9.png  Calcutta pool: a stack of coins

Run it from this folder; it needs only the standard library.
"""
from pngdraw import save_png

W, H = 38, 21
BACK = (212, 208, 200)
INK = (30, 30, 30)


class Canvas:
    def __init__(self):
        self.px = [list(BACK) for _ in range(W * H)]

    def fill(self, x0, y0, x1, y1, rgb):
        for y in range(max(0, y0), min(H, y1)):
            for x in range(max(0, x0), min(W, x1)):
                self.px[y * W + x] = list(rgb)

    def box(self, x0, y0, x1, y1, face, edge=INK):
        self.fill(x0, y0, x1, y1, edge)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, face)

    def line(self, x0, y0, x1, y1, rgb=INK):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.fill(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n),
                      round(x0 + (x1 - x0) * i / n) + 1, round(y0 + (y1 - y0) * i / n) + 1, rgb)

    def save(self, name):
        rows = bytearray()
        for y in range(H):
            rows.append(0)
            for x in range(W):
                rows += bytes(self.px[y * W + x])

        save_png(name, W, H, rows, False)


def folder():
    c = Canvas()
    c.box(10, 5, 18, 9, (230, 190, 80))
    c.box(10, 7, 28, 18, (230, 190, 80))
    for i in range(8):  # the flap, open towards the viewer
        c.fill(12 + i // 2, 10 + i, 30 - i // 3, 11 + i, (250, 215, 110))
    c.line(12, 10, 16, 17)
    c.line(12, 10, 30, 10)
    return c


def sheet():
    c = Canvas()
    c.box(13, 2, 26, 19, (255, 255, 255))
    c.fill(22, 2, 26, 6, BACK)
    c.line(22, 2, 22, 6)
    c.line(22, 6, 25, 6)
    c.line(22, 2, 25, 5)
    return c


def printer():
    c = Canvas()
    c.box(14, 2, 24, 8, (255, 255, 255))
    c.box(9, 7, 29, 15, (150, 150, 150))
    c.box(13, 13, 25, 19, (255, 255, 255))
    c.fill(25, 9, 27, 10, (40, 200, 40))
    for y in (15, 17):
        c.fill(15, y, 23, y + 1, (120, 120, 120))
    return c


def podium():
    c = Canvas()
    c.box(8, 9, 16, 19, (190, 190, 200))
    c.box(15, 4, 23, 19, (230, 190, 60))
    c.box(22, 11, 30, 19, (200, 130, 70))
    c.fill(18, 7, 20, 16, INK)
    return c


def house():
    c = Canvas()
    for i in range(8):
        c.fill(19 - i - 1, 2 + i, 19 + i + 1, 3 + i, (170, 40, 40))
    c.box(11, 10, 27, 19, (240, 230, 200))
    c.box(17, 13, 21, 19, (110, 70, 40))
    c.box(23, 12, 26, 15, (150, 200, 240))
    return c


def bracket():
    c = Canvas()
    for y in (3, 7, 12, 16):
        c.line(8, y, 15, y)
    c.line(15, 3, 15, 7)
    c.line(15, 12, 15, 16)
    c.line(15, 5, 22, 5)
    c.line(15, 14, 22, 14)
    c.line(22, 5, 22, 14)
    c.line(22, 10, 30, 10)
    c.fill(27, 8, 31, 12, (230, 190, 60))
    return c


def table():
    c = Canvas()
    c.box(6, 3, 32, 18, (110, 60, 30))
    c.fill(8, 5, 30, 16, (30, 130, 60))
    for x, y in ((7, 4), (18, 4), (30, 4), (7, 16), (18, 16), (30, 16)):
        c.fill(x, y, x + 2, y + 2, INK)
    c.fill(12, 9, 14, 11, (255, 255, 255))
    c.fill(23, 8, 25, 10, (230, 40, 40))
    return c


def coins():
    c = Canvas()
    for i, y in enumerate((15, 12, 9, 6, 3)):
        x = 12 + (i % 2)
        c.box(x, y, x + 14, y + 4, (235, 200, 60), (140, 100, 20))
    return c


if __name__ == "__main__":
    for index, draw in ((0, folder), (1, sheet), (4, printer), (5, podium), (6, house),
                        (7, bracket), (8, table), (9, coins)):
        draw().save("tool%d.png" % index)
