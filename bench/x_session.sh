# Sourced by the bench's scripts: private X servers with a window manager, and the
# processes' figures read from /proc. Everything started is ended when the script exits.

bench_started=()
bench_cleanup() {
  local i
  for ((i = ${#bench_started[@]} - 1; i >= 0; i--)); do kill "${bench_started[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap bench_cleanup EXIT

# bench_scale SIZE: a size written WxH@N (2560x1600@2) runs the programs at Qt's scale N
# (QT_SCALE_FACTOR); BENCH_SCALE is the scale they run at, 1 unless one is set.
bench_scale() {
  [[ $1 == *@* ]] && export QT_SCALE_FACTOR=${1#*@}
  BENCH_SCALE=${QT_SCALE_FACTOR:-1}
}

# bench_display SIZE WORK: starts Xvfb at SIZE (e.g. 1280x800, any @N scale left out) on a
# free display number with openbox on it, and sets BENCH_DISPLAY (":N") and BENCH_XVFB (the X
# server's process id). Called in the script's own shell, never in a subshell, so that the
# exit ends what it started.
bench_display() {
  local size=${1%@*} work=$2 fdfile i
  fdfile=$(mktemp "$work/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" >>"$work/xvfb.log" 2>&1 &
  local xvfb=$!
  bench_started+=("$xvfb")
  for i in $(seq 300); do grep -q '^[0-9]' "$fdfile" && break; sleep 0.1; done
  local display=:$(head -n1 "$fdfile")
  for i in $(seq 300); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if ((i % 50 == 1)); then  # started again should it give up on a display only just up
      DISPLAY=$display openbox --sm-disable >>"$work/openbox.log" 2>&1 &
      bench_started+=($!)
    fi
    sleep 0.1
  done
  BENCH_DISPLAY=$display
  BENCH_XVFB=$xvfb
}

# Waits up to $1 seconds for the command after it to succeed.
bench_wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# CPU time of a process, all its threads, in clock ticks (user + system).
bench_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Voluntary context switches of a process summed over all its threads: how often it went to
# sleep waiting for something, which is as often as something woke it. Threads come and go
# (a sound thread, Qt's pool), so one that vanishes while being read counts nothing.
bench_wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }

# name=value lines of a process's memory in MB: private (its own pages that are neither files'
# nor shared with the X server: heap, stacks, copied-on-write library data) and PSS.
bench_memory() {
  awk -v p="$2" '/^Pss:/ { pss = $2 } /^Anonymous:/ { anon = $2 }
    END { printf "%sprivate_mb=%.1f\n%spss_mb=%.1f\n", p, anon / 1024, p, pss / 1024 }' "/proc/$1/smaps_rollup"
}

bench_now_ns() { local t=$EPOCHREALTIME; echo "${t/[.,]/}000"; }
