#!/bin/sh
# Installs what the build needs, then configures and builds with the given preset
# (default: "default"; "asan" builds with AddressSanitizer and UBSan).
set -eu
cd "$(dirname "$0")/.."
preset="${1:-default}"
./scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
