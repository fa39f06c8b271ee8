#!/usr/bin/env bash
# The release rebuilds the same anywhere. The source archive that `./run dist` makes in this tree
# is built twice, from the archive alone (no .git within reach; every release is built from its
# archive): once plainly, as another user (nobody, when the test runs as root), and once by
# Debian's reprotest with what differs between machines varied: the build path, the date and time,
# the time zone, the locale, the umask, the host and domain name, the kernel's reported version,
# address randomization, the order in which folders list their files, the home folder and the
# environment. reprotest compares the two with diffoscope, which shows where they differ. Every
# file of the release must come out the same, the source archive included: the unpacked archive
# lists the same files as the clone did.
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorlint-release.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"  # the first build's user must reach its folder
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
command -v reprotest >/dev/null || { echo "FAIL reprotest is not installed (./run installs it)"; exit 1; }

bash "$ROOT/scripts/dist.sh" --source-only "$WORK/from-clone" >/dev/null || { echo "FAIL the source archive"; exit 1; }
tarball=$(cd "$WORK/from-clone" && ls -- *-source.tar.gz)
source_name=${tarball%.tar.gz}
name=${source_name%-source}

# The first build, as reprotest lays out a build's results (source-root/release/...). reprotest's
# own change of user needs a sudo that Debian 12's refuses, and a second user could not enter the
# folder it mounts to shuffle the file order: the user changes between the two builds here instead.
first="$WORK/first"
mkdir -p "$first" "$WORK/control/source-root"
tar -C "$first" -xzf "$WORK/from-clone/$tarball"
as_other_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$first"
  as_other_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
  echo "first build of $name, as nobody"
else
  echo "first build of $name, as $(id -un) (the user is varied only when the test runs as root)"
fi
if ! (cd "$first" && "${as_other_user[@]}" bash "$source_name/scripts/dist.sh" release >"$WORK/first.log" 2>&1); then
  tail -n 40 "$WORK/first.log"
  echo "FAIL the first build"
  exit 1
fi
cp -r "$first/release" "$WORK/control/source-root/"

mkdir "$WORK/archive"
cp "$WORK/from-clone/$tarball" "$WORK/archive/"
# The number of processors stays: a build on one would take twice as long, and ninja's order of
# work changes no byte.
echo "reprotest: the second build, varied, compared with the first"
reprotest --verbosity 0 --store-dir "$WORK/store" --control-build "$WORK/control" --min-cpus "$(nproc)" \
  --vary=-num_cpus --vary=-user_group -s "$WORK/archive" \
  "tar -xzf $tarball && bash $source_name/scripts/dist.sh release" 'release/*' >"$WORK/reprotest.log" 2>&1
status=$?
check "reprotest: the two builds are the same, byte for byte (exit $status)" test "$status" -eq 0
[ "$status" -eq 0 ] || tail -n 200 "$WORK/reprotest.log"

control="$WORK/control/source-root/release"
experiment="$WORK/store/experiment-1/source-root/release"
zip="$name-windows-x64.zip"
if [ -f "$control/SHA256SUMS" ]; then
  cat "$control/SHA256SUMS"
  check "the archive rebuilt from the unpacked archive is the one from the clone" \
    cmp -s "$WORK/from-clone/$tarball" "$control/$tarball"
  check "SHA256SUMS holds the three files' checksums" \
    bash -c 'cd "$1" && sha256sum --quiet -c SHA256SUMS && test "$(wc -l <SHA256SUMS)" -eq 3' _ "$control"
  # What a player unpacks: one folder, the programs, the README and the licence, in that order.
  listing=$(unzip -Z1 "$control/$zip" | tr '\n' ' ')
  check "the zip holds $listing" test "$listing" = "$name/Vorlint.exe $name/stackem-practice.exe $name/vorlint-inspect.exe $name/README.txt $name/LICENSE.txt "
  buildinfo="$control/$name.buildinfo"
  check "the buildinfo records the zip's checksum" grep -q "^ $(sha256sum "$control/$zip" | cut -d' ' -f1) [0-9]* $zip\$" "$buildinfo"
  for package in g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev zip cmake ninja-build; do
    check "the buildinfo gives the version of $package" grep -q "^ $package (= $(dpkg-query -W -f='${Version}' "$package")),\?\$" "$buildinfo"
  done
else
  echo "FAIL the first build left no release"
  failures=$((failures + 1))
  tail -n 60 "$WORK/reprotest.log"
fi
[ -f "$experiment/$zip" ] && echo "varied build: $(sha256sum "$experiment/$zip")"

echo "$failures failed"
[ "$failures" -eq 0 ]
