#!/usr/bin/env bash
# A long fuzzing run, outside CI: every fuzz target at the same time, each for
# R958_FUZZ_LONG_SECONDS (default 1200 = 20 minutes) with R958_FUZZ_WORKERS (default 3) worker
# processes, from a fresh random seed (CI's fixed seed repeats the same paths every run).
# Crashes do not stop a target: every input that failed is kept, and the run reports them all.
#
#   scripts/fuzz-long.sh                        all targets
#   scripts/fuzz-long.sh preset_file_fuzzer     only the named ones
#
# Build folder build/fuzz (the one run-tests.sh uses); corpus build/fuzz/corpus/<target> (kept
# between runs), failing inputs build/fuzz-long/<seed>/<target>/, logs beside them.
# Exit status 1 when any target found something.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${R958_FUZZ_LONG_SECONDS:-1200}"
workers="${R958_FUZZ_WORKERS:-3}"
seed="${R958_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
seed=$((seed % 2147483647 + 1)) # libFuzzer takes 0 as "pick one", which it would not tell

for tool in clang-14 clang++-14; do
    command -v "$tool" >/dev/null 2>&1 || { echo "fuzz-long.sh: $tool not found (scripts/setup.sh installs it)" >&2; exit 1; }
done

fuzz_dir="$repo_root/build/fuzz"
mkdir -p "$repo_root/build"
step "fuzz build"
configure "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DR958_FUZZ=ON -DR958_SANITIZE=address,undefined -DR958_BUILD_TESTS=OFF
cmake --build "$fuzz_dir" --target r958_fuzzers -j "${R958_JOBS:-$njobs}"

targets=("$@")
if ((${#targets[@]} == 0)); then
    for src in "$repo_root"/tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

display_wrapper=()
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null 2>&1; then
    display_wrapper=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi

out_dir="$repo_root/build/fuzz-long/$seed"
mkdir -p "$out_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:abort_on_error=0"
step "fuzzing ${targets[*]} for $seconds s, $workers workers each, seed $seed"

pids=()
for name in "${targets[@]}"; do
    corpus="$fuzz_dir/corpus/$name" artifacts="$out_dir/$name/" seeds=()
    mkdir -p "$corpus" "$artifacts"
    [[ -d "$repo_root/tests/fuzz/corpus/$name" ]] && seeds=("$repo_root/tests/fuzz/corpus/$name")
    "${display_wrapper[@]}" "$fuzz_dir/fuzz/$name" -fork="$workers" -ignore_crashes=1 -max_total_time="$seconds" \
        -seed="$seed" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "${seeds[@]}" >"$out_dir/$name.log" 2>&1 &
    pids+=($!)
done

found=0
for i in "${!pids[@]}"; do
    name="${targets[$i]}"
    wait "${pids[$i]}" || true
    finds=("$out_dir/$name"/*)
    [[ -e "${finds[0]}" ]] || finds=()
    runs="$(grep -Eo '^#[0-9]+' "$out_dir/$name.log" | tail -1 | tr -d '#' || true)"
    if ((${#finds[@]})); then
        echo "fuzz $name: ${#finds[@]} failing input(s) in $out_dir/$name/ (log $out_dir/$name.log)"
        grep -E '^(SUMMARY|==[0-9]+==ERROR)|r958 fuzz:' "$out_dir/$name.log" | sort | uniq -c | head -20 || true
        found=1
    else
        echo "fuzz $name: nothing found (${runs:-?} runs, corpus $(ls "$fuzz_dir/corpus/$name" | wc -l) inputs)"
    fi
done

step "seed $seed; reproduce one input with: build/fuzz/fuzz/<target> <input>"
exit "$found"
