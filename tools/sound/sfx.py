"""The game's sound effects: soft, short, and in C major pentatonic.

The fifteen merge sounds climb the scale one step each (C4 up to A6), so a
chain of merges rises. Sounds are normalised per kind: taps and ticks sit
lower than rewards, and no file peaks above -1 dBFS.
"""

import math

from synth import (RATE, echo, fade_tail, freq, highpass, lowpass, midi, mix_into, noise, normalise,
                   penta, silence, sweep, tone)

BELL = ((1, 1.0), (2.0, 0.3), (3.0, 0.12), (4.2, 0.06))
MARIMBA = ((1, 1.0), (4.0, 0.22), (10.0, 0.04))
SOFT = ((1, 1.0), (2, 0.18))
PLUCK = ((1, 1.0), (2, 0.4), (3, 0.18))
HOLLOW = ((1, 1.0), (3, 0.3), (5, 0.12))


def chime(m, seconds=0.5, decay=7.0, amp=1.0):
    return tone(freq(m), seconds, BELL, attack=0.003, decay=decay, amp=amp)


def arpeggio(notes, step, seconds_each=0.4, timbre=BELL, decay=7.0, glide=0.0):
    out = []
    for i, m in enumerate(notes):
        mix_into(out, tone(freq(m), seconds_each, timbre, attack=0.004, decay=decay, glide=glide), i * step)
    return out


def merge(n):
    """Merge number n (1..15): a rising bloop on step n-1 of the scale, and a bell two steps higher."""
    m = penta(n - 1)
    out = tone(freq(m), 0.32, MARIMBA, attack=0.004, decay=11.0, glide=-0.12)
    mix_into(out, tone(freq(penta(n + 1)), 0.28, BELL, attack=0.004, decay=12.0, amp=0.3), 0.06)
    return echo(out, 0.11, 0.22, 0.12)


def thud(base=90.0, seconds=0.2):
    out = sweep(base * 1.6, base * 0.7, seconds, SOFT, attack=0.002, decay=18.0)
    mix_into(out, noise(0.05, decay=60.0, amp=0.25, smooth=0.85))
    return out


def block_drop():
    """A block lands: soft wooden thud with a little knock."""
    out = thud(95.0, 0.2)
    mix_into(out, tone(freq(midi("G5")), 0.06, HOLLOW, attack=0.001, decay=70.0, amp=0.25))
    return out


def swipe_down():
    out = noise(0.22, attack=0.03, decay=10.0, smooth=0.6)
    out = highpass(out, 0.9)
    mix_into(out, sweep(900.0, 300.0, 0.2, SOFT, attack=0.02, decay=12.0, amp=0.15))
    return out


def combo(size):
    """Combo of size 1..3: a rising run that grows longer."""
    notes = [penta(5 + i) for i in range(2 + size)]
    out = arpeggio(notes, 0.06, 0.45, BELL, 7.0)
    mix_into(out, chime(penta(5 + 2 + size + 2), 0.9, 4.0, 0.6), 0.06 * len(notes))
    return echo(out, 0.13, 0.25, 0.2)


def get_coin():
    out = chime(midi("E6"), 0.18, 16.0)
    mix_into(out, chime(midi("A6"), 0.5, 7.0), 0.07)
    return out


def drop_coin():
    out = []
    for i, m in enumerate((midi("A6"), midi("E6"), midi("G6"))):
        mix_into(out, chime(m, 0.25, 14.0, 0.8), i * 0.05)
    return out


def get_chest():
    out = sweep(300.0, 900.0, 0.25, SOFT, attack=0.02, decay=3.0, amp=0.4)
    mix_into(out, arpeggio([midi("C6"), midi("E6"), midi("G6")], 0.05, 0.5), 0.18)
    return out


def drop_chest():
    out = thud(80.0, 0.25)
    mix_into(out, arpeggio([midi("G5"), midi("C6")], 0.07, 0.5, BELL, 8.0), 0.08, 0.6)
    return out


