"""Small additive synthesiser shared by the sound and music generators.

Everything is plain Python lists of floats at 22050 Hz. Pitches come from one
scale, C major pentatonic, so every sound of the game agrees with every other
and with the music. Noise comes from a generator with a fixed seed, so a
rebuild gives the same files byte for byte.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi
RNG = random.Random(20260101)

# C major pentatonic: C D E G A, as semitones above C.
PENTA = [0, 2, 4, 7, 9]
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' -> 60, 'A4' -> 69; sharps as 'F#3'."""
    letter, rest = name[0], name[1:]
    semis = NOTE_NAMES[letter]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def penta(step, base=60):
    """The step-th note of the pentatonic scale above base (C4 by default)."""
    octave, degree = divmod(step, len(PENTA))
    return base + 12 * octave + PENTA[degree]


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def env_ad(n, attack, decay_rate, release=0.01):
    """Quick attack, exponential decay, short release to zero at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        else:
            v = math.exp(-(i - a) / RATE * decay_rate)
        if i > n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def tone(f, seconds, partials=((1, 1.0),), attack=0.005, decay=6.0, release=0.02, vibrato=0.0,
         glide=0.0, amp=1.0):
    """A note made of harmonic partials (multiple, level) under one envelope.

    glide bends the pitch from f * (1 + glide) to f over the first 60 ms,
    which gives plucks and pops their soft 'bloop'.
    """
    n = int(seconds * RATE)
    env = env_ad(n, attack, decay, release)
    out = [0.0] * n
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        bend = 1.0 + glide * math.exp(-t / 0.03) if glide else 1.0
        vib = 1.0 + vibrato * math.sin(TAU * 5.2 * t) if vibrato else 1.0
        ff = f * bend * vib
        s = 0.0
        for k, (mult, level) in enumerate(partials):
            phases[k] += TAU * ff * mult / RATE
            # higher partials fade faster, like a struck bar
            s += level * math.sin(phases[k]) * (math.exp(-t * mult * 2.0) if mult > 1.5 else 1.0)
        out[i] = s * env[i] * amp
    return out


def noise(seconds, attack=0.002, decay=20.0, amp=1.0, smooth=0.0):
    """Noise burst; smooth (0..0.99) lowpasses it for softer thuds and swishes."""
    n = int(seconds * RATE)
    env = env_ad(n, attack, decay)
    out = []
    y = 0.0
    for i in range(n):
        x = RNG.uniform(-1.0, 1.0)
        y = smooth * y + (1.0 - smooth) * x
        out.append(y * env[i] * amp)
    return out


def sweep(f0, f1, seconds, partials=((1, 1.0),), attack=0.005, decay=4.0, amp=1.0):
    """A tone whose pitch slides exponentially from f0 to f1."""
    n = int(seconds * RATE)
    env = env_ad(n, attack, decay)
    out = []
    ph = [0.0] * len(partials)
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / max(1, n - 1))
        s = 0.0
        for k, (mult, level) in enumerate(partials):
            ph[k] += TAU * f * mult / RATE
            s += level * math.sin(ph[k])
        out.append(s * env[i] * amp)
    return out


def lowpass(x, amount):
    """One-pole lowpass, amount 0 (none) .. 0.99 (very dull)."""
    y, out = 0.0, []
    for v in x:
        y = amount * y + (1 - amount) * v
        out.append(y)
    return out


def highpass(x, amount):
    lp = lowpass(x, amount)
    return [a - b for a, b in zip(x, lp)]


def mix_into(dst, src, at_seconds=0.0, gain=1.0):
    """Add src into dst starting at a time, growing dst when needed."""
    start = int(round(at_seconds * RATE))
    need = start + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def echo(x, delay, feedback, tail=0.0):
    """A soft feedback echo; tail seconds of extra room are added at the end."""
    d = int(delay * RATE)
    out = list(x) + [0.0] * int(tail * RATE)
    for i in range(d, len(out)):
        out[i] += out[i - d] * feedback
    return out


def fade_tail(x, seconds=0.01):
    """Bring the last samples to zero so a sound never ends on a click."""
    n = min(len(x), int(seconds * RATE))
    for i in range(n):
        x[len(x) - 1 - i] *= i / n
    return x


def peak(x):
    return max(1e-9, max(abs(v) for v in x))


def normalise(x, db=-3.0):
    """Scale so the peak sits at db dBFS (never above -1 dBFS)."""
    db = min(db, -1.0)
    k = 10 ** (db / 20.0) / peak(x)
    return [v * k for v in x]


def write_wav(full, x):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    frames = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
