#pragma once
#include <string>
#include <vector>

namespace korvane {

// Tells, for a few calls to stat, whether a sound server may have come up since the last
// look: the sockets a PulseAudio or PipeWire server listens on, and which file each is. A
// server that starts, or starts again, makes its socket anew. Finding out by starting SDL's
// audio instead costs a fork and a reading of ALSA's configuration every time.
class SoundServerSigns {
public:
    SoundServerSigns();

    // True when the sockets differ from the last call's: one has appeared, gone or been made
    // anew. Also true while a server is named that no file stands for (a network address).
    bool changed();
    // True when a server takes connections on one of the sockets now.
    bool listening() const;
    // True when one of them is a PulseAudio server's (PipeWire's own one included).
    bool pulseServerListening() const;

private:
    static bool answers(const std::string& path);

    std::vector<std::string> paths_;
    std::vector<std::string> pulsePaths_;  // those of paths_ that a PulseAudio server serves
    bool unwatchable_ = false;
    std::vector<unsigned long long> last_;
};

}  // namespace korvane