def chest_open():
    creak = sweep(180.0, 260.0, 0.3, HOLLOW, attack=0.02, decay=4.0, amp=0.3)
    out = lowpass(creak, 0.5)
    mix_into(out, arpeggio([penta(10 + i) for i in range(5)], 0.05, 0.6, BELL, 6.0), 0.22)
    return echo(out, 0.14, 0.2, 0.2)


def bomb():
    """A soft, round boom rather than a harsh blast."""
    out = sweep(110.0, 38.0, 0.7, SOFT, attack=0.003, decay=5.0)
    body = noise(0.7, attack=0.003, decay=6.0, amp=0.8, smooth=0.93)
    mix_into(out, body)
    return out


def mergeup_explode():
    out = sweep(260.0, 1040.0, 0.3, SOFT, attack=0.02, decay=2.0, amp=0.35)
    for m in (midi("C6"), midi("E6"), midi("G6")):
        mix_into(out, chime(m, 0.8, 4.5, 0.5), 0.25)
    return echo(out, 0.12, 0.25, 0.2)


def levelup():
    notes = [midi(n) for n in ("C5", "E5", "G5", "C6")]
    out = arpeggio(notes, 0.09, 0.4, PLUCK, 6.0)
    for m in (midi("C5"), midi("E5"), midi("G5"), midi("C6")):
        mix_into(out, tone(freq(m), 1.0, SOFT, attack=0.02, decay=3.0, amp=0.3), 0.36)
    return echo(out, 0.15, 0.25, 0.2)


def shuffle():
    out = []
    for i in range(6):
        click = tone(freq(penta(8 + (i * 3) % 5)), 0.07, HOLLOW, attack=0.001, decay=50.0, amp=0.6)
        mix_into(out, click, i * 0.055)
        mix_into(out, highpass(noise(0.05, decay=50.0, amp=0.2), 0.8), i * 0.055)
    return out


def button_tap():
    return tone(freq(midi("G5")), 0.07, SOFT, attack=0.002, decay=40.0, glide=0.3)


def toggle():
    return tone(freq(midi("C6")), 0.05, HOLLOW, attack=0.001, decay=60.0)


def panel(opening):
    a, b = (midi("G5"), midi("C6")) if opening else (midi("C6"), midi("G5"))
    out = tone(freq(a), 0.12, SOFT, attack=0.005, decay=25.0, glide=0.1)
    mix_into(out, tone(freq(b), 0.18, SOFT, attack=0.005, decay=18.0), 0.06)
    swish = highpass(noise(0.16, attack=0.04, decay=14.0, amp=0.25, smooth=0.3), 0.85)
    mix_into(out, swish)
    return out


def purchase():
    out = get_coin()
    mix_into(out, arpeggio([midi("C6"), midi("E6"), midi("G6"), midi("C7")], 0.045, 0.5), 0.12, 0.7)
    return echo(out, 0.12, 0.2, 0.2)


def stage_clear():
    tune = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("A5", 0.36), ("G5", 0.54), ("C6", 0.66)]
    out = []
    for name, t in tune:
        mix_into(out, tone(freq(midi(name)), 0.5, PLUCK, attack=0.004, decay=6.0), t)
    for m in (midi("C4"), midi("G4"), midi("E5"), midi("C6")):
        mix_into(out, tone(freq(m), 1.2, SOFT, attack=0.02, decay=2.5, amp=0.35), 0.66)
    mix_into(out, chime(midi("G6"), 1.0, 3.0, 0.4), 0.78)
    return echo(out, 0.17, 0.25, 0.3)


