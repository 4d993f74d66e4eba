#pragma once

namespace korvane {

// Keeps the audio library's complaints (no sound server, no device, a file it dislikes)
// off standard error: a game without sound simply plays silently. Every other message
// still reaches the handler that was installed before.
void silenceAudioMessages();

}  // namespace korvane
