#!/usr/bin/env bash
# run-fuzzer.sh BINARY CORPUS_DIR SECONDS [SEED_DIR...]
# Runs one libFuzzer harness for a bounded time. A crash, leak or timeout found fails.
set -euo pipefail
bin="$1"; corpus="$2"; secs="$3"; shift 3
# Leaks inside system libraries (fontconfig's caches) are not ours to find.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp}"
mkdir -p "$corpus"
for seeds in "$@"; do
  if [ -d "$seeds" ]; then cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true; fi
done
art="$(dirname "$corpus")/artifacts/$(basename "$bin")"
mkdir -p "$art"
exec "$bin" "$corpus" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$art/"
