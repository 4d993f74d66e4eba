#pragma once
// Bench builds only (-DKORVANE_TICK_LOG=ON). Times what a player sees, from inside the
// program, when $KORVANE_FRAME_LOG names a file; one line is written per finding:
//
//   shown NAME T         the first frame of the top-level window NAME (its object name:
//                        Form2 splash, Form4 selection, Form1 battle) has been painted and
//                        handed to the window system, at wall-clock nanoseconds T
//   click NAME T         a mouse button was released on the button NAME (Command5 is Play!)
//   key LATENCY MOVED    with $KORVANE_KEY_PROBES=N, N times during a battle: a press of
//                        player 1's left key (Z) was posted to the battle screen, and LATENCY
//                        nanoseconds later the first frame painted after the tick that read
//                        it was flushed; MOVED is 1 when that frame had player 1's ship
//                        somewhere else than the frame before the press. A press of the
//                        right key (X) for one tick then stops the ship again.
class QObject;

namespace korvane::bench {

void ProbeTickerStarted(QObject* battleScreen);
void ProbeTickRan();
void ProbePainted(float player1Left);

}  // namespace korvane::bench
