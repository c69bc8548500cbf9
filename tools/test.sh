#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite. `--sanitize` builds with
# ASan+UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
# A fresh machine gets what the build needs first (nothing is installed when nothing is missing).
tools/install-deps.sh
# JOBS overrides the parallelism (a shared machine builds with fewer jobs).
jobs=${JOBS:-$(nproc)}
# Sources compile in batches of eight (about half the CPU time of one by one); a file whose
# local helpers clash with a neighbour's goes in tools/unity-skip.txt.
unity="-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DSILKSTRIKE_SANITIZE=ON -DSILKSTRIKE_BENCH=OFF $unity >/dev/null
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir=build
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release $unity >/dev/null
fi
cmake --build "$dir" -j"$jobs"
ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 300
