#pragma once
// Bench builds only (-DKORVANE_TICK_LOG=ON). The battle's ticker reports here.
//
// With $KORVANE_TICK_LOG naming a file, every tick is stamped (wall-clock nanoseconds) into
// a buffer reserved up front, so recording allocates nothing and writes nothing while the
// battle runs; the stamps are appended to the file, one a line, when the ticker stops and
// when the program ends. The reports are passed on to the frame probe as well.
class QObject;

namespace korvane::bench {

void TickerStarted(QObject* battleScreen);
void TickRan();
void TickerStopped();

}  // namespace korvane::bench
