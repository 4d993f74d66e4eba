#pragma once
#include "common/fixed_random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace korvane::assets {

// Small building blocks for the game's sound effects. Everything runs at one rate.
inline constexpr int kSampleRate = 22050;
inline constexpr double kStep = 1.0 / kSampleRate;

inline int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// An oscillator that keeps its phase while its pitch moves, so sweeps stay smooth.
class Oscillator {
public:
    double sine(double hz) { return std::sin(2 * std::numbers::pi * advance(hz)); }
    // Band-limited (polyBLEP) saw and square: no aliasing whistle at high pitches.
    double saw(double hz);
    double square(double hz);

private:
    double advance(double hz);
    double phase_ = 0;
    double increment_ = 0;
};

class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    double white() { return random_.signedUnit(); }
    bool chance(double probability) { return random_.unit() < probability; }

private:
    FixedRandom random_;
};

class LowPass {
public:
    double operator()(double in, double hz) {
        const double a = 1 - std::exp(-2 * std::numbers::pi * hz * kStep);
        state_ += a * (in - state_);
        return state_;
    }

private:
    double state_ = 0;
};

// A state-variable filter, for resonant sweeps and for narrowing noise to a band.
class Filter {
public:
    struct Out {
        double low, band, high;
    };
    Out operator()(double in, double hz, double resonance);

private:
    double low_ = 0, band_ = 0;
};

// Rises over `attack` seconds, then dies away with the time constant `decay`.
inline double strike(double t, double attack, double decay) {
    if (t < attack) return std::sin(0.5 * std::numbers::pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// From `from` to `to` over `seconds`, evenly on a musical (logarithmic) scale.
inline double glide(double t, double seconds, double from, double to) {
    const double k = std::clamp(t / seconds, 0.0, 1.0);
    return from * std::pow(to / from, k);
}

// The last touch for every effect: no DC, a short fade at each end so nothing clicks,
// and the loudest sample brought to `peak` of full scale.
void finish(std::vector<float>& samples, double peak);

}  // namespace korvane::assets
