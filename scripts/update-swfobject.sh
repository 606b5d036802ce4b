#!/usr/bin/env bash
# Refreshes data/lib/swfobject.js from the pinned npm package (package-lock.json). The package
# ends with a CommonJS export that throws in a browser; it is guarded so pages load cleanly.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
src="$top/node_modules/swfobject/index.js"
[ -f "$src" ] || { echo "run scripts/install-deps.sh first" >&2; exit 1; }
sed 's/module\.exports=swfobject;$/if(typeof module!=="undefined"\&\&module.exports){module.exports=swfobject;}/' \
  "$src" > "$top/data/lib/swfobject.js"
tail -c 80 "$top/data/lib/swfobject.js" | grep -q "module.exports){module.exports=swfobject;}"
