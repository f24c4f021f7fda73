#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/build-deb.sh: builds the suite's Debian package from a clean copy of the checkout
# (tracked and new files, not the build folders), leaves it in build-deb/ and runs lintian
# on it; exits non-zero if lintian reports an error or a warning.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/deps.sh"
install_missing "${SUITE_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" libxcb1-dev pkg-config

out="$ROOT/build-deb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/orologeria"
git -C "$ROOT" ls-files -z --cached --others --exclude-standard |
  (cd "$ROOT" && tar --null -T - -cf -) | tar -xf - -C "$work/orologeria"

# A whole build of the programs; six jobs at most on a shared machine.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=6}"
(cd "$work/orologeria" && dpkg-buildpackage -us -uc -b)

rm -rf "$out"
mkdir -p "$out"
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/
echo "== lintian"
lintian --fail-on error,warning --info "$out"/*.changes
echo "== $(ls "$out"/*.deb)"
