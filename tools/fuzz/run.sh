#!/usr/bin/env bash
# Runs one harness for a while on one job: tools/fuzz/run.sh HARNESS SECONDS [libFuzzer options].
# A single allocation above 64 MB counts as a fault. The working corpus grows under
# build-fuzz/corpus/HARNESS; crashes land in build-fuzz/crashes/.
# Build first:
#   CC=clang-14 CXX=clang++-14 cmake -S tools/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
#     "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -gline-tables-only" && cmake --build build-fuzz -j3 --target HARNESS
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
harness=$1
seconds=$2
shift 2
build=$root/build-fuzz
corpus=$build/corpus/$harness
mkdir -p "$corpus" "$build/crashes"
seeds=("$root/tools/fuzz/seeds/$harness")
[ -d "$root/tests/fuzz/$harness" ] && seeds+=("$root/tests/fuzz/$harness")
dict=()
case $harness in
    BoardRecordFuzz) dict=(-dict="$root/tools/fuzz/record.dict") ;;
    StoredValuesFuzz) dict=(-dict="$root/tools/fuzz/prefs.dict") ;;
    CatalogueFuzz) dict=(-dict="$root/tools/fuzz/json.dict") ;;
    TemplateFuzz)
        dict=(-dict="$root/tools/fuzz/json.dict")
        # The game's own small templates and scenes are the best start.
        mkdir -p "$build/seeds/TemplateFuzz"
        find "$root/Resources" -name '*.json' -size -8k -exec cp {} "$build/seeds/TemplateFuzz/" \;
        seeds+=("$build/seeds/TemplateFuzz")
        ;;
esac
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec "$build/$harness" "$corpus" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" -malloc_limit_mb=64 \
    -artifact_prefix="$build/crashes/$harness-" -print_final_stats=1 "$@"
