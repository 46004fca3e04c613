#!/usr/bin/env bash
# The resource checks and the gallery, after the build: static checks of the resources,
# every template and typed asset loaded as the game loads them, then every scene and panel drawn in every language at the three window sizes that bound
# the layouts (tall phone, narrow phone, tablet), failing on any logged error or label that
# does not fit. The pictures stay in build/gallery/<size>/<language>/ to be looked at.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
status=0

echo "== resource checks"
python3 "$root/tools/check/check_resources.py" --root "$root" || status=1
"$build/tallyplunk-load-check" 2>"$build/load-check.log" || status=1
grep -E '^(load|check load):' "$build/load-check.log"

echo "== gallery"
pids=()
sizes=(540x960 405x945 768x1024)
for size in "${sizes[@]}"; do
    rm -rf "$build/gallery/$size"
    mkdir -p "$build/gallery/$size"
    "$build/tallyplunk-gallery" --out "$build/gallery/$size" --size "$size" --lang all \
        >"$build/gallery/$size.log" 2>&1 &
    pids+=($!)
done
for i in "${!sizes[@]}"; do
    if ! wait "${pids[$i]}"; then
        status=1
        grep '^gallery ' "$build/gallery/${sizes[$i]}.log"
    else
        tail -n 1 "$build/gallery/${sizes[$i]}.log"
    fi
done
notes=$(cat "$build"/gallery/*.log | grep -c '^gallery note' || true)
echo "gallery notes (buttons off the screen, in the banner or low; not failures): $notes, in $build/gallery/*.log"
exit $status
