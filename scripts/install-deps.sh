#!/bin/sh
# Installs every Debian 12 package the build, the program and the tests need.
# Safe to run again: apt-get skips what is already installed.
set -eu

packages="
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6opengl6-dev
  libgl1-mesa-dev libxkbcommon-dev
  libsqlite3-dev sqlite3
  fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  cups libcups2-dev printer-driver-cups-pdf
  qt6-translations-l10n
"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
