#!/usr/bin/env bash
# Builds and runs every test, then checks the layout of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
# LARKSPIRE_WERROR=ON (as CI sets it, .ci/run) makes the compiler's warnings errors.
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300 -LE calc
# The tests against a headless office, one office at a time; an office that dies while it
# starts on a loaded machine gets two more tries before the test counts as failed.
ctest --test-dir build --output-on-failure --timeout 300 -L calc --repeat until-pass:3
bash scripts/check-format.sh
