#include "sound/pulse_stream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>
#include <vector>

namespace korvane {

namespace {

constexpr int kFrameBytes = VoiceMixer::kChannels * 2;
// How far ahead of what the server is playing a new play starts, at the least: beyond what the
// server has already taken from its queue and beyond where its read point may have moved
// since it last told it. The server takes its queue a cycle at a time (a cycle of PipeWire's
// graph, 5.3 ms at its smallest and 21.3 ms on an idle desktop's) and asks for as much again
// each time, so the margin is also never less than the server's usual ask, and this much
// beyond it.
constexpr auto kRewriteMargin = std::chrono::milliseconds(8);
constexpr auto kBeyondACycle = std::chrono::milliseconds(3);
// How many of the server's asks are looked at for its cycle.
constexpr std::size_t kAsksWatched = 16;
// The server is asked where it plays this often (its library's own asking slows to once in
// a second and a half), so that the read point is moved on from a recent telling.
constexpr auto kTimingEvery = std::chrono::milliseconds(100);
// A server that has asked for nothing for this long while its queue ran down is stalled: a
// play then waits for it at the end of the queue, where it is judged when the server asks again.
constexpr auto kStalledAfter = std::chrono::milliseconds(100);

}  // namespace

struct PulseStream::State {
    int rate = 0;
    Events events;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool closing = false;
    // Under the loop's lock:
    VoiceMixer mixer;
    std::int64_t writeFrame = 0;  // the end of what has been written, on the stream's timeline
    VoiceMixer::Clock::time_point lastRequest = VoiceMixer::Clock::now();
    VoiceMixer::Clock::time_point lastTiming = VoiceMixer::Clock::now();
    std::array<std::int64_t, kAsksWatched> asks{};  // the frames of the server's last asks
    std::size_t askCount = 0;
    std::vector<std::int16_t> block;

    // Where a new play starts: the margin ahead of the read point, or the end of the queue.
    std::int64_t startOfNewPlay() const {
        // The middle of the recent asks: one ask after a late wake-up is twice the others.
        std::array<std::int64_t, kAsksWatched> sorted = asks;
        std::nth_element(sorted.begin(), sorted.begin() + kAsksWatched / 2, sorted.end());
        const std::int64_t usualAsk = sorted[kAsksWatched / 2];
        const std::int64_t margin = std::max(frames(kRewriteMargin), usualAsk + frames(kBeyondACycle));
        return std::min(writeFrame, readFrameNow() + margin);
    }

    std::int64_t frames(std::chrono::nanoseconds span) const { return span.count() * rate / 1'000'000'000; }

    // Mixes `count` frames from `from` and writes them there: past the end of the queue, or over
    // the queue's own tail.
    void write(std::int64_t from, std::int64_t count) {
        if (count <= 0) return;
        block.resize(static_cast<std::size_t>(count) * VoiceMixer::kChannels);
        const int dropped = mixer.mix(from, count, block.data(), VoiceMixer::Clock::now(), events.tooLate);
        if (dropped && events.late) *events.late += static_cast<std::uint64_t>(dropped);
        pa_stream_write(stream, block.data(), static_cast<std::size_t>(count) * kFrameBytes, nullptr,
                        (from - writeFrame) * kFrameBytes, PA_SEEK_RELATIVE);
        writeFrame = std::max(writeFrame, from + count);
    }

    // Where the server's read point is now, in frames: as it last told it, moved on by the
    // time since, as it plays in real time. Never past what has been written.
    std::int64_t readFrameNow() const {
        const pa_timing_info* timing = pa_stream_get_timing_info(stream);
        if (!timing || timing->read_index_corrupt) return writeFrame;
        std::int64_t read = timing->read_index / kFrameBytes;
        if (timing->playing)
            read += static_cast<std::int64_t>(pa_timeval_age(&timing->timestamp)) * rate / 1'000'000;
        return std::min(read, writeFrame);
    }

    static void onRequest(pa_stream*, std::size_t bytes, void* userdata) {
        auto& state = *static_cast<State*>(userdata);
        const auto now = VoiceMixer::Clock::now();
        state.lastRequest = now;
        // The first ask fills the whole queue: it tells nothing of the server's cycle.
        if (state.askCount++ > 0) state.asks[state.askCount % kAsksWatched] = static_cast<std::int64_t>(bytes / kFrameBytes);
        if (now - state.lastTiming >= kTimingEvery) {
            state.lastTiming = now;
            if (pa_operation* asking = pa_stream_update_timing_info(state.stream, nullptr, nullptr))
                pa_operation_unref(asking);
        }
        state.mixer.forgetBefore(state.readFrameNow());
        state.write(state.writeFrame, static_cast<std::int64_t>(bytes / kFrameBytes));
        if (state.events.round) state.events.round();
    }
    static void onChange(void* userdata) {
        auto& state = *static_cast<State*>(userdata);
        pa_threaded_mainloop_signal(state.loop, 0);
        const bool contextGone = state.context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(state.context));
        const bool streamGone = state.stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(state.stream));
        if ((contextGone || streamGone) && !state.closing && state.events.lost && state.stream &&
            pa_stream_get_state(state.stream) != PA_STREAM_CREATING)
            state.events.lost();
    }
    static void onContextChange(pa_context*, void* userdata) { onChange(userdata); }
    static void onStreamChange(pa_stream*, void* userdata) { onChange(userdata); }

