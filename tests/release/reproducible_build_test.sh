#!/usr/bin/env bash
# The release is reproducible: the shipped programs built from a copy of the source at another
# path, in a build folder at another path, pack into the same zip, byte for byte, as those of the
# Windows build here (VORLINT_WINDOWS_DIR). A time stamp or a build path in a program, or a date,
# an owner or an order in the archive, would tell the two apart.
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
HERE=${VORLINT_WINDOWS_DIR:?the Windows build folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorlint-elsewhere.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# The other clone: the same files, at another path and without the history, so the version the
# build here found (perhaps in a tag) is handed over.
SOURCE="$WORK/another/clone/of/vorlint"
mkdir -p "$SOURCE"
tar -C "$ROOT" --exclude=./build --exclude=./out --exclude=./.git -cf - . | tar -C "$SOURCE" -xf -
BUILD="$WORK/another-build/windows"
echo "building the shipped programs in $BUILD"
if ! cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$SOURCE/cmake/mingw-w64.cmake" \
       -DVORLINT_VERSION="$(cat "$HERE/version.txt")" >"$WORK/build.log" 2>&1 ||
   ! cmake --build "$BUILD" --target Vorlint stackem-practice vorlint-inspect >>"$WORK/build.log" 2>&1; then
  tail -n 30 "$WORK/build.log"
  echo "FAIL the second build"
  exit 1
fi

bash "$ROOT/scripts/dist.sh" "$HERE" "$WORK/dist-here" >/dev/null || exit 1
bash "$ROOT/scripts/dist.sh" "$BUILD" "$WORK/dist-elsewhere" >/dev/null || exit 1
zip_name=$(cd "$WORK/dist-here" && ls -- *.zip)
echo "zip $zip_name"
cat "$WORK/dist-here/SHA256SUMS"
check "the two zips are the same, byte for byte" cmp -s "$WORK/dist-here/$zip_name" "$WORK/dist-elsewhere/$zip_name"
check "and so are the two SHA256SUMS" cmp -s "$WORK/dist-here/SHA256SUMS" "$WORK/dist-elsewhere/SHA256SUMS"
if [ "$failures" -gt 0 ]; then
  # Which files differ, and where.
  for side in here elsewhere; do
    mkdir "$WORK/unpacked-$side"
    (cd "$WORK/unpacked-$side" && unzip -q "$WORK/dist-$side/$zip_name")
  done
  (cd "$WORK/unpacked-here" && find . -type f | sort) | while read -r file; do
    cmp "$WORK/unpacked-here/$file" "$WORK/unpacked-elsewhere/$file" >/dev/null 2>&1 ||
      echo "  $file differs at $(cmp -l "$WORK/unpacked-here/$file" "$WORK/unpacked-elsewhere/$file" 2>&1 | wc -l) bytes"
  done
fi
# Neither folder's path is written into a program.
for program in Vorlint.exe stackem-practice.exe vorlint-inspect.exe; do
  check "$program holds no build path" bash -c '! grep -qaF -e "$1" -e "$2" -e "$3" "$4"' _ "$ROOT" "$WORK" \
    "$(cd "$HERE" && pwd)" "$HERE/$program"
done
# What a player unpacks: one folder, the programs, the README and the licence, in that order.
expected="Vorlint-$(cat "$HERE/version.txt")"
listing=$(unzip -Z1 "$WORK/dist-here/$zip_name" | tr '\n' ' ')
check "the zip holds $listing" test "$listing" = "$expected/Vorlint.exe $expected/stackem-practice.exe $expected/vorlint-inspect.exe $expected/README.txt $expected/LICENSE.txt "
check "SHA256SUMS holds the zip's checksum" bash -c 'cd "$1" && sha256sum --quiet -c SHA256SUMS' _ "$WORK/dist-here"

echo "$failures failed"
[ "$failures" -eq 0 ]
