#!/usr/bin/env bash
# Installs the Debian packages Korvane needs, in two halves and a set of developer's tools:
#   setup.sh build   what building, playing, installing and packaging the game need
#                    (make play, make install, make package)
#   setup.sh test    that, and what only the tests and the bench need (make test, make bench)
#   setup.sh tools   what running them on another release (scripts/in_chroot.sh) and the
#                    installed package's own tests (debian/tests, by autopkgtest) need
# With no argument, the two halves. Does nothing when everything is already there. The same
# names serve Debian 12, 13 and unstable.
set -euo pipefail

# The build half. Its build tools and libraries are the package's Build-Depends
# (debian/control); the fonts are the faces the screens ask for. The package's build runs the
# tests that need no display, so what they need is here too: the test library, numpy, the
# Turkish locale's source and a shifted clock.
build_packages=(
  build-essential cmake pkgconf debhelper
  qt6-base-dev libgl-dev qt6-wayland
  libsdl2-dev libsdl2-mixer-dev libpulse-dev libdbus-1-dev
  fonts-dejavu-core fonts-liberation2
  libgtest-dev libgmock-dev python3 python3-numpy locales faketime
)

# The test half: the bench library, X servers and window managers for the
# end-to-end tests, a sound server, the checking tools and the sanitizers' compiler.
# libclang-rt-dev is the runtime (libFuzzer's among it) of whichever clang the release calls
# its own, so the one name serves Debian 12, 13 and unstable alike.
test_packages=(
  libbenchmark-dev qt6-qpa-plugins
  xvfb xdotool x11-utils imagemagick wmctrl
  openbox xfwm4 metacity mutter kwin-x11 icewm fluxbox dbus dbus-x11 at-spi2-core
  weston xwayland
  pulseaudio pulseaudio-utils sox
  # a screen reader's stand-in on the accessibility bus (tests/e2e/screen_reader.py)
  python3-gi
  # PipeWire with its session manager and PulseAudio server, run privately by the sound
  # tests and the bench (tests/support/pipewire_server.sh), as most desktops play today
  pipewire wireplumber pipewire-pulse
  valgrind clang libclang-rt-dev time
  desktop-file-utils appstream lintian devscripts mandoc groff man-db file
  libx11-dev libxcb1-dev libxdamage-dev libxfixes-dev libxtst-dev linux-perf
  # Native Wayland under kwin's virtual back end, driven through its fake input (libwayland-dev);
  # xrandr changes the size of a nested X server (Xephyr) under a running game.
  kwin-wayland libwayland-dev xserver-xephyr x11-xserver-utils
)

# The developer's tools for other releases and for the installed package.
tools_packages=(mmdebstrap autopkgtest)

case ${1:-test} in
build) packages=("${build_packages[@]}") ;;
test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
tools) packages=("${tools_packages[@]}") ;;
list-build) printf '%s\n' "${build_packages[@]}"; exit 0 ;;
list-test) printf '%s\n' "${test_packages[@]}"; exit 0 ;;
list-tools) printf '%s\n' "${tools_packages[@]}"; exit 0 ;;
*) echo "usage: $0 [build|test|tools|list-build|list-test|list-tools]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

# The tests run the game in a Turkish locale too, where the capital of 'i' is not 'I'. The
# locale is made straight from its source; no alias file is needed for that (unstable has none).
generate_locales() {
  [ "${1:-test}" = test ] || return 0
  locale -a 2>/dev/null | grep -qix 'tr_TR.utf8' && return 0
  "${as_root[@]}" localedef -i tr_TR -c -f UTF-8 tr_TR.UTF-8
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
generate_locales "${1:-test}"
