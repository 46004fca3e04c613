"""Writes the game's audio table (Resources/Settings/AudioItems.json) from the sound manifest,
so that every generated sound and tune is an item the game can play by its id."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "Resources"
CATEGORY_VOLUMES = {"BGM": 0.6, "SFX": 1.0}


def main():
    manifest = json.loads((ROOT / "Sounds" / "manifest.json").read_text())
    items = []
    everything = {**manifest["music"], **manifest["sounds"]}
    for sound_id, entry in sorted(everything.items(), key=lambda item: (item[1]["category"], item[0])):
        item = {"id": sound_id, "category": entry["category"], "file": entry["file"]}
        if entry["category"] == "BGM":
            item["music"] = True
        items.append(item)
    table = {"categories": [{"name": name, "volume": volume} for name, volume in CATEGORY_VOLUMES.items()],
             "items": items}
    lines = ["{", '  "categories": [']
    lines.append(",\n".join("    " + json.dumps(c) for c in table["categories"]))
    lines.append("  ],")
    lines.append('  "items": [')
    lines.append(",\n".join("    " + json.dumps(i) for i in items))
    lines.append("  ]")
    lines.append("}")
    (ROOT / "Settings" / "AudioItems.json").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
