#!/usr/bin/env bash
# Builds and runs every test:
#   1. Release: unit tests + VST3 host test (ctest)
#      Portable: the processing, chain and response tests of a build without the x86 kernels
#   2. clang ASan+UBSan: unit tests
#   3. clang TSan: unit tests whose names contain "Stress"
#   4. clang libFuzzer (+ASan/UBSan): each fuzz target for R958_FUZZ_SECONDS (default 60) s
# Any failure or sanitizer report fails the run. Build folders: build/{release,portable,asan,tsan,fuzz}.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Paths relative to the clone let ccache (where installed) share the objects that the Release and
# the portable builds compile alike.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$repo_root}"

fuzz_seconds="${R958_FUZZ_SECONDS:-60}"
# A fixed seed keeps CI's fuzzing repeatable; set R958_FUZZ_SEED=0 for a fresh random one.
fuzz_seed="${R958_FUZZ_SEED:-1}"
start_time=$SECONDS

"$repo_root/scripts/setup.sh"
mkdir -p "$repo_root/build"

for tool in clang-14 clang++-14; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "run-tests.sh: $tool not found; run scripts/setup.sh as root (it installs clang-14)" >&2
        exit 1
    }
done
clang_args=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)

# Editor code needs an X display; give ctest a virtual one when there is none.
display_wrapper=()
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null 2>&1; then
    display_wrapper=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi

total_passed=0
total_failed=0

# run_ctest <build dir> [ctest args...]: prints ctest's summary and adds up the counts.
run_ctest() {
    local dir="$1"
    shift
    local log="$dir/ctest.log" status=0
    "${display_wrapper[@]}" ctest --test-dir "$dir" -j "$njobs" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$log" || status=$?
    local line total failed
    line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)"
    if [[ -n "$line" ]]; then
        failed="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")"
        total="$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")"
        total_passed=$((total_passed + total - failed))
        total_failed=$((total_failed + failed))
    elif ((status == 0)); then
        status=1 # a ctest that printed no summary did not run what it should have
    fi
    return "$status"
}

# ---------------------------------------------------------------- 1. Release
step "Release build"
configure "$repo_root/build/release" -DCMAKE_BUILD_TYPE=Release
t0=$SECONDS
cmake --build "$repo_root/build/release" -j "$njobs"
echo "release build: $((SECONDS - t0)) s"
step "Release tests (unit + host)"
run_ctest "$repo_root/build/release"

# ---------------------------------------------------------------- 1b. portable kernels
# The scalar paths other CPUs build; its unit test program holds only the tests of what the
# kernels change, and the golden test holds them to the same bits.
step "portable build (no x86 kernels)"
configure "$repo_root/build/portable" -DCMAKE_BUILD_TYPE=Release -DR958_X86_KERNELS=OFF
t0=$SECONDS
cmake --build "$repo_root/build/portable" --target r958_unit_tests -j "$njobs"
echo "portable build: $((SECONDS - t0)) s"
step "portable unit tests"
run_ctest "$repo_root/build/portable" -L unit

# ---------------------------------------------------------------- 2. ASan + UBSan
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$repo_root/scripts/lsan.supp:print_suppressions=0"

step "ASan+UBSan build"
configure "$repo_root/build/asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang_args[@]}" -DR958_SANITIZE=address,undefined
t0=$SECONDS
cmake --build "$repo_root/build/asan" --target r958_unit_tests -j "$njobs"
echo "asan build: $((SECONDS - t0)) s"
step "ASan+UBSan unit tests"
run_ctest "$repo_root/build/asan" -L unit

# ---------------------------------------------------------------- 3. TSan
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
step "TSan build"
configure "$repo_root/build/tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang_args[@]}" -DR958_SANITIZE=thread
t0=$SECONDS
cmake --build "$repo_root/build/tsan" --target r958_unit_tests -j "$njobs"
echo "tsan build: $((SECONDS - t0)) s"
step "TSan stress tests"
stress_count="$(ctest --test-dir "$repo_root/build/tsan" -N -L unit -R Stress | sed -nE 's/^Total Tests: ([0-9]+).*/\1/p')"
if [[ "${stress_count:-0}" -gt 0 ]]; then
    run_ctest "$repo_root/build/tsan" -L unit -R Stress
else
    echo "no unit tests with \"Stress\" in their names: nothing to run under TSan"
fi
unset TSAN_OPTIONS

# ---------------------------------------------------------------- 4. fuzzers
shopt -s nullglob
fuzz_sources=("$repo_root"/tests/fuzz/*.cpp)
shopt -u nullglob
fuzz_passed=0
if ((${#fuzz_sources[@]})); then
    fuzz_dir="$repo_root/build/fuzz"
    step "fuzz build"
    configure "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang_args[@]}" -DR958_FUZZ=ON -DR958_SANITIZE=address,undefined -DR958_BUILD_TESTS=OFF
    t0=$SECONDS
    cmake --build "$fuzz_dir" --target r958_fuzzers -j "$njobs"
    echo "fuzz build: $((SECONDS - t0)) s"

    step "fuzzing ${#fuzz_sources[@]} target(s) for $fuzz_seconds s each"
    export ASAN_OPTIONS="$ASAN_OPTIONS:abort_on_error=0"
    fuzz_failed=()
    # Targets run side by side, at most one per core, in batches.
    batch=()
    run_batch() {
        local pids=() name
        for name in "${batch[@]}"; do
            local corpus="$fuzz_dir/corpus/$name" artifacts="$fuzz_dir/artifacts/$name/" seeds=()
            mkdir -p "$corpus" "$artifacts"
            [[ -d "$repo_root/tests/fuzz/corpus/$name" ]] && seeds=("$repo_root/tests/fuzz/corpus/$name")
            "${display_wrapper[@]}" "$fuzz_dir/fuzz/$name" -max_total_time="$fuzz_seconds" -seed="$fuzz_seed" -timeout=25 -rss_limit_mb=4096 \
                -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "${seeds[@]}" >"$fuzz_dir/$name.log" 2>&1 &
            pids+=($!)
        done
        local i
        for i in "${!pids[@]}"; do
            name="${batch[$i]}"
            if wait "${pids[$i]}"; then
                echo "fuzz $name: ok ($(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$fuzz_dir/$name.log" | grep -Eo '[0-9]+$' || echo '?') runs)"
                fuzz_passed=$((fuzz_passed + 1))
            else
                echo "fuzz $name: FAILED (log: $fuzz_dir/$name.log, inputs: $fuzz_dir/artifacts/$name/)"
                tail -60 "$fuzz_dir/$name.log"
                fuzz_failed+=("$name")
            fi
        done
        batch=()
    }
    for src in "${fuzz_sources[@]}"; do
        batch+=("$(basename "$src" .cpp)")
        if ((${#batch[@]} >= njobs)); then run_batch; fi
    done
    if ((${#batch[@]})); then run_batch; fi
    total_passed=$((total_passed + fuzz_passed))
    total_failed=$((total_failed + ${#fuzz_failed[@]}))
    if ((${#fuzz_failed[@]})); then
        echo "fuzz targets failed: ${fuzz_failed[*]}"
        echo "Summary: $total_passed passed, $total_failed failed"
        exit 1
    fi
else
    step "fuzzing"
    echo "no fuzz targets in tests/fuzz"
fi

step "done in $((SECONDS - start_time)) s"
echo "Summary: $total_passed passed, $total_failed failed"
