#!/usr/bin/env bash
# Builds every test with clang, AddressSanitizer and UndefinedBehaviorSanitizer (and the
# fuzz targets, which share the build) into build-sanitize/ and runs them. Any finding of
# a sanitizer (a memory error, a leak, undefined behaviour) fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
LARKSPIRE_WERROR="${LARKSPIRE_WERROR:-OFF}" cmake --preset sanitize
cmake --build build-sanitize -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizer/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 300 -LE calc
# One office at a time, with two more tries for an office that dies while it starts.
ctest --test-dir build-sanitize --output-on-failure --timeout 300 -L calc --repeat until-pass:3
