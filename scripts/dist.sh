#!/usr/bin/env bash
# The release: packs the Windows programs of a build folder, a README for players and the licence
# into OUT/Vorlint-VERSION-windows-x64.zip and writes OUT/SHA256SUMS.
#   scripts/dist.sh [WINDOWS_BUILD_DIR [OUT]]   (build/windows and out/dist by default)
# The zip is the same, byte for byte, wherever and whenever it is made from the same programs: its
# files come in a fixed order under one folder, with fixed permissions, no owner and no extra
# attributes, all dated SOURCE_DATE_EPOCH (the commit's time, unless set).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINDOWS_DIR=$(cd "${1:-$ROOT/build/windows}" && pwd)
OUT=${2:-$ROOT/out/dist}
PROGRAMS=(Vorlint.exe stackem-practice.exe vorlint-inspect.exe)

VERSION=$(cat "$WINDOWS_DIR/version.txt")
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || true)
  # Without the history: the version file's date in the source is no better, so a fixed one.
  : "${SOURCE_DATE_EPOCH:=1767225600}"  # 2026-01-01 00:00 UTC
fi
NAME="Vorlint-$VERSION"
ZIP="$NAME-windows-x64.zip"

STAGE=$(mktemp -d)
trap 'rm -rf "$STAGE"' EXIT
mkdir "$STAGE/$NAME"
for program in "${PROGRAMS[@]}"; do
  [ -f "$WINDOWS_DIR/$program" ] || { echo "dist: $WINDOWS_DIR/$program is missing: build first" >&2; exit 1; }
  cp "$WINDOWS_DIR/$program" "$STAGE/$NAME/"
done
# Plain text with Windows line ends, for Notepad.
sed -e "s/@VERSION@/$VERSION/g" -e 's/$/\r/' "$ROOT/release/README.txt" >"$STAGE/$NAME/README.txt"
sed -e 's/$/\r/' "$ROOT/LICENSE" >"$STAGE/$NAME/LICENSE.txt"

FILES=("${PROGRAMS[@]}" README.txt LICENSE.txt)
chmod 0644 "$STAGE/$NAME/"*
# zip writes a file's date in local time: UTC makes it the same everywhere.
TZ=UTC touch -d "@$SOURCE_DATE_EPOCH" "$STAGE/$NAME/"*
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT/$ZIP"
# -X: no owner, no extra time fields; -D: no entries for folders; the files in the order given.
(cd "$STAGE" && TZ=UTC zip -q -X -D -9 "$OUT/$ZIP" "${FILES[@]/#/$NAME/}")
(cd "$OUT" && sha256sum "$ZIP" >SHA256SUMS)
echo "$OUT/$ZIP"
cat "$OUT/SHA256SUMS"
