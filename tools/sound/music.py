"""The two music loops: a calm title tune and a gently moving board tune.

Each loop has melody, bass and chords in C major with a pentatonic melody.
The tempo is chosen so that a beat is a whole number of samples, and every
note is rendered into a circular buffer: a note that rings past the end of
the loop continues at its start. So the last sample flows into the first and
the loop is seamless without any fade. The chord progressions end on G so
that the phrase turns back to C at the seam.
"""

import math
import random

from synth import RATE, TAU, freq, midi, normalise

SOFT = ((1, 1.0), (2, 0.18))
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.12))
BELL = ((1, 1.0), (2.0, 0.25), (3.0, 0.1), (4.2, 0.05))

CHORDS = {
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Dm": ("D", "F", "A"), "Em": ("E", "G", "B"),
}
PENTA_NAMES = ("C", "D", "E", "G", "A")


class Loop:
    """A circular sample buffer with a tempo grid."""

    def __init__(self, bpm, bars):
        self.beat = RATE * 60 // bpm
        assert self.beat * bpm == RATE * 60, "the beat must be a whole number of samples"
        self.n = self.beat * 4 * bars
        self.buf = [0.0] * self.n

    def at(self, beats):
        return int(round(beats * self.beat))

    def add(self, start, samples, gain=1.0):
        n = self.n
        buf = self.buf
        for i, v in enumerate(samples):
            buf[(start + i) % n] += v * gain


def note(f, seconds, partials, attack, decay, release, sustain=0.0, detune=0.0):
    """One voice: attack, then a decay towards a sustain level, then a release.

    The release lies inside seconds, so the note ends at zero.
    """
    n = int(seconds * RATE)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    ph = [0.0] * len(partials) * (2 if detune else 1)
    for i in range(n):
        t = i / RATE
        if i < a:
            e = i / a
        else:
            e = sustain + (1 - sustain) * math.exp(-(i - a) / RATE * decay)
        if i > n - r:
            e *= (n - i) / r
        s = 0.0
        for k, (mult, level) in enumerate(partials):
            damp = math.exp(-t * mult * 1.5) if mult > 1.5 else 1.0
            ph[k] += TAU * f * mult / RATE
            s += level * damp * math.sin(ph[k])
            if detune:
                j = k + len(partials)
                ph[j] += TAU * f * (1 + detune) * mult / RATE
                s += level * damp * math.sin(ph[j])
        out[i] = s * e
    return out


def pitch(name, octave):
    return midi("%s%d" % (name, octave))


def parse_melody(bars):
    """Bars of "note:beats" words ('r' is a rest) -> (onset beat, beats, midi) notes."""
    notes = []
    for bar, text in enumerate(bars):
        beat = 0.0
        for word in text.split():
            name, beats = word.split(":")
            if name != "r":
                notes.append((bar * 4 + beat, float(beats), midi(name)))
            beat += float(beats)
        assert abs(beat - 4.0) < 1e-9, "bar %d does not fill four beats" % (bar + 1)
    return notes


