#!/usr/bin/env bash
# Every tool output over the shipped and test documents equals the recorded one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/outputs.sh" "${WG_BIN_DIR:?}" > "${TMPDIR:-/tmp}/outputs.$$"
trap 'rm -f "${TMPDIR:-/tmp}/outputs.$$"' EXIT
diff -u "$here/expected.sha256" "${TMPDIR:-/tmp}/outputs.$$"
