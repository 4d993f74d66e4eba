#pragma once
// Bench builds only (-DKORVANE_TICK_LOG=ON). Gives the program pads that exist only in SDL,
// and times a pad's press the way the frame probe times a key's:
//
//   $KORVANE_VIRTUAL_PADS=N  N virtual game controllers are plugged in as the pads start
//   $KORVANE_PAD_PROBES=N    N times during a battle, player 2's pad (the second) presses
//                            d-pad right; with $KORVANE_PAD_LOG naming a file, a line
//                            "pad LATENCY MOVED" is written for each: LATENCY nanoseconds
//                            from the press to the end of the first frame painted after the
//                            tick that read it; MOVED is 1 when that frame had player 2's ship
//                            somewhere else than before the press. D-pad left for one tick
//                            then stops the ship again.

namespace korvane::bench {

void AttachVirtualPads();
// After each battle tick, with player 2's left edge as the tick left it.
void PadProbeTickRan(float player2Left);

}  // namespace korvane::bench
