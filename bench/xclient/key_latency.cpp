#include "bench/xclient/key_latency.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace korvane::xclient {

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kNewFrameNs = 6 * kMs;   // a report this long after a key went down comes from a later frame
constexpr std::int64_t kShowWithinNs = 500 * kMs;
constexpr int kWiden = 120;                      // pixels each side of the ship's rectangle
constexpr int kOffTheWallFrames = 5;             // the push that takes the ship off its starting wall
constexpr int kRestTries = 8;
constexpr const char* kLeft = "z";
constexpr const char* kRight = "x";

// With $KORVANE_X_MEASURE_TRACE set, what the probe does is told on standard error.
template <typename... Args>
void trace(const char* format, Args... args) {
    static const bool on = std::getenv("KORVANE_X_MEASURE_TRACE") != nullptr;
    if (on) std::fprintf(stderr, format, args...);
}

bool shipSized(const Rect& r) { return r.w >= 24 && r.w <= 200 && r.h >= 24 && r.h <= 200; }

}  // namespace

KeyLatency::KeyLatency(XDisplay& x, Window window) : x_(x), window_(window) {
    x_.watchDamage(window_);
    const Rect whole = x_.size(window_);
    // Nothing moves, so every frame redraws the two ships where they stand.
    std::optional<Rect> lowest;
    const std::int64_t end = MonotonicNs() + 700 * kMs;
    while (MonotonicNs() < end) {
        const auto d = x_.nextDamage(end - MonotonicNs());
        if (!d) break;
        if (shipSized(d->area) && (!lowest || d->area.y > lowest->y)) lowest = d->area;
    }
    if (!lowest) throw std::runtime_error("no ship is being redrawn on the window");
    const int left = std::max(0, lowest->x - kWiden);
    const int right = std::min(whole.w, lowest->x + lowest->w + kWiden);
    ship_ = {left, lowest->y, right - left, lowest->h};
    // The ship starts near the right wall, off which it would bounce at half speed: a speed
    // that the thrust keys' steps could no longer cancel. Away from it, and to rest.
    push(kLeft, kOffTheWallFrames);
    push(kRight, kOffTheWallFrames);
    bringToRest();
    startCentre_ = centreX(x_.pixels(window_, ship_));
}

std::optional<Damage> KeyLatency::nextOnShip(std::int64_t timeoutNs) {
    const std::int64_t end = MonotonicNs() + timeoutNs;
    for (std::int64_t now = MonotonicNs(); now < end; now = MonotonicNs()) {
        const auto d = x_.nextDamage(end - now);
        if (!d) return std::nullopt;
        if (d->area.intersects(ship_)) return d;
    }
    return std::nullopt;
}

void KeyLatency::drain(std::int64_t forNs) {
    const std::int64_t end = MonotonicNs() + forNs;
    for (std::int64_t now = MonotonicNs(); now < end; now = MonotonicNs()) x_.nextDamage(end - now);
}

double KeyLatency::centreX(const std::vector<std::uint32_t>& pixels) const {
    double weight = 0, sum = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        const double light = ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
        weight += light;
        sum += light * static_cast<double>(i % static_cast<std::size_t>(ship_.w));
    }
    return weight > 0 ? sum / weight : 0;
}

void KeyLatency::push(const char* key, int frames) {
    // Down just after a frame, up just after the frame of the tick that read it: the key is
    // read by exactly `frames` ticks.
    if (!nextOnShip(kShowWithinNs)) return;
    x_.key(key, true);
    std::int64_t lastFrame = MonotonicNs();
    for (int seen = 0; seen < frames;) {
        const auto d = nextOnShip(kShowWithinNs);
        if (!d) break;
        if (d->receivedNs - lastFrame >= kNewFrameNs) {
            ++seen;
            lastFrame = d->receivedNs;
        }
    }
    x_.key(key, false);
    trace("pushed %s for %d frames\n", key, frames);
}

bool KeyLatency::bringToRest() {
    for (int attempt = 0; attempt < kRestTries; ++attempt) {
        const auto before = x_.pixels(window_, ship_);
        drain(70 * kMs);  // four frames
        const auto after = x_.pixels(window_, ship_);
        trace("rest? centre %.2f -> %.2f\n", centreX(before), centreX(after));
        if (before == after) return true;
        push(centreX(after) < centreX(before) ? kRight : kLeft, 1);
    }
    return false;
}

KeyLatency::Result KeyLatency::press() {
    if (!bringToRest()) return {Outcome::Unsettled};
    // Presses at every moment between two frames: a wait that is no whole number of frames.
    drain(std::uniform_int_distribution<std::int64_t>(60 * kMs, 160 * kMs)(random_));
    const auto still = x_.pixels(window_, ship_);
    // Towards where it started, so that it never comes near a wall, off which it would bounce.
    const char* key = centreX(still) >= startCentre_ ? kLeft : kRight;
    x_.key(key, true);
    const std::int64_t down = MonotonicNs();
    Result result{Outcome::Missed};
    int framesPushed = 0;
    std::int64_t lastFrame = down - kNewFrameNs;
    while (const auto d = nextOnShip(down + kShowWithinNs - MonotonicNs())) {
        if (d->receivedNs - lastFrame >= kNewFrameNs) {
            ++framesPushed;
            lastFrame = d->receivedNs;
        }
        if (x_.pixels(window_, ship_) != still) {
            result = {Outcome::Shown, static_cast<double>(d->receivedNs - down) / kMs};
            break;
        }
    }
    x_.key(key, false);
    trace("pressed %s: %d frames, centre %.2f (start %.2f)\n", key, framesPushed, centreX(still), startCentre_);
    push(key == kLeft ? kRight : kLeft, std::max(1, framesPushed));
    return result;
}

}  // namespace korvane::xclient
