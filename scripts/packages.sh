# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: make sure Debian packages are there.
# Usage: need_packages pkg...   Installs what is missing with apt-get, through
# sudo when not root; when neither can, prints the command and stops.

need_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -eq 0 ]; then
    "${apt[@]}" update -qq && "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" && return 0
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "${apt[@]}" update -qq && sudo "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" && return 0
  fi
  echo >&2 "Some packages are missing and could not be installed. Run:"
  echo >&2 "  sudo apt-get install ${missing[*]}"
  exit 1
}

# libxkbcommon-dev: Qt's CMake files look for XKB and say so when it is missing.
# qt6-wayland: the platform plugin a Wayland session plays on.
# lrelease compiles the translations; Qt's own translate its standard buttons.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libxkbcommon-dev qt6-wayland
                fonts-dejavu-core fonts-dejavu-extra qt6-l10n-tools qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick lintian at-spi2-core dbus-daemon python3-pyatspi
               desktop-file-utils appstream dpkg-dev file python3 groff-base binutils mount
               weston)
