#!/usr/bin/env bash
# Installs what the build and the tests need, and nothing when it is all there already.
# Usage: scripts/setup-deps.sh [--desktop] [--fuzz]   (--desktop adds a virtual display for headless
# machines, a pointer and keyboard driver for the desktop checks, and the PDF tools that read back a
# printed job; --fuzz adds clang with libFuzzer and the symbolizer for tools/fuzz.sh)
set -euo pipefail

packages=(cmake g++ ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    fonts-liberation)
for option in "$@"; do
    case "$option" in
    --desktop) packages+=(xvfb xauth xdotool poppler-utils) ;;
    --fuzz) packages+=(clang libclang-rt-dev llvm) ;;
    *)
        echo "usage: scripts/setup-deps.sh [--desktop] [--fuzz]" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