def render(bpm, chords, melody, style):
    loop = Loop(bpm, len(chords))
    beat_s = 60.0 / bpm
    # chords: a soft detuned pad held through each bar
    for bar, chord in enumerate(chords):
        for i, name in enumerate(CHORDS[chord]):
            octave = 4 if name not in ("A", "B") or i == 0 else 3
            if chord in ("Am",) and name == "A":
                octave = 3
            m = pitch(name, octave)
            v = note(freq(m), beat_s * 4 + 0.5, SOFT, 0.25, 1.5, 0.5, sustain=0.55, detune=0.003)
            loop.add(loop.at(bar * 4), v, 0.07)
    # bass
    for bar, chord in enumerate(chords):
        root = pitch(CHORDS[chord][0], 2)
        if root < midi("E2"):
            root += 12
        fifth = pitch(CHORDS[chord][2], 2)
        if fifth < root:
            fifth += 12
        if style == "title":
            pattern = [(0, root, 2), (2, fifth, 2)]
        else:
            pattern = [(0, root, 1), (1, root, 0.5), (1.5, fifth, 1), (2.5, root + 12, 0.5), (3, fifth, 1)]
        for onset, m, dur in pattern:
            v = note(freq(m), beat_s * dur + 0.1, ((1, 1.0), (2, 0.3)), 0.008, 3.0, 0.08, sustain=0.3)
            loop.add(loop.at(bar * 4 + onset), v, 0.32)
    # a quiet broken chord on a bell keeps the harmony moving
    for bar, chord in enumerate(chords):
        names = CHORDS[chord]
        steps = [0, 1, 2, 1] if style == "title" else [0, 2, 1, 2, 0, 2, 1, 2]
        unit = 4 / len(steps)
        for k, idx in enumerate(steps):
            m = pitch(names[idx], 5)
            v = note(freq(m), 0.6, BELL, 0.004, 7.0, 0.1)
            loop.add(loop.at(bar * 4 + k * unit), v, 0.05)
    # melody, with a soft echo
    mel = Loop(bpm, len(chords))
    for onset, dur, m in parse_melody(melody):
        v = note(freq(m), beat_s * dur + 0.25, PLUCK if style == "board" else SOFT, 0.012, 2.2, 0.2,
                 sustain=0.25)
        mel.add(mel.at(onset), v, 0.40)
    delay = loop.beat * 3 // 4
    echoed = list(mel.buf)
    for _ in range(2):
        for i in range(loop.n):
            echoed[i] = mel.buf[i] + 0.28 * echoed[(i - delay) % loop.n]
    for i in range(loop.n):
        loop.buf[i] += echoed[i]
    # light percussion on the board tune: a soft shaker and a round kick
    if style == "board":
        noise_rng = random.Random(7)
        for b in range(len(chords) * 4):
            kick = [math.sin(TAU * (55 + 60 * math.exp(-i / 400.0)) * i / RATE) * math.exp(-i / 1800.0)
                    for i in range(4000)]
            if b % 2 == 0:
                loop.add(loop.at(b), kick, 0.22)
            shaker = []
            y = 0.0
            for i in range(1600):
                x = noise_rng.uniform(-1, 1)
                y = 0.5 * y + 0.5 * x
                shaker.append((x - y) * math.exp(-i / 300.0) * min(1.0, i / 60.0))
            loop.add(loop.at(b + 0.5), shaker, 0.05)
    return start_at_zero(normalise(loop.buf, -3.0))


def start_at_zero(x):
    """Rotate the loop a few samples so that playing it the first time starts
    on a rising zero crossing just before the downbeat. The loop stays the
    same circle, so the seam is untouched."""
    n = len(x)
    for back in range(1, 600):
        i = n - back
        if x[i - 1] < 0.0 <= x[i]:
            return x[i:] + x[:i]
    return x


# The tunes use only C D E G A; each phrase ends on D over G, which resolves
# into the first bar when the loop comes round.
TITLE_TUNE = [
    "E5:1.5 D5:0.5 C5:1 G4:1", "A4:2 C5:1 E5:1", "D5:1.5 C5:0.5 A4:2", "D5:3 r:1",
    "E5:1.5 G5:0.5 E5:1 D5:1", "C5:2 A4:1 C5:1", "D5:1.5 E5:0.5 D5:1 A4:1", "G4:4",
    "A4:1 C5:1 D5:1 C5:1", "D5:1.5 E5:0.5 G5:2", "E5:1.5 D5:0.5 E5:1 G5:1", "D5:3 r:1",
]
BOARD_TUNE = [
    "C5:0.5 E5:0.5 G5:1 E5:0.5 D5:0.5 C5:1", "D5:1 G4:1 D5:1.5 r:0.5",
    "E5:0.5 G5:0.5 A5:1 G5:0.5 E5:0.5 C5:1", "A4:1 C5:1 D5:2",
    "C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1", "D5:1 E5:0.5 D5:0.5 G4:2",
    "A4:0.5 C5:0.5 D5:1 C5:0.5 A4:0.5 C5:1", "D5:3 r:1",
    "A5:1 G5:0.5 E5:0.5 G5:1 E5:1", "C5:1 D5:0.5 C5:0.5 A4:2",
    "E5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:1 E5:1", "D5:1.5 G4:0.5 D5:2",
    "C5:0.5 D5:0.5 C5:1 A4:1 C5:1", "D5:1 E5:1 G5:2",
    "E5:1 D5:0.5 C5:0.5 G4:1 A4:1", "D5:2 G4:1 r:1",
]

TRACKS = {
    "BGM_title": dict(bpm=90, chords=["C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "G"],
                      melody=TITLE_TUNE, style="title"),
    "BGM_board": dict(bpm=100, chords=["C", "G", "Am", "F", "C", "G", "F", "G",
                                       "Am", "F", "C", "G", "F", "G", "C", "G"],
                      melody=BOARD_TUNE, style="board"),
}