    void close() {
        if (!loop) return;
        pa_threaded_mainloop_lock(loop);
        closing = true;
        if (stream) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context) pa_context_disconnect(context);
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        if (context) pa_context_unref(context);
        context = nullptr;
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }

    bool connect(int queueMs) {
        loop = pa_threaded_mainloop_new();
        if (!loop) return false;
        pa_proplist* names = pa_proplist_new();
        pa_proplist_sets(names, PA_PROP_APPLICATION_NAME, "Korvane");
        pa_proplist_sets(names, PA_PROP_APPLICATION_ICON_NAME, "com.example.Korvane");
        pa_proplist_sets(names, PA_PROP_MEDIA_ROLE, "game");
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Korvane", names);
        pa_proplist_free(names);
        if (!context) return false;
        pa_context_set_state_callback(context, onContextChange, this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
        pa_threaded_mainloop_lock(loop);
        const bool opened = pa_threaded_mainloop_start(loop) == 0 && waitForContext() && openStream(queueMs);
        pa_threaded_mainloop_unlock(loop);
        return opened;
    }

    bool waitForContext() {
        for (;;) {
            const pa_context_state_t now = pa_context_get_state(context);
            if (now == PA_CONTEXT_READY) return true;
            if (!PA_CONTEXT_IS_GOOD(now)) return false;
            pa_threaded_mainloop_wait(loop);
        }
    }

    bool openStream(int queueMs) {
        const pa_sample_spec streamFormat{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), VoiceMixer::kChannels};
        stream = pa_stream_new(context, "Korvane", &streamFormat, nullptr);
        if (!stream) return false;
        pa_stream_set_state_callback(stream, onStreamChange, this);
        pa_stream_set_write_callback(stream, onRequest, this);
        const auto queueBytes = static_cast<std::uint32_t>(static_cast<std::int64_t>(queueMs) * rate / 1000 * kFrameBytes);
        const pa_buffer_attr attr{static_cast<std::uint32_t>(-1), queueBytes, static_cast<std::uint32_t>(-1),
                                  static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1)};
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE |
                                                          PA_STREAM_INTERPOLATE_TIMING);
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0) return false;
        for (;;) {
            const pa_stream_state_t now = pa_stream_get_state(stream);
            if (now == PA_STREAM_READY) return true;
            if (!PA_STREAM_IS_GOOD(now)) return false;
            pa_threaded_mainloop_wait(loop);
        }
    }
};

std::unique_ptr<PulseStream> PulseStream::open(int rate, int queueMs, Events events) {
    auto state = std::make_unique<State>();
    state->rate = rate;
    state->events = std::move(events);
    if (!state->connect(queueMs)) {
        state->close();
        return nullptr;
    }
    return std::unique_ptr<PulseStream>(new PulseStream(std::move(state)));
}

PulseStream::PulseStream(std::unique_ptr<State> state) : state_(std::move(state)) {}

PulseStream::~PulseStream() { state_->close(); }

void PulseStream::play(std::shared_ptr<const VoiceMixer::Samples> samples, VoiceMixer::Clock::time_point asked) {
    State& state = *state_;
    pa_threaded_mainloop_lock(state.loop);
    const bool stalled = VoiceMixer::Clock::now() - state.lastRequest >= kStalledAfter;
    const std::int64_t start = stalled ? state.writeFrame : state.startOfNewPlay();
    state.mixer.add(std::move(samples), start, asked);
    state.write(start, state.writeFrame - start);
    pa_threaded_mainloop_unlock(state.loop);
}

bool PulseStream::sounding() {
    State& state = *state_;
    pa_threaded_mainloop_lock(state.loop);
    const bool sounding = state.mixer.soundsAfter(state.readFrameNow());
    pa_threaded_mainloop_unlock(state.loop);
    return sounding;
}

}  // namespace korvane
