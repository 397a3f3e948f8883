#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. On a machine without a display it runs
# on a virtual one, so the start-up can still be checked.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    ./scripts/setup-deps.sh --desktop
else
    ./scripts/setup-deps.sh
fi

jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target tessaly

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Tessaly on a virtual display."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/tessaly "$@"
fi
exec ./build/bin/tessaly "$@"
