#!/usr/bin/env bash
# Builds the program and runs it on the demo project: the demo sources are placed in the
# project's inputs folder and demo.lkf is compiled and run by the embedded MX engine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
project=build/bin/demo-project
mkdir -p "$project/inputs"
cp demo/*.lkf demo/*.lkm "$project/inputs/"
status=0
build/bin/larkspire demo.lkf || status=$?
echo "larkspire exited with $status"
for saved in "$project/complete.inp" "$project/demo-summary.txt"; do
    if [ -f "$saved" ]; then
        echo "---- $saved"
        cat "$saved"
    fi
done
exit $status
