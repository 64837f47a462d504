#!/usr/bin/env bash
# Configures and builds everything into build/ (the program folder is build/bin).
# LARKSPIRE_WERROR=ON makes the compiler's warnings errors (CI sets it, .ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
LARKSPIRE_WERROR="${LARKSPIRE_WERROR:-OFF}" cmake --preset default
cmake --build build -j"$(nproc)"
