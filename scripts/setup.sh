#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Korvane need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev libgl-dev qt6-qpa-plugins qt6-wayland
  libsdl2-dev libsdl2-mixer-dev libdbus-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xvfb xdotool x11-utils imagemagick wmctrl
  openbox xfwm4 metacity mutter kwin-x11 icewm fluxbox dbus dbus-x11
  weston xwayland
  pulseaudio pulseaudio-utils sox python3 python3-numpy
  valgrind clang libclang-rt-14-dev time
  desktop-file-utils appstream lintian mandoc groff man-db dpkg-dev file
  libx11-dev libxcb1-dev libxdamage-dev libxfixes-dev libxtst-dev linux-perf
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
