#pragma once
// Bench builds only (-DKORVANE_TICK_LOG=ON). The battle's ticker reports here, through the
// probes' watcher (probe_watcher.cpp).
//
// With $KORVANE_TICK_LOG naming a file, every tick is stamped (wall-clock nanoseconds) into
// a buffer reserved up front, so recording allocates nothing and writes nothing while the
// battle runs; the stamps are appended to the file, one a line, when the ticker stops and
// when the program ends.

namespace korvane::bench {

void TickerStarted();
void TickRan();
void TickerStopped();

}  // namespace korvane::bench
