#include "assets/sounds.h"

#include "assets/synth.h"

#include <array>

namespace korvane::assets {

namespace {

constexpr double kPeak = 0.8;  // headroom, so overlapping effects do not clip in the mixer

template <typename Fn>
std::vector<float> render(double seconds, Fn&& sample) {
    std::vector<float> out(static_cast<std::size_t>(samplesFor(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) * kStep));
    finish(out, kPeak);
    return out;
}

// The splash screen's fanfare: a chord of detuned saws sweeping up two octaves through
// an opening filter, with a breath of noise rising alongside, then settling.
std::vector<float> start() {
    std::array<Oscillator, 6> voices;
    constexpr std::array<double, 3> kChord = {1.0, 1.5, 2.0};
    Filter tone, air;
    Noise noise(0x51a7);
    Oscillator shimmer;
    return render(1.6, [&](double t) mutable {
        const double root = glide(t, 0.9, 55.0, 220.0);
        double v = 0;
        for (std::size_t i = 0; i < voices.size(); ++i)
            v += voices[i].saw(root * kChord[i / 2] * (i % 2 ? 1.006 : 0.994)) / 6.0;
        const double cutoff = glide(t, 1.0, 250.0, 4200.0);
        v = tone(v, cutoff, 0.45).low;
        const double whoosh = air(noise.white(), glide(t, 0.9, 400.0, 6000.0), 0.6).band * 0.25 * std::sin(std::numbers::pi * std::min(1.0, t / 1.0));
        const double swell = std::min(1.0, t / 0.25) * (t > 1.1 ? std::exp(-(t - 1.1) / 0.18) : 1.0);
        const double tremolo = 1 + 0.12 * shimmer.sine(6.0) * std::min(1.0, t);
        return (v * tremolo + whoosh) * swell;
    });
}

// The shuttle's engines lighting: a deep thrum spooling up under rumbling noise.
std::vector<float> heavyEngine() {
    Oscillator hum, sub, throb;
    LowPass rumble, body;
    Noise noise(0x0e61);
    return render(0.7, [&](double t) mutable {
        const double pitch = glide(t, 0.35, 62.0, 98.0);
        double v = 0.6 * hum.saw(pitch) + 0.5 * sub.sine(pitch / 2);
        v = body(v, 800.0);
        const double roar = rumble(noise.white(), 380.0) * 2.2;
        const double pulse = 0.75 + 0.25 * throb.sine(glide(t, 0.5, 9.0, 16.0));
        // Rounded off so a stray peak of the noise does not set the level of the whole.
        return std::tanh(1.8 * (v + roar)) * pulse * strike(t, 0.12, 0.28);
    });
}

// The fighter's engine: a bright jet whoosh with a buzzing turbine climbing inside it.
std::vector<float> fighterEngine() {
    Oscillator turbine, wobble;
    Filter jet;
    LowPass edge;
    Noise noise(0x2f3d);
    return render(0.55, [&](double t) mutable {
        const double whoosh = jet(noise.white(), glide(t, 0.35, 700.0, 3200.0), 0.55).band * 1.3;
        const double pitch = glide(t, 0.3, 170.0, 340.0) * (1 + 0.02 * wobble.sine(28.0));
        const double buzz = edge(turbine.square(pitch), 1400.0) * 0.55;
        return (whoosh + buzz) * strike(t, 0.04, 0.16);
    });
}

// A missile leaving its rail: its motor lights with a whistle leaping up in pitch over a
// bright hiss, then roars away, the whistle sinking and the hiss darkening as it recedes. Set
// against the hit's dark thump, which starts at full strength and only falls.
std::vector<float> missileLaunch() {
    Oscillator whistle, overtone, flutter;
    Filter jet;
    LowPass distance;
    Noise noise(0x7f1e);
    return render(0.5, [&](double t) mutable {
        constexpr double kIgnition = 0.07;
        const double pitch = t < kIgnition ? glide(t, kIgnition, 380.0, 1450.0) : glide(t - kIgnition, 0.43, 1450.0, 980.0);
        const double tone = 0.45 * whistle.sine(pitch) + 0.15 * overtone.sine(pitch * 2.0);
        const double hiss = jet(noise.white(), glide(t, 0.45, 3200.0, 1600.0) * (1 + 0.08 * flutter.sine(33.0)), 0.55).band * 1.4;
        const double away = distance(tone + hiss, glide(t, 0.5, 9000.0, 1800.0));
        const double lighting = std::sin(0.5 * std::numbers::pi * std::min(1.0, t / kIgnition));
        return away * lighting * std::exp(-std::max(0.0, t - kIgnition) / 0.16);
    });
}

// An explosion's thump: a falling low boom, a roar of dark noise and a few crackles.
std::vector<float> explosion() {
    Oscillator boom;
    LowPass roarFilter, crackleFilter;
    Noise noise(0x4a11);
    double crackle = 0;
    return render(0.55, [&](double t) mutable {
        const double thump = boom.sine(glide(t, 0.25, 120.0, 36.0)) * strike(t, 0.003, 0.11);
        const double roar = roarFilter(noise.white(), glide(t, 0.4, 2200.0, 250.0)) * 2.4 * strike(t, 0.004, 0.13);
        // Debris crackles only while the boom lasts, so nothing ticks after it has gone.
        if (noise.chance(0.006 * std::exp(-t / 0.08))) crackle = noise.white() > 0 ? 1.0 : -1.0;
        crackle *= 0.97;
        const double pops = crackleFilter(crackle, 2500.0) * 0.6 * std::exp(-t / 0.15);
        return std::tanh(1.6 * (thump + roar + pops));
    });
}

// A shot glancing off the shield: a bright electric zap sliding down in pitch.
std::vector<float> shieldZap() {
    Oscillator carrier, modulator, ring;
    return render(0.24, [&](double t) mutable {
        const double pitch = glide(t, 0.18, 1900.0, 420.0);
        const double index = 4.0 * std::exp(-t / 0.06) + 0.6;
        const double fm = std::sin(index * modulator.sine(pitch * 1.5));
        const double v = carrier.sine(pitch + 180.0 * fm) * 0.7 + 0.3 * fm * ring.sine(pitch * 2.01);
        return v * strike(t, 0.003, 0.06);
    });
}

// A hit on bare hull: a short metallic clang over a dull knock.
std::vector<float> hullHit() {
    struct Partial { double hz, level, decay; };
    constexpr std::array<Partial, 6> kPartials = {{
        {287, 0.9, 0.09}, {663, 0.7, 0.07}, {1049, 0.55, 0.05}, {1493, 0.4, 0.04}, {2207, 0.3, 0.03}, {3119, 0.2, 0.02},
    }};
    std::array<Oscillator, kPartials.size()> ring;
    Oscillator knock;
    LowPass click;
    Noise noise(0x6c0d);
    return render(0.3, [&](double t) mutable {
        double v = 0;
        for (std::size_t i = 0; i < kPartials.size(); ++i) v += ring[i].sine(kPartials[i].hz) * kPartials[i].level * std::exp(-t / kPartials[i].decay);
        v += knock.sine(glide(t, 0.05, 140.0, 70.0)) * 1.2 * strike(t, 0.002, 0.035);
        v += click(noise.white(), 2500.0) * 1.5 * strike(t, 0.001, 0.006);
        return v * strike(t, 0.002, 1.0);
    });
}

// The laser overload building: a whine climbing three octaves, its warble quickening.
std::vector<float> overloadWhine() {
    Oscillator whine, edge, warble;
    LowPass soften;
    return render(1.1, [&](double t) mutable {
        const double pitch = glide(t, 1.0, 200.0, 1600.0);
        const double shake = 1 + 0.35 * warble.sine(glide(t, 1.0, 6.0, 22.0));
        const double v = whine.sine(pitch) + 0.3 * soften(edge.saw(pitch * 2.0), 3000.0);
        const double swell = std::min(1.0, t / 0.2) * (t > 0.95 ? std::exp(-(t - 0.95) / 0.05) : 1.0);
        return v * shake * swell * (0.6 + 0.4 * t);
    });
}

// The shield generators burning out: sputtering sparks over a dying electric buzz.
std::vector<float> burnOut() {
    Oscillator buzz;
    Filter sparkBand;
    LowPass hum;
    Noise noise(0x3b8e);
    double spark = 0;
    return render(0.7, [&](double t) mutable {
        if (noise.chance(0.012 * std::exp(-t / 0.3))) spark = 1.0;
        spark *= 0.985;
        const double sparks = sparkBand(noise.white() * spark, 2600.0, 0.5).band * 2.0;
        const double drone = hum(buzz.saw(glide(t, 0.6, 220.0, 60.0)), 1200.0) * strike(t, 0.01, 0.25);
        return sparks + 0.8 * drone;
    });
}

struct Recipe {
    const char* name;
    std::vector<float> (*make)();
};

constexpr std::array<Recipe, 9> kRecipes = {{
    {"Start.Wav", start},
    {"Ship1.Wav", heavyEngine},
    {"Ship2.Wav", fighterEngine},
    {"Fire.Wav", missileLaunch},
    {"Hit.Wav", explosion},
    {"ShHit.Wav", shieldZap},
    {"Hit2.wav", hullHit},
    {"OverLoad.Wav", overloadWhine},
    {"ShHit2.wav", burnOut},
}};

}  // namespace

std::vector<Sound> synthesiseSounds() {
    std::vector<Sound> sounds;
    for (const Recipe& r : kRecipes) sounds.push_back({r.name, r.make()});
    return sounds;
}

}  // namespace korvane::assets
