# Sourced by the vnbtool test scripts: strict mode, the build's bin folder and the source
# tree from CTest, a temporary folder removed on exit, the shipped default template, fail().
set -euo pipefail
bin="${WG_BIN_DIR:?}"
src="${WG_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
shipped="$src/data/templates/std/Vava 1/tmp1.vnb"
fail() { echo "FAIL: $*" >&2; exit 1; }
