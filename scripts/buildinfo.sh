#!/usr/bin/env bash
# Writes, as Debian's .buildinfo files record a build, what made the release: its files' checksums,
# the machine's architecture, and every Debian package the build used with its version: those
# that hold the build's tools and headers, everything they depend on, and the essential packages
# every Debian system has (as dpkg-genbuildinfo counts them). A rebuild on a machine whose packages
# differ from these may give other bytes; one with the same packages must give the same.
#   scripts/buildinfo.sh VERSION EPOCH FILE...   (FILE: the release files whose checksums it records)
# No build date, path or host is written: the same release on the same packages gives the same file.
set -euo pipefail
VERSION=$1
EPOCH=$2
shift 2

# What the release build runs or reads (scripts/dist.sh and cmake/mingw-w64.cmake): the files tell
# which packages it used.
TOOLS=(cmake ninja x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-windres
       x86_64-w64-mingw32-ld zip tar gzip sed sha256sum bash)
HEADERS=(/usr/share/mingw-w64/include/windows.h /usr/x86_64-w64-mingw32/lib/libkernel32.a)

# The packages that hold those files ("a, b: /path" when several share one), asked in one go.
# Since /bin and the like became links into /usr, dpkg may know a file by its old place.
files=()
for tool in "${TOOLS[@]}"; do
  path=$(command -v "$tool") || { echo "buildinfo: $tool is not installed" >&2; exit 1; }
  files+=("$(readlink -f "$path")")
done
for file in "${HEADERS[@]}"; do files+=("$(readlink -f "$file")"); done
owners=$(dpkg-query -S "${files[@]}" "${files[@]#/usr}" 2>/dev/null || true)
for file in "${files[@]}"; do
  sed 's/^[^:]*: //' <<<"$owners" | grep -qxF -e "$file" -e "${file#/usr}" || { echo "buildinfo: no Debian package holds $file" >&2; exit 1; }
done
used_roots=$(sed 's/: .*//' <<<"$owners" | tr ',' '\n' | tr -d ' ' | sort -u)

# Every installed package, one line: name, version, essential, Pre-Depends and Depends, Provides.
# The closure of the roots and the essential packages over the dependencies, with every installed
# alternative of an "a | b" and every installed provider of a virtual name ("python3:any" and
# "libc6:amd64" name the package itself).
used_packages=$(
  dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Version}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
    awk -F '\t' -v roots="$used_roots" '
      function names(list, out,    parts, n, i, name) {
        gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>|[ ]/, "", list)
        n = split(list, parts, /[,|]/)
        for (i = 1; i <= n; ++i) { name = parts[i]; sub(/:.*/, "", name); if (name != "") out[++out[0]] = name }
      }
      function use(name,    i) {
        if (name in version) {
          if (!(name in used)) { used[name] = 1; queue[++tail] = name }
        } else if (name in providers) {
          split(providers[name], list, " ")
          for (i in list) if (list[i] != "") use(list[i])
        }
      }
      $1 == "installed" {
        version[$2] = $3; depends[$2] = $5
        if ($4 == "yes") essential[$2] = 1
        delete p; p[0] = 0; names($6, p)
        for (i = 1; i <= p[0]; ++i) providers[p[i]] = providers[p[i]] " " $2
      }
      END {
        n = split(roots, r, "\n")
        for (i = 1; i <= n; ++i) if (r[i] != "") use(r[i])
        for (name in essential) use(name)
        for (head = 1; head <= tail; ++head) {
          delete d; d[0] = 0; names(depends[queue[head]], d)
          for (i = 1; i <= d[0]; ++i) use(d[i])
        }
        for (name in used) print name " (= " version[name] "),"
      }' | LC_ALL=C sort | sed '$ s/,$//'
)

echo "Format: 1.0"
echo "Source: vorlint"
echo "Version: $VERSION"
echo "Checksums-Sha256:"
for file in "$@"; do
  echo " $(sha256sum "$file" | cut -d' ' -f1) $(stat -c %s "$file") $(basename "$file")"
done
echo "Build-Origin: $(. /etc/os-release && echo "${NAME%% *}")"
echo "Build-Architecture: $(dpkg --print-architecture)"
echo "Installed-Build-Depends:"
echo "$used_packages" | sed 's/^/ /'
echo "Environment:"
echo " LC_ALL=\"C.UTF-8\""
echo " SOURCE_DATE_EPOCH=\"$EPOCH\""
echo " TZ=\"UTC\""
