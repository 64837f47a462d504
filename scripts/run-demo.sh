#!/usr/bin/env bash
# Builds the program and runs it on the demo project: the demo sources are placed in the
# project's inputs folder and demo.lkf is compiled and run by the embedded MX engine; then
# the demo road is stored and its long section drawn as the long-section window draws it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
project=build/bin/demo-project
mkdir -p "$project/inputs"
cp demo/*.lkf demo/*.lkm demo/*.lkd "$project/inputs/"
status=0
build/bin/larkspire demo.lkf || status=$?
echo "larkspire exited with $status"
for saved in "$project/complete.inp" "$project/demo-summary.txt"; do
    if [ -f "$saved" ]; then
        echo "---- $saved"
        cat "$saved"
    fi
done
if [ $status -eq 0 ]; then
    build/bin/larkspire roadcommands.lkf || status=$?
    echo "the road commands of roadcommands.lkf (exit $status)"
fi
if [ $status -eq 0 ]; then
    build/bin/larkspire longsection.lkf || status=$?
fi
if [ $status -eq 0 ]; then
    build/bin/larkspire --long-section "$project/inputs/longsection.lkd" || status=$?
    echo "the long section of the demo road: drawing longdraw (exit $status)"
    if [ $status -eq 0 ] && [ -f build/bin/larkspire-window.so ]; then
        build/bin/larkspire --draw longdraw "$project/longdraw.svg" || status=$?
    fi
fi
exit $status
