#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root, as a package build would, and checks
# what the desktop sees of it: the entry, the icons, the AppStream data, the
# manual page and the help pages, each validated with the desktop's own tools.
set -euo pipefail
source_dir=${VESK_SOURCE:-$(cd "$(dirname "$0")/../.." && pwd)}
build=${VESK_BUILD:-$(dirname "${VESK_BIN:?set VESK_BIN to the bin directory of the build}")}
artifacts=${VESK_ARTIFACTS:-$build/test-artifacts}
mkdir -p "$artifacts"
id=org.xolsoft.Vesk

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check_file() { [ -f "$1" ] || fail "not installed: ${1#"$stage"}"; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" \
  || { cat "$stage/install.log"; echo "FAIL: cmake --install"; exit 1; }
root=$stage/usr

# A sanitized build refuses to be installed, and copies nothing.
if [ -n "${VESK_SANITIZED_BUILD:-}" ]; then
  if DESTDIR="$stage/refused" cmake --install "$VESK_SANITIZED_BUILD" --prefix /usr >"$stage/refused.log" 2>&1; then
    fail "cmake --install took the sanitized build $VESK_SANITIZED_BUILD"
  fi
  tr -s ' \n' ' ' <"$stage/refused.log" | grep -q "is a sanitized test build: install and package the release build" \
    || fail "refusing the sanitized build said: $(cat "$stage/refused.log")"
  [ -z "$(find "$stage/refused" -type f 2>/dev/null)" ] || fail "the refused install copied files"
fi

echo "Installed under /usr:"
(cd "$stage" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\t%s bytes\n' | grep -v '^install.log\|^refused\|^elsewhere' | sort) \
  | tee "$artifacts/installed-files.txt"

# The program: where Debian keeps games under /usr, in bin/ under any other prefix.
[ -x "$root/games/vesk" ] || fail "games/vesk is not an installed executable"
[ ! -e "$root/bin/vesk" ] || fail "bin/vesk is installed under /usr as well as games/vesk"
DESTDIR="$stage/elsewhere" cmake --install "$build" --prefix /opt/vesk >"$stage/elsewhere.log" \
  || { cat "$stage/elsewhere.log"; echo "FAIL: cmake --install --prefix /opt/vesk"; exit 1; }
[ -x "$stage/elsewhere/opt/vesk/bin/vesk" ] || fail "bin/vesk is not installed under the prefix /opt/vesk"

# The desktop entry names an installed program and an installed icon.
desktop=$root/share/applications/$id.desktop
check_file "$desktop"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/games/$exec_cmd" ] || fail "Exec=$exec_cmd is not in games/"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon" = "$id" ] || fail "Icon=$icon is not the desktop id $id"
  grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "Categories are not Game;CardGame;"
fi

# Icons: the drawing itself, and PNGs of exactly their sizes.
check_file "$root/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  check_file "$png"
  [ -f "$png" ] || continue
  got=$(identify -format '%m %wx%h' "$png" 2>/dev/null || true)
  [ "$got" = "PNG ${size}x${size}" ] || fail "$size px icon is '$got'"
  # A picture, not an empty square: more than a handful of colours.
  colours=$(identify -format '%k' "$png")
  [ "$colours" -ge 4 ] || fail "$size px icon has $colours colours"
done
cp "$root/share/icons/hicolor/256x256/apps/$id.png" "$artifacts/icon-256.png" 2>/dev/null || true

# AppStream: valid, and pointing at the desktop entry and the version we built.
metainfo=$root/share/metainfo/$id.metainfo.xml
check_file "$metainfo"
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate $id.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $id.desktop"
  version=$("$root/games/vesk" --version | grep -o '[0-9][0-9.]*' | head -n1)
  grep -q "<release version=\"$version\"" "$metainfo" \
    || fail "metainfo has no release $version, the version the program reports"
  for tag in screenshot content_rating description project_license; do
    grep -q "<$tag" "$metainfo" || fail "metainfo has no <$tag>"
  done
fi

# The manual page, compressed: renders without warnings and names every option --help lists.
man6=$root/share/man/man6/vesk.6.gz
check_file "$man6"
if [ -f "$man6" ]; then
  warnings=$(zcat "$man6" | groff -man -Tutf8 -ww -z 2>&1 || true)
  [ -z "$warnings" ] || fail "groff warns about vesk.6: $warnings"
  rendered=$(zcat "$man6" | groff -man -Tutf8 -P-cbou 2>/dev/null)
  options=$("$root/games/vesk" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "vesk --help lists no options"
  for opt in $options --help --version --seed --trace; do
    grep -q -- "$opt" <<<"$rendered" || fail "vesk.6 does not describe $opt"
  done
fi

# The help pages, readable outside the program too.
if [ -d "$source_dir/resources/help" ]; then
  while IFS= read -r page; do
    check_file "$root/share/doc/vesk/help/$page"
  done < <(cd "$source_dir/resources/help" && find . -type f -name '*.html' -printf '%P\n')
  [ -n "$(find "$root/share/doc/vesk/help" -name '*.html' 2>/dev/null)" ] || fail "no help pages installed"
fi

# The licence and the history of releases, where Debian looks for them.
copyright=$root/share/doc/vesk/copyright
check_file "$copyright"
if [ -f "$copyright" ]; then
  head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not in the machine-readable format"
  grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "copyright names no GPL-3.0-or-later"
fi
changelog=$root/share/doc/vesk/changelog.gz
check_file "$changelog"
if [ -f "$changelog" ]; then
  version=$("$root/games/vesk" --version | grep -o '[0-9][0-9.]*' | head -n1)
  zcat "$changelog" | head -n1 | grep -q "^vesk ($version) " || fail "changelog's newest entry is not $version"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install: all checks passed"
