/*
 * Generates the raw waveforms, filters them and finishes a whole effect. Oscillators and filters
 * carry state from one sample to the next, so each must be called once per sample, in time order.
 */
#include "assets/synth.h"

#include <algorithm>

namespace korvane::assets {

namespace {

// Smooths the jump where the phase wraps, within one step dt on either side. At t = 0 it returns
// -1, which turns the saw's -1 into 0, the middle of the jump.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

constexpr double kFadeIn = 0.004;
constexpr double kFadeOut = 0.015;

}  // namespace

double Oscillator::advance(double hz) {
    // Returns the phase before the step, kept in [0, 1), and sets increment_, which saw and square
    // read afterwards.
    const double now = phase_;
    increment_ = hz * kStep;
    phase_ += increment_;
    phase_ -= std::floor(phase_);
    return now;
}

double Oscillator::saw(double hz) {
    const double t = advance(hz);
    return 2 * t - 1 - polyBlep(t, increment_);
}

double Oscillator::square(double hz) {
    const double t = advance(hz);
    double v = t < 0.5 ? 1.0 : -1.0;
    v += polyBlep(t, increment_);
    // The falling edge sits at phase 0.5; shifting by half a cycle brings it to the wrap, where
    // polyBlep can smooth it.
    double t2 = t + 0.5;
    t2 -= std::floor(t2);
    v -= polyBlep(t2, increment_);
    return v;
}

Filter::Out Filter::operator()(double in, double hz, double resonance) {
    // The cap of 3675 Hz limits f to 1, and damping stays at 0.06 or more.
    const double f = 2 * std::sin(std::numbers::pi * std::min(hz, kSampleRate / 6.0) * kStep);
    const double damping = 2 - 2 * std::clamp(resonance, 0.0, 0.97);
    const double high = in - low_ - damping * band_;
    band_ += f * high;
    low_ += f * band_;
    return {low_, band_, high};
}

void finish(std::vector<float>& samples, double peak) {
    // A gentle high-pass takes out DC and rumble below hearing.
    double previousIn = 0, previousOut = 0;
    const double r = 1 - 2 * std::numbers::pi * 20.0 * kStep;
    for (float& s : samples) {
        const double out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
    const int n = static_cast<int>(samples.size());
    const int in = std::min(n, samplesFor(kFadeIn));
    const int out = std::min(n, samplesFor(kFadeOut));
    // The gain is 0 at i = 0, so both ends start from silence. Fading comes before the peak is
    // measured, so the faded result is what reaches it.
    for (int i = 0; i < in; ++i) samples[static_cast<std::size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
    for (int i = 0; i < out; ++i)
        samples[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));

    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // An all-zero effect is left alone, which avoids dividing by zero.
    if (loudest > 0)
        for (float& s : samples) s = static_cast<float>(s * peak / loudest);
}

}  // namespace korvane::assets
