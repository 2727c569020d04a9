#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the release build, checks that nothing of the
# sanitizers went into it, installs it as the system would, runs the installed
# program and removes the package again. Without root the package is unpacked
# into a scratch root instead of installed.
set -euo pipefail
build=${VESK_BUILD:-$(dirname "${VESK_BIN:?set VESK_BIN to the bin directory of the build}")}
artifacts=${VESK_ARTIFACTS:-$build/test-artifacts}
mkdir -p "$artifacts"
id=org.xolsoft.Vesk

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then dpkg -r vesk >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" --config CPackConfig.cmake) >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name 'vesk_*.deb' | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no vesk_*.deb"; }
echo "Package: $(basename "$deb")"
dpkg-deb --info "$deb" | tee "$artifacts/package-info.txt"
dpkg-deb --contents "$deb" | awk '{print $6}' | sort | tee "$artifacts/package-contents.txt"

# The library dependencies come from the binary itself; the fonts it paints
# with and the platform plugins of X and Wayland are named.
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-core fonts-dejavu-extra \
           qt6-qpa-plugins qt6-wayland; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
if grep -Eq 'lib(asan|ubsan|lsan|tsan)' <<<"$depends"; then fail "Depends names a sanitizer runtime: $depends"; fi
[ "$(dpkg-deb --field "$deb" Package)" = vesk ] || fail "package is not named vesk"
for path in ./usr/games/vesk ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/man/man6/vesk.6.gz ./usr/share/doc/vesk/copyright ./usr/share/doc/vesk/changelog.gz \
            ./usr/share/icons/hicolor/48x48/apps/$id.png; do
  grep -qx -- "$path" "$artifacts/package-contents.txt" || fail "package lacks $path"
done

# The packaged binary itself: no sanitizer runtime among the libraries it needs.
dpkg -x "$deb" "$work/unpacked"
needed=$(readelf -d "$work/unpacked/usr/games/vesk" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -q '^libQt6Widgets' <<<"$needed" || fail "readelf shows no libraries of usr/games/vesk: $needed"
if grep -E 'lib(asan|ubsan|lsan|tsan)' <<<"$needed"; then fail "usr/games/vesk needs a sanitizer runtime"; fi
if nm -D "$work/unpacked/usr/games/vesk" | grep -q '__asan_\|__ubsan_'; then fail "usr/games/vesk calls into a sanitizer"; fi

# Debian's own checker, as a packager runs it: no error, no warning, and no
# hardening finding at any level.
command -v lintian >/dev/null || fail "lintian is not installed"
status=0
lintian -i -I -E --pedantic "$deb" >"$artifacts/lintian.txt" 2>&1 || status=$?
cat "$artifacts/lintian.txt"
[ "$status" -le 1 ] || fail "lintian did not run (status $status)"
if grep -E '^(E|W): |^[IPX]: [^ ]+ hardening-' "$artifacts/lintian.txt"; then fail "lintian finds the above"; fi

run_version() {  # $1: the program to run
  QT_QPA_PLATFORM=offscreen "$1" --version
}
expected=$(dpkg-deb --field "$deb" Version)
if [ "$(id -u)" -eq 0 ]; then
  dpkg -i "$deb" || { installed=1; fail "dpkg -i $(basename "$deb")"; }
  installed=1
  [ "$(dpkg-query -W -f='${Status}' vesk)" = "install ok installed" ] || fail "vesk is not installed"
  out=$(run_version /usr/games/vesk) || fail "installed vesk --version failed: $out"
  echo "installed: $out"
  grep -q -- "$expected" <<<"$out" || fail "vesk --version says '$out', the package is $expected"
  dpkg -r vesk || fail "dpkg -r vesk"
  installed=0
  [ ! -e /usr/games/vesk ] || fail "/usr/games/vesk is left after removal"
  [ ! -e /usr/share/applications/$id.desktop ] || fail "the desktop entry is left after removal"
else
  echo "Not root: unpacking into a scratch root instead of dpkg -i / dpkg -r."
  dpkg -x "$deb" "$work/root"
  out=$(run_version "$work/root/usr/games/vesk") || fail "unpacked vesk --version failed: $out"
  echo "unpacked: $out"
  grep -q -- "$expected" <<<"$out" || fail "vesk --version says '$out', the package is $expected"
fi
echo "package: all checks passed"
