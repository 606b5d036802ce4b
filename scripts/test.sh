#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the normal build (build/) with every test, GUI tests under Xvfb, player tests in Chromium;
#   2. the AddressSanitizer + UBSan build (build/asan/) with every test but the player ones;
#   3. the libFuzzer harnesses (build/fuzz/, clang), each for a bounded time (WG_FUZZ_SECONDS,
#      10 s unless set).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
"$top/scripts/install-deps.sh"

jobs="${WG_JOBS:-$(nproc)}"
status=0
# No server reset: one GUI test leaving as the next one opens the display would fail the next.
xrun=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && "${xrun[@]}" ctest --output-on-failure -j "$jobs" --timeout 900) || status=1

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWG_SANITIZE=ON -DWG_BENCH=OFF
cmake --build build/asan -j "$jobs"
(cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions="$top/scripts/ubsan.supp" \
  LSAN_OPTIONS=suppressions="$top/scripts/lsan.supp" \
  "${xrun[@]}" ctest --output-on-failure -j "$jobs" -LE player --timeout 900) || status=1

echo "== fuzz build"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWG_FUZZ=ON \
  -DWG_FUZZ_SECONDS="${WG_FUZZ_SECONDS:-10}"
cmake --build build/fuzz -j "$jobs" --target wg_fuzzers
(cd build/fuzz && ctest --output-on-failure -j "$jobs" -L fuzz) || status=1

exit $status
