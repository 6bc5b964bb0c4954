#!/usr/bin/env python3
"""Writes sound101.wav .. sound108.wav, the program's eight sounds (16-bit mono PCM, 22050 Hz).

101  1.6 s  the purse grows: two bright coin chimes and a rising sparkle
102  0.03 s a dry click
103  1.6 s  the starting positions are shuffled: balls rattling in a rack
104  2.1 s  the draw: a short drum roll closed by a chord
105  3.1 s  a win: a rising fanfare
106  0.1 s  a beep
107  2.2 s  sold: three gavel knocks
108  6.0 s  the auction opens or closes: a bell struck twice, ringing out

Run it from this folder; it needs nothing beyond the standard library. The noise is seeded, so
the files come out the same every time.
"""
import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(into, sound, at):
    """Adds `sound` into `into` starting at `at` seconds, growing `into` when needed."""
    start = int(round(at * RATE))
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s


def tone(freq, seconds, attack=0.005, decay=None, partials=((1, 1.0),), level=1.0):
    """A tone with the given partials (multiple of freq, weight) and an exponential decay."""
    n = int(round(seconds * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        # Fade the last 5 ms so no tone ends on a step.
        env *= min(1.0, (n - i) / (0.005 * RATE))
        v = sum(w * math.sin(2 * math.pi * freq * k * t) for k, w in partials)
        out.append(level * env * v)
    return out


def noise_burst(seconds, decay, rng, level=1.0, smooth=0.0):
    n = int(round(seconds * RATE))
    out, prev = [], 0.0
    for i in range(n):
        t = i / RATE
        v = rng.uniform(-1.0, 1.0)
        prev = smooth * prev + (1 - smooth) * v
        out.append(level * prev * math.exp(-t / decay))
    return out


def coin_chimes():
    s = silence(1.6)
    bell = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
    mix(s, tone(1568, 0.9, decay=0.22, partials=bell, level=0.45), 0.0)
    mix(s, tone(2093, 1.2, decay=0.3, partials=bell, level=0.45), 0.12)
    for k, f in enumerate((2637, 3136, 3520, 3951, 4186)):
        mix(s, tone(f, 0.35, decay=0.08, level=0.12), 0.45 + k * 0.11)
    return s[: int(1.6 * RATE)]


def click():
    rng = random.Random(102)
    s = noise_burst(0.03, 0.004, rng, level=0.8)
    mix(s, tone(2500, 0.03, attack=0.0005, decay=0.004, level=0.4), 0.0)
    return s


def rattle():
    rng = random.Random(103)
    s = silence(1.6)
    at = 0.0
    while at < 1.45:
        knock = tone(rng.uniform(1800, 3200), 0.06, attack=0.0005, decay=0.008,
                     partials=((1, 1.0), (1.8, 0.5)), level=rng.uniform(0.15, 0.35))
        mix(s, knock, at)
        at += rng.uniform(0.02, 0.07)
    return s[: int(1.6 * RATE)]


def drum_roll_and_chord():
    rng = random.Random(104)
    s = silence(2.1)
    at, step = 0.0, 0.06
    while at < 1.2:
        level = 0.12 + 0.25 * at / 1.2
        mix(s, noise_burst(0.05, 0.012, rng, level=level, smooth=0.3), at)
        mix(s, tone(180, 0.05, attack=0.001, decay=0.015, level=level), at)
        at += step
    warm = ((1, 1.0), (2, 0.3), (3, 0.15))
    for f in (523.25, 659.25, 783.99):
        mix(s, tone(f, 0.9, attack=0.01, decay=0.45, partials=warm, level=0.2), 1.2)
    return s[: int(2.1 * RATE)]


def fanfare():
    s = silence(3.1)
    brass = ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.1))
    notes = [(392.00, 0.0, 0.22), (523.25, 0.25, 0.22), (659.25, 0.5, 0.22),
             (783.99, 0.75, 0.45), (659.25, 1.25, 0.2), (783.99, 1.5, 1.5)]
    for f, at, length in notes:
        mix(s, tone(f, length, attack=0.02, decay=length * 1.5, partials=brass, level=0.22), at)
    # The last chord under the top note.
    for f in (523.25, 659.25):
        mix(s, tone(f, 1.5, attack=0.03, decay=0.9, partials=brass, level=0.12), 1.5)
    return s[: int(3.1 * RATE)]


def beep():
    return tone(1000, 0.1, attack=0.003, level=0.5)


def gavel():
    rng = random.Random(107)
    s = silence(2.2)
    for at in (0.1, 0.55, 1.0):
        mix(s, noise_burst(0.25, 0.02, rng, level=0.6, smooth=0.6), at)
        mix(s, tone(140, 0.3, attack=0.001, decay=0.05, partials=((1, 1.0), (2.3, 0.4)),
                    level=0.55), at)
    return s[: int(2.2 * RATE)]


def bell():
    s = silence(6.0)
    church = ((0.5, 0.6), (1, 1.0), (1.19, 0.5), (1.5, 0.4), (2, 0.3), (2.5, 0.15), (3, 0.1))
    mix(s, tone(440, 3.2, attack=0.002, decay=1.1, partials=church, level=0.22), 0.0)
    mix(s, tone(440, 3.0, attack=0.002, decay=0.9, partials=church, level=0.22), 2.9)
    return s[: int(6.0 * RATE)]


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples)
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    for number, make in ((101, coin_chimes), (102, click), (103, rattle),
                         (104, drum_roll_and_chord), (105, fanfare), (106, beep), (107, gavel),
                         (108, bell)):
        write("sound%d.wav" % number, make())
