#!/usr/bin/env bash
# Runs the fuzz targets (tests/fuzz) with libFuzzer and the address, undefined-behaviour and leak
# sanitizers, each for the given time on its seeds and its findings, one after another.
# Usage: tools/fuzz.sh [seconds-per-target] [target...]     (default: 60 seconds, every target)
#
# The fuzz build (clang) is configured in build-fuzz the first time. What a run adds to a corpus goes to
# build-fuzz/corpus/<target>, never into the repository; an input that crashes, leaks, hangs for more
# than a second or comes back otherwise after a save is written to build-fuzz/findings/<target>/ and
# belongs in tests/fuzz/findings/<target>/ once the fault is fixed, where the replay test runs it.
# Set JOBS to limit the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(design_file boundary_file settings command_line animation text_fields)
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: tools/fuzz.sh [seconds-per-target] [target...]   targets: ${all_targets[*]}" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${all_targets[@]}")
fi
for target in "${targets[@]}"; do
    if [[ ! " ${all_targets[*]} " =~ " ${target} " ]]; then
        echo "no fuzz target $target; there are: ${all_targets[*]}" >&2
        exit 2
    fi
done

./scripts/setup-deps.sh --fuzz

build=build-fuzz
if ! grep -qs '^TESSALY_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
    # clang warns where gcc does not; the gcc builds hold the code to warnings as errors.
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESSALY_FUZZ=ON -DTESSALY_BENCH=OFF -DTESSALY_WERROR=OFF
fi
cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" \
    $(printf -- '--target fuzz_%s ' "${targets[@]}")

# The targets write their inputs to files many thousand times a second; a memory file system keeps
# that from the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
found=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    seeds=("tests/fuzz/corpus/$target")
    if [ -d "tests/fuzz/findings/$target" ]; then
        seeds+=("tests/fuzz/findings/$target")
    fi
    options=(-max_total_time="$seconds" -timeout=1 -detect_leaks=1 -print_final_stats=1
        -artifact_prefix="$findings/")
    if [ -f "tests/fuzz/$target.dict" ]; then
        options+=(-dict="tests/fuzz/$target.dict")
    fi
    echo "== $target: $seconds s"
    status=0
    "$build/bin/fuzz_$target" "$corpus" "${seeds[@]}" "${options[@]}" >"$log" 2>&1 || status=$?
    # libFuzzer's last status line: "#inputs-run DONE cov: ... ft: ... corp: ...".
    final=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    if [ "$status" -ne 0 ] && grep -q 'libFuzzer: run interrupted' "$log"; then
        found=1
        summary+=("$(printf '%-14s INTERRUPTED, nothing found, after %s' "$target" "$final")")
    elif [ "$status" -ne 0 ]; then
        found=1
        grep -E '^(==[0-9]+==ERROR|SUMMARY|==== |.*runtime error)' "$log" | head -n 5 || true
        summary+=("$(printf '%-14s FOUND SOMETHING (see %s and %s) after %s' "$target" "$log" "$findings" \
            "$final")")
    else
        summary+=("$(printf '%-14s %s' "$target" "$final")")
    fi
done

echo
echo "== inputs run and coverage per target"
printf '%s\n' "${summary[@]}"
exit "$found"
