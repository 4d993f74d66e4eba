#pragma once
#include <cstdint>
#include <ctime>

namespace korvane::bench {

// Wall-clock nanoseconds, the clock a measuring script can read too (bash's EPOCHREALTIME),
// so the program's stamps and the script's line up.
inline std::int64_t WallNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Monotonic nanoseconds, the clock Python's time.monotonic() reads: for measurements that
// compare the program's stamps with a recording of the sound server.
inline std::int64_t MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace korvane::bench
