#!/usr/bin/env bash
# Runs a command on another Debian release, in a clean chroot made from the package archive:
#   scripts/in_chroot.sh SUITE -- COMMAND...      e.g.  scripts/in_chroot.sh trixie -- make test
# SUITE is bookworm, trixie or sid (or any suite the archive has). The chroot is made once
# with mmdebstrap and kept in $CHROOT_DIR (build/chroots unless told) for the next run; each
# run copies the working tree (tracked and untracked, not ignored) to /src in it, keeping the
# build folders there from the last run, runs scripts/setup.sh test and tools there with the
# network, then COMMAND with no network at all: in network, PID and mount namespaces of its
# own, with /proc, /dev/shm and /tmp its own, so that its X displays, sound servers and buses
# cannot meet the host's. The command's output is also kept in $CHROOT_DIR/SUITE.log, and
# what it left in build/ for people to look at (Testing/, artifacts/, the .debs) is copied
# out to $CHROOT_DIR/SUITE.results. Needs root. A chroot is made again by removing it.
set -euo pipefail

usage() { echo "usage: $0 SUITE -- COMMAND..." >&2; exit 2; }
[ $# -ge 3 ] && [ "$2" = -- ] || usage
suite=$1
shift 2
command_line=$(printf '%q ' "$@")

tree=$(cd "$(dirname "$0")/.." && pwd)
chroots=${CHROOT_DIR:-$tree/build/chroots}
root=$chroots/$suite
mirror=${MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-4}

[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (mmdebstrap, chroot and namespaces)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || bash "$tree/scripts/setup.sh" tools

stamp() { date +%s; }
took() { echo "in_chroot: $1 took $(( $(stamp) - $2 )) s" >&2; }

# The chroot, made once. A half-made one (no .made) is made again from nothing.
if [ ! -e "$root/.made" ]; then
  started=$(stamp)
  rm -rf "$root"
  mkdir -p "$chroots"
  # The archive here may be a frozen copy whose Release files have passed their date.
  mmdebstrap --variant=buildd --include=ca-certificates,iproute2,locales \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    "$suite" "$root" "$mirror"
  touch "$root/.made"
  took "making the $suite chroot" "$started"
fi

# Enters the chroot in mount and PID namespaces of its own (and a network namespace of its own
# when the first argument is "offline"), with /proc, /dev, /dev/shm and /tmp mounted inside;
# everything mounted goes away with the namespace.
enter() {
  local network=$1 script=$2 unshare_flags=(--mount --pid --fork --propagation private)
  [ "$network" = offline ] && unshare_flags+=(--net)
  unshare "${unshare_flags[@]}" /bin/bash -euc '
    root=$1 network=$2 script=$3
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys" 2>/dev/null || true
    mount -t tmpfs -o mode=1777 tmp "$root/tmp"
    if [ "$network" = offline ]; then ip link set lo up; else cp /etc/resolv.conf "$root/etc/resolv.conf"; fi
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb JOBS='"$jobs"' \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/bash -euc "$script"
  ' enter "$root" "$network" "$script"
}

# The tree as it stands, committed or not, without what git ignores. The chroot's own build
# folders are kept, so that the next run's build there does only what changed.
started=$(stamp)
mkdir -p "$root/src"
find "$root/src" -mindepth 1 -maxdepth 1 ! -name 'build' ! -name 'build-*' -exec rm -rf {} +
(cd "$tree" && git ls-files -z --cached --others --exclude-standard |
  tar -cf - --null --no-recursion --ignore-failed-read -T - 2>/dev/null) | tar -xf - -C "$root/src"
took "copying the tree" "$started"

started=$(stamp)
enter online 'cd /src && bash scripts/setup.sh test && bash scripts/setup.sh tools'
took "the set-up" "$started"

started=$(stamp)
set +e
enter offline "cd /src && $command_line" 2>&1 | tee "$chroots/$suite.log"
status=${PIPESTATUS[0]}
set -e
took "$command_line" "$started"

rm -rf "$chroots/$suite.results"
mkdir -p "$chroots/$suite.results"
for result in "$root"/src/build/Testing "$root"/src/build/artifacts "$root"/src/build/*.deb; do
  [ -e "$result" ] && cp -r "$result" "$chroots/$suite.results/"
done
exit "$status"