def game_over():
    tune = [("A4", 0.0), ("G4", 0.22), ("E4", 0.44), ("D4", 0.66), ("C4", 0.9)]
    out = []
    for name, t in tune:
        mix_into(out, tone(freq(midi(name)), 0.6, SOFT, attack=0.01, decay=4.0, vibrato=0.004), t)
    mix_into(out, tone(freq(midi("C3")), 1.2, SOFT, attack=0.03, decay=2.5, amp=0.5), 0.9)
    return echo(out, 0.2, 0.2, 0.3)


def die():
    """The board fills up: a gentle sliding 'oh no' and a bump."""
    out = sweep(freq(midi("E5")), freq(midi("C4")), 0.6, SOFT, attack=0.01, decay=3.0)
    mix_into(out, thud(70.0, 0.3), 0.5, 0.8)
    return out


def countdown_tick():
    return tone(freq(midi("E6")), 0.06, HOLLOW, attack=0.001, decay=60.0)


def reward():
    out = arpeggio([penta(7 + i) for i in range(6)], 0.06, 0.6, BELL, 5.0)
    for i in range(8):
        mix_into(out, chime(penta(14 + i % 3), 0.3, 10.0, 0.25), 0.36 + i * 0.045)
    return echo(out, 0.14, 0.25, 0.2)


def error():
    """Denied: two low, hollow notes, soft rather than a buzzer."""
    out = tone(freq(midi("E3")), 0.14, HOLLOW, attack=0.005, decay=12.0)
    mix_into(out, tone(freq(midi("C3")), 0.22, HOLLOW, attack=0.005, decay=10.0), 0.14)
    return lowpass(out, 0.3)


def star():
    out = chime(midi("G6"), 0.5, 6.0)
    mix_into(out, chime(midi("C7"), 0.5, 6.0, 0.5), 0.04)
    return out


def unlock():
    out = arpeggio([midi(n) for n in ("G4", "C5", "E5", "G5", "C6")], 0.07, 0.5, PLUCK, 5.0)
    mix_into(out, chime(midi("E6"), 1.0, 3.0, 0.5), 0.35)
    return echo(out, 0.15, 0.25, 0.25)


# id -> (maker, peak level in dBFS)
SOUNDS = {
    "SFX_block_drop": (block_drop, -3.0),
    "SFX_swipe_down": (swipe_down, -9.0),
    "SFX_get_coin": (get_coin, -5.0),
    "SFX_drop_coin": (drop_coin, -6.0),
    "SFX_get_chest": (get_chest, -4.0),
    "SFX_drop_chest": (drop_chest, -4.0),
    "SFX_chest_open": (chest_open, -3.0),
    "SFX_vfx_bomb_explode": (bomb, -2.0),
    "SFX_vfx_mergeup_explode": (mergeup_explode, -3.0),
    "SFX_levelup": (levelup, -3.0),
    "SFX_shuffle": (shuffle, -5.0),
    "SFX_button_tap": (button_tap, -8.0),
    "SFX_toggle": (toggle, -8.0),
    "SFX_panel_open": (lambda: panel(True), -8.0),
    "SFX_panel_close": (lambda: panel(False), -8.0),
    "SFX_purchase": (purchase, -3.0),
    "SFX_stage_clear": (stage_clear, -2.0),
    "SFX_game_over": (game_over, -3.0),
    "SFX_die": (die, -3.0),
    "SFX_countdown_tick": (countdown_tick, -7.0),
    "SFX_reward": (reward, -3.0),
    "SFX_error": (error, -5.0),
    "SFX_star": (star, -5.0),
    "SFX_unlock": (unlock, -3.0),
}
for _n in range(1, 16):
    SOUNDS["SFX_merge%02d" % _n] = ((lambda n=_n: merge(n)), -4.0)
for _s in range(1, 4):
    SOUNDS["SFX_combo_%02d" % _s] = ((lambda s=_s: combo(s)), -3.0)


def render(name):
    maker, level = SOUNDS[name]
    x = fade_tail(maker(), 0.012)
    # a few samples of silence before the start keep the attack clean
    return normalise([0.0] * 16 + x, level)
