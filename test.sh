#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless (the desktop checks start
# the program on a virtual display of their own); then builds it all a second time, benchmarks aside,
# with the address, undefined-behaviour and leak sanitizers and runs every test again; last, builds the
# fuzz targets with clang and runs each for a few seconds, its kept findings first.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup-deps.sh --desktop --fuzz

jobs=$(nproc 2>/dev/null || echo 4)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTESSALY_CORE_ONLY=OFF -DTESSALY_SANITIZE=ON -DTESSALY_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
# The suppressions name leaks inside system libraries only; see the file.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# A brief run, so that neither a break in the clang build nor a new finding lands unseen; the kept
# findings are among the inputs each target runs before it starts to vary them.
tools/fuzz.sh 4
