/*
 * Plays are kept as voices with a start frame, and mix() works out from the requested frames which
 * part of each is needed. No play position is stored, so the same stretch can be mixed repeatedly.
 * The only lasting effect of mixing is the lateness verdict, given once per voice.
 */
#include "sound/voice_mixer.h"

#include <algorithm>
#include <limits>

namespace korvane {

void VoiceMixer::add(std::shared_ptr<const Samples> samples, std::int64_t start, Clock::time_point asked) {
    if (!samples || samples->size() < kChannels) return;
    // The voice with the earliest start is cut off, even if it is still sounding.
    if (voices_.size() >= kVoices) {
        const auto oldest = std::min_element(voices_.begin(), voices_.end(),
                                             [](const Voice& a, const Voice& b) { return a.start < b.start; });
        voices_.erase(oldest);
    }
    voices_.push_back({std::move(samples), start, asked, false});
}

int VoiceMixer::mix(std::int64_t from, std::int64_t count, std::int16_t* out, Clock::time_point now,
                    Clock::duration tooLate) {
    if (count <= 0) return 0;
    const std::int64_t to = from + count;
    int dropped = 0;
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](Voice& voice) {
                                     // Voices outside the stretch stay unjudged. Once accepted, a
                                     // voice is exempt, or mixing the queue again later would drop
                                     // a sound already playing.
                                     if (voice.judged || voice.start >= to || voice.end() <= from) return false;
                                     voice.judged = true;
                                     const bool late = now - voice.asked > tooLate;
                                     dropped += late ? 1 : 0;
                                     return late;
                                 }),
                  voices_.end());
    sum_.assign(static_cast<std::size_t>(count) * kChannels, 0);
    for (const Voice& voice : voices_) {
        // Mixing 480 frames from 1000, a 100-frame voice starting at 1200 covers 1200 to 1300: it
        // is read from its beginning and added 400 samples into the sum.
        const std::int64_t first = std::max(from, voice.start), last = std::min(to, voice.end());
        if (first >= last) continue;
        const std::int16_t* in = voice.samples->data() + (first - voice.start) * kChannels;
        std::int32_t* sum = sum_.data() + (first - from) * kChannels;
        for (std::int64_t i = 0; i < (last - first) * kChannels; ++i) sum[i] += in[i];
    }
    // Clipping waits for the full 32-bit sum, so loud voices of opposite sign can still cancel.
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min(), high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < sum_.size(); ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], low, high));
    return dropped;
}

bool VoiceMixer::soundsAfter(std::int64_t frame) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.end() > frame; });
}

// Callers pass a frame they will not mix before again, since a forgotten voice would be missing
// from a rewritten stretch.
void VoiceMixer::forgetBefore(std::int64_t frame) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.end() < frame; }),
                  voices_.end());
}

}  // namespace korvane
