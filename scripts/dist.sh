#!/usr/bin/env bash
# The release, built from nothing cached, in OUT (out/dist by default):
#   Vorlint-VERSION-source.tar.gz   the source it is built from
#   Vorlint-VERSION-windows-x64.zip the Windows programs, a README for players and the licence
#   Vorlint-VERSION.buildinfo       the Debian packages (compiler, binutils, zip, ...) that built it
#   SHA256SUMS                      the checksums of those three
#   scripts/dist.sh [OUT]
#   scripts/dist.sh --source-only [OUT]   the source archive alone
# The version is the VERSION file's and the release date the RELEASE_DATE file's, both in the
# source, so that the source archive, unpacked anywhere, without the history, builds the same
# zip. The programs are built from that archive, unpacked into a fresh folder, with a cleared
# environment; the zip and the archive hold their files in a fixed order, with fixed permissions,
# no owner, and the release date as their date.
set -euo pipefail
# Nothing of the caller's locale, time zone or umask reaches a file.
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SOURCE_ONLY=0
if [ "${1:-}" = --source-only ]; then
  SOURCE_ONLY=1
  shift
fi
OUT=${1:-$ROOT/out/dist}
PROGRAMS=(Vorlint.exe stackem-practice.exe vorlint-inspect.exe)
fail() {
  echo "dist: $*" >&2
  exit 1
}

VERSION=$(head -n 1 "$ROOT/VERSION")
[[ $VERSION =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "VERSION holds \"$VERSION\", not X.Y.Z"
RELEASE_DATE=$(head -n 1 "$ROOT/RELEASE_DATE")
[[ $RELEASE_DATE =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "RELEASE_DATE holds \"$RELEASE_DATE\", not YYYY-MM-DD"
SOURCE_DATE_EPOCH=$(date -u -d "${RELEASE_DATE}T00:00:00Z" +%s) || fail "RELEASE_DATE $RELEASE_DATE is no date"
NAME="Vorlint-$VERSION"
SOURCE_NAME="$NAME-source"
ZIP="$NAME-windows-x64.zip"
TARBALL="$SOURCE_NAME.tar.gz"
BUILDINFO="$NAME.buildinfo"

# The files of the source: in a clone, those git tracks (as they are in the tree); in an unpacked
# source archive, all of them but the builds' output.
list_source_files() {
  if [ -e "$ROOT/.git" ] && command -v git >/dev/null 2>&1; then
    local tags tag
    tags=$(git -C "$ROOT" tag --points-at HEAD --list 'v*')
    for tag in $tags; do
      [ "$tag" = "v$VERSION" ] || fail "the commit is tagged $tag, but VERSION says $VERSION"
    done
    [ -z "$(git -C "$ROOT" status --porcelain --untracked-files=no)" ] ||
      echo "dist: the tree has changes that are not committed; the release holds them" >&2
    git -C "$ROOT" ls-files -z
  else
    (cd "$ROOT" && find . \( -path ./build -o -path ./out -o -name .git \) -prune -o \( -type f -o -type l \) -print0 |
      sed -z 's|^\./||')
  fi
}

WORK=$(mkdir -p "$ROOT/build" && mktemp -d "$ROOT/build/dist.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT/$TARBALL" "$OUT/$ZIP" "$OUT/$BUILDINFO" "$OUT/SHA256SUMS"

# The source archive: every file under one folder, in byte order of their names, readable by all
# and writable by the owner alone (executable where the owner may run it), owned by no one, dated
# the release date; gzip without a name or a time of its own.
mkdir "$WORK/source"
list_source_files | LC_ALL=C sort -z >"$WORK/files"
[ -s "$WORK/files" ] || fail "no source files found in $ROOT"
tar -C "$ROOT" --null --no-recursion -T "$WORK/files" -cf - | tar -C "$WORK/source" -xf -
mv "$WORK/source" "$WORK/$SOURCE_NAME"
sed -z "s|^|$SOURCE_NAME/|" "$WORK/files" >"$WORK/archived"
tar -C "$WORK" --null --no-recursion -T "$WORK/archived" --format=gnu --owner=0 --group=0 --numeric-owner \
  --mtime="@$SOURCE_DATE_EPOCH" --mode='u+rw,go=u,go-w' -cf - | gzip -9 -n >"$OUT/$TARBALL"
rm -rf "${WORK:?}/$SOURCE_NAME"
echo "$OUT/$TARBALL"
[ "$SOURCE_ONLY" = 1 ] && exit 0

# The programs, built from the archive just written, in a fresh folder, with an environment that
# holds nothing of the caller's (no compiler flags, build type, locale or time zone of its own):
# only the tools of the Debian packages that the buildinfo lists.
tar -C "$WORK" -xzf "$OUT/$TARBALL"
SOURCE="$WORK/$SOURCE_NAME"
BUILD="$WORK/windows"
build_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$WORK" LC_ALL=C.UTF-8 TZ=UTC SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
echo "dist: building $NAME in $BUILD"
if ! "${build_env[@]}" cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$SOURCE/cmake/mingw-w64.cmake" \
       -DCMAKE_BUILD_TYPE=Release >"$WORK/build.log" 2>&1 ||
   ! "${build_env[@]}" cmake --build "$BUILD" --target "${PROGRAMS[@]%.exe}" >>"$WORK/build.log" 2>&1; then
  tail -n 40 "$WORK/build.log" >&2
  fail "the build failed"
fi
[ "$(cat "$BUILD/version.txt")" = "$VERSION" ] || fail "the build says version $(cat "$BUILD/version.txt"), not $VERSION"

STAGE="$WORK/stage"
mkdir -p "$STAGE/$NAME"
for program in "${PROGRAMS[@]}"; do cp "$BUILD/$program" "$STAGE/$NAME/"; done
# Plain text with Windows line ends, for Notepad.
sed -e "s/@VERSION@/$VERSION/g" -e 's/$/\r/' "$SOURCE/release/README.txt" >"$STAGE/$NAME/README.txt"
sed -e 's/$/\r/' "$SOURCE/LICENSE" >"$STAGE/$NAME/LICENSE.txt"
FILES=("${PROGRAMS[@]}" README.txt LICENSE.txt)
chmod 0644 "$STAGE/$NAME/"*
# zip writes a file's date in local time: UTC makes it the same everywhere.
TZ=UTC touch -d "@$SOURCE_DATE_EPOCH" "$STAGE/$NAME/"*
# -X: no owner, no extra time fields; -D: no entries for folders; the files in the order given.
(cd "$STAGE" && TZ=UTC zip -q -X -D -9 "$OUT/$ZIP" "${FILES[@]/#/$NAME/}")

bash "$ROOT/scripts/buildinfo.sh" "$VERSION" "$SOURCE_DATE_EPOCH" "$OUT/$TARBALL" "$OUT/$ZIP" >"$OUT/$BUILDINFO"
(cd "$OUT" && sha256sum "$TARBALL" "$ZIP" "$BUILDINFO" >SHA256SUMS)
echo "$OUT/$ZIP"
echo "$OUT/$BUILDINFO"
cat "$OUT/SHA256SUMS"
