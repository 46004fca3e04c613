"""Remake every sound and music loop of the game and write the sound manifest.

    python3 tools/sound/make_all.py

Effects go to Resources/Sounds/<id>.wav, music to Resources/Music/<id>.wav,
all 16-bit mono at 22050 Hz. Both folders hold only generated files and are
emptied first.
"""

import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import sfx  # noqa: E402
import audio_table  # noqa: E402
import synth  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources"))


def fresh(folder):
    path = os.path.join(ROOT, folder)
    if os.path.isdir(path):
        shutil.rmtree(path)
    os.makedirs(path)
    return path


def main():
    sounds_dir, music_dir = fresh("Sounds"), fresh("Music")
    entries = {"rate": synth.RATE, "channels": 1, "bits": 16, "scale": "C major pentatonic",
               "sounds": {}, "music": {}}
    for name in sorted(sfx.SOUNDS):
        x = sfx.render(name)
        synth.write_wav(os.path.join(sounds_dir, name + ".wav"), x)
        entries["sounds"][name] = {"file": "Sounds/%s.wav" % name, "category": "SFX",
                                   "seconds": round(len(x) / synth.RATE, 3)}
    for name, spec in music.TRACKS.items():
        x = music.render(**spec)
        synth.write_wav(os.path.join(music_dir, name + ".wav"), x)
        entries["music"][name] = {"file": "Music/%s.wav" % name, "category": "BGM", "loop": True,
                                  "loop_samples": len(x), "seconds": round(len(x) / synth.RATE, 3),
                                  "bpm": spec["bpm"]}
        print("%s: %.1f s" % (name, len(x) / synth.RATE))
    with open(os.path.join(sounds_dir, "manifest.json"), "w") as f:
        json.dump(entries, f, indent=1)
        f.write("\n")
    print("%d sounds, %d music loops" % (len(entries["sounds"]), len(entries["music"])))
    audio_table.main()


if __name__ == "__main__":
    main()
