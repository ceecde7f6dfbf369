#!/bin/sh
# Sets everything up, builds and runs every test (preset "default", or "asan").
set -eu
cd "$(dirname "$0")/.."
preset="${1:-default}"
./scripts/build.sh "$preset"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$(nproc)"
