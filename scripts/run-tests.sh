#!/usr/bin/env bash
# Builds and runs every test, then checks the layout of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
bash scripts/check-format.sh
