#!/usr/bin/env bash
# Prints one line "SHA256  NAME" for every output the tools make from the shipped documents,
# templates, effect files and test documents: vnbtool info, render, compose and export in each
# image type, sbptool info, the three movies and the web export. The list is compared with
# expected.sha256 by the test; after a change that is meant to alter outputs, regenerate it:
#   tools/outputs_check/outputs.sh build/bin > tools/outputs_check/expected.sha256
set -euo pipefail
bin="$(cd "${1:-${WG_BIN_DIR:?}}" && pwd)"
src="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C
# Under the sanitizer build a leak report would join the outputs; leaks are the unit tests' job.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

vnb_files=(
  "data/templates/std/Vava 1/tmp1.vnb"
  btnforge/model/fuzz_seeds/vnb_reader_fuzz/named300.vnb
  btnforge/model/fuzz_seeds/vnb_reader_fuzz/old240.vnb
  btnforge/model/fuzz_seeds/vnb_reader_fuzz/old250_names.vnb
  btnforge/model/fuzz_seeds/vnb_reader_fuzz/template.vnb
)
sbp_files=(
  "data/lib/Aqua Glass.sbp"
  "data/lib/Graphite Tabs.sbp"
  "data/lib/Mint Flat.sbp"
  "data/lib/Steel Bevel.sbp"
  "data/lib/Sunset Pills.sbp"
  barsmith/movie/fuzz_seeds/project_file_fuzz/default.sbp
  barsmith/movie/fuzz_seeds/project_file_fuzz/rich.sbp
  barsmith/movie/fuzz_seeds/project_file_fuzz/v100.sbp
  barsmith/movie/fuzz_seeds/project_file_fuzz/v101.sbp
  barsmith/movie/fuzz_seeds/project_file_fuzz/v102.sbp
)

# One line for a file or a command's standard output; a failing command is recorded by its
# exit code so that a change in failures shows too.
emit() {  # name file (the temporary, build and source folders' names are taken out first)
  printf '%s  %s\n' "$(sed -e "s#$tmp#TMP#g" -e "s#$bin#BIN#g" -e "s#$src/##g" -e "s#\(\.\./\)*##g" "$2" | sha256sum | cut -c1-64)" "$1"
}
run() {  # name command...
  local name="$1"; shift
  local rc=0
  "$@" > "$tmp/out" 2>&1 || rc=$?
  emit "$name (exit $rc)" "$tmp/out"
}

for f in "${vnb_files[@]}"; do
  n="$(basename "$f" .vnb)"
  [ "$f" = "data/templates/std/Vava 1/tmp1.vnb" ] && n="vava1-tmp1"
  run "$n info" "$bin/vnbtool" info "$src/$f"
  run "$n render" "$bin/vnbtool" render "$src/$f" "$tmp/r.png"; emit "$n render.png" "$tmp/r.png"
  run "$n render draft" "$bin/vnbtool" render "$src/$f" "$tmp/d.png" --draft; emit "$n render-draft.png" "$tmp/d.png"
  run "$n compose" "$bin/vnbtool" compose "$src/$f" "$tmp/c.png"; emit "$n compose.png" "$tmp/c.png"
  for ext in png gif jpg bmp ico tga; do
    run "$n export $ext" "$bin/vnbtool" export "$src/$f" "$tmp/e.$ext"
    [ -f "$tmp/e.$ext" ] && emit "$n export.$ext" "$tmp/e.$ext"
  done
  run "$n export gif 32 dither" "$bin/vnbtool" export "$src/$f" "$tmp/q.gif" --gif-colours 32 --dither 1
  [ -f "$tmp/q.gif" ] && emit "$n export-32-dither.gif" "$tmp/q.gif"
  rm -f "$tmp"/*.png "$tmp"/*.gif "$tmp"/*.jpg "$tmp"/*.bmp "$tmp"/*.ico "$tmp"/*.tga
done

for f in "${sbp_files[@]}"; do
  n="$(basename "$f" .sbp | tr ' ' '_')"
  run "$n info" "$bin/sbptool" info "$src/$f"
  for k in 0 1 2; do
    run "$n movie $k" "$bin/sbptool" movie "$src/$f" "$tmp/m.swf" --kind "$k"
    [ -f "$tmp/m.swf" ] && emit "$n movie-$k.swf" "$tmp/m.swf"
    rm -f "$tmp/m.swf"
  done
  rm -rf "$tmp/web"; mkdir "$tmp/web"
  run "$n export" "$bin/sbptool" export "$src/$f" "$tmp/web"
  (cd "$tmp/web" && find . -type f | sort) | while read -r w; do emit "$n web/${w#./}" "$tmp/web/$w"; done
done
