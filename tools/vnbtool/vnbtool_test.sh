#!/usr/bin/env bash
# Checks vnbtool and the shipped default template from outside the program:
# the template is what vnbtemplate writes, info prints every field, convert rewrites older
# files as the current version, refused files give their message and exit 1.
source "$(dirname "$0")/test_setup.sh"

"$bin/vnbtemplate" "$tmp/t.vnb"
cmp "$tmp/t.vnb" "$shipped" || fail "shipped template differs from vnbtemplate's output"
[ "$(stat -c %s "$shipped")" = 956 ] || fail "template size"

"$bin/vnbtool" info "$shipped" > "$tmp/info"
[ "$(wc -l < "$tmp/info")" = 82 ] || fail "field count"
for line in '0 image.auto_size 0' '4 image.width 120' '12 image.background 16777215' \
  '68 light1.rotate 0.375' '96 text.caption "Button"' '195 text.labels ""' \
  '690 text.face "Liberation Sans"' '736 text.color.h 0' '744 text.color.l 240' \
  '796 material.reserved0 1' '864 button_shadow.on 1' '940 texture.row 0'; do
  grep -qxF "$line" "$tmp/info" || fail "missing line: $line"
done
"$bin/vnbtool" convert "$shipped" "$tmp/c.vnb"
cmp "$tmp/c.vnb" "$shipped" || fail "convert of a current file is not byte-exact"

# A version 0x250 document: light 1 COLORREF 0x0000FF, names "home", a 255-character name
# and a wide-character name "caf\u00e9\u20ac".
/usr/bin/python3 - "$tmp/old.vnb" <<'PY'
import struct, sys
block = bytearray(888)
block[32:36] = struct.pack('<I', 0x0000FF)
block[72:72 + 5] = b'Old\r\n'
names = b'\x04home' + b'\xff\xff\x00' + b'n' * 255
names += b'\xff\xfe\xff\x05' + 'caf\u00e9\u20ac'.encode('utf-16-le')
open(sys.argv[1], 'wb').write(struct.pack('<II', 0x92876154, 0x250) + bytes(block)
                              + struct.pack('<I', 3) + names)
PY
"$bin/vnbtool" info "$tmp/old.vnb" > "$tmp/old.info"
for line in '32 light1.color.h 0' '36 light1.color.s 240' '40 light1.color.l 120' \
  '96 text.caption "Old\r\n"' '800 material.reserved1 1' 'name 0 "home"' \
  'name 2 "caf\u00e9\u20ac"'; do
  grep -qxF "$line" "$tmp/old.info" || fail "old file: missing line: $line"
done
grep -qx "name 1 \"$(printf 'n%.0s' $(seq 255))\"" "$tmp/old.info" || fail "old file: long name"
"$bin/vnbtool" convert "$tmp/old.vnb" "$tmp/new.vnb"
# 8 + 944 + 4 + (1 + 4) + (3 + 255) + (1 + 5)
[ "$(stat -c %s "$tmp/new.vnb")" = 1225 ] || fail "converted size"
head -c 8 "$tmp/new.vnb" | od -An -tx1 | grep -q '54 61 87 92 00 03 00 00' || fail "converted header"
"$bin/vnbtool" info "$tmp/new.vnb" | cmp - "$tmp/old.info" || fail "converted file reads differently"

# Refused files: the message on stderr, exit 1, nothing written.
printf 'not a button document' > "$tmp/bad.vnb"
: > "$tmp/empty.vnb"
/usr/bin/python3 -c "import sys,struct; open(sys.argv[1],'wb').write(struct.pack('<II',0x92876154,0x301)+bytes(948))" "$tmp/new301.vnb"
head -c 900 "$shipped" > "$tmp/short.vnb"
check_refused() {
  local file="$1" want="$2" rc=0
  "$bin/vnbtool" info "$file" > /dev/null 2> "$tmp/err" || rc=$?
  [ "$rc" = 1 ] || fail "$file: exit $rc"
  [ "$(cat "$tmp/err")" = "$want" ] || fail "$file: message $(cat "$tmp/err")"
  rc=0
  "$bin/vnbtool" convert "$file" "$tmp/out.vnb" 2> /dev/null || rc=$?
  [ "$rc" = 1 ] && [ ! -e "$tmp/out.vnb" ] || fail "$file: convert wrote a file"
}
check_refused "$tmp/bad.vnb" "Not Valid File Format"
check_refused "$tmp/empty.vnb" "Not Valid File Format"
check_refused "$tmp/short.vnb" "Unexpected file format."
check_refused "$tmp/new301.vnb" \
  "File can not be opened by this version of the software. Please download the latest version from: https://example.com"
rc=0; "$bin/vnbtool" > /dev/null 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "usage exit $rc"
echo "vnbtool: all checks passed"
