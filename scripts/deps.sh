# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./run and ./test: installs the Debian packages the suite needs, once.
# Packages already installed are left alone, so a second run does not touch apt.

SUITE_PACKAGES=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick util-linux
  fonts-liberation fonts-urw-base35 fonts-dejavu-core
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
)
# The tests' own sound server and session bus and a stand-in notification server, the
# desktop's validators, a Wayland compositor, the accessibility bus that drives it, fast
# clocks for a long wait, and the formatter the clang_format test compares with.
TEST_PACKAGES=(python3 python3-dbusmock pulseaudio pulseaudio-utils dbus-daemon dbus-bin
  desktop-file-utils appstream man-db weston qt6-wayland at-spi2-core python3-pyatspi openbox
  libfaketime clang-format)
# For scripts/build-deb.sh only.
PACKAGE_PACKAGES=(dpkg-dev debhelper lintian)

install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
      { echo "apt-get failed" >&2; return 1; }
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# configure_and_build DIR [extra cmake args...]
configure_and_build() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
