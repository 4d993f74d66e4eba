/*
 * Stamps ticks into memory through one shared TickLog, built on first use, and appends them to a
 * file later; while path_ is null, stamping and writing return at once.
 */
#include "bench/probes/tick_log.h"

#include "bench/probes/clock.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace korvane::bench {

namespace {

constexpr std::size_t kCapacity = 60 * 60 * 30;  // half an hour of ticks at 60 a second

class TickLog {
public:
    TickLog() {
        if (const char* path = std::getenv("KORVANE_TICK_LOG"); path && *path) {
            path_ = path;
            stamps_.reserve(kCapacity);
            std::atexit([] { instance().write(); });
        }
    }
    static TickLog& instance() {
        static TickLog log;
        return log;
    }
    void stamp() {
        if (!path_) return;
        // Staying within the reserved 108,000 entries keeps push_back from reallocating in
        // mid-battle; ticks beyond that are only counted.
        if (stamps_.size() < kCapacity)
            stamps_.push_back(WallNs());
        else
            ++dropped_;
    }
    void write() {
        if (!path_ || (stamps_.empty() && dropped_ == 0)) return;
        if (std::FILE* out = std::fopen(path_, "a")) {
            for (std::int64_t t : stamps_) std::fprintf(out, "%lld\n", static_cast<long long>(t));
            if (dropped_) std::fprintf(out, "# %lld ticks not recorded: the buffer was full\n", dropped_);
            std::fclose(out);
        }
        // Keeps a later write() from repeating these stamps; clear() leaves the capacity reserved
        // for the next ticks.
        stamps_.clear();
        dropped_ = 0;
    }

private:
    const char* path_ = nullptr;
    std::vector<std::int64_t> stamps_;
    long long dropped_ = 0;
};

}  // namespace

// Called only to construct the log, so that the reserve need not fall inside a tick.
void TickerStarted() { TickLog::instance(); }
void TickRan() { TickLog::instance().stamp(); }
void TickerStopped() { TickLog::instance().write(); }

}  // namespace korvane::bench
