#!/bin/sh
# Sets everything up, builds and starts the program.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh default
exec ./build/bin/cartelas
