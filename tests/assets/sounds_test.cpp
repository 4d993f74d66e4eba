#include "assets/sounds.h"
#include "common/file_lookup.h"
#include "common/game_sounds.h"
#include "common/little_endian.h"
#include "tests/assets/generated_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::GeneratedFolder;

// What a plain PCM WAV holds once its chunks are read.
struct Wav {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

// Walks the RIFF chunks; nullopt when the file is not a complete WAV with fmt and data.
std::optional<Wav> readWav(const QByteArray& b) {
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return std::nullopt;
    if (readU32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = readU32(b, at + 4);
        const qsizetype body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = readU16(b, body);
            wav.channels = readU16(b, body + 2);
            wav.rate = readU32(b, body + 4);
            wav.bits = readU16(b, body + 14);
            if (readU32(b, body + 8) != wav.rate * wav.channels * wav.bits / 8) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), b.constData() + body, wav.samples.size() * 2);
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

struct Expected {
    const char* name;
    double longest;  // seconds
};
// Effects played in battle stay short, so a burst of hits does not smear into a drone.
constexpr Expected kSounds[] = {
    {"Start.Wav", 2.5},  {"Ship1.Wav", 1.0}, {"Ship2.Wav", 1.0},    {"Fire.Wav", 0.6},   {"Hit.Wav", 0.6},
    {"ShHit.Wav", 0.4}, {"Hit2.wav", 0.4},  {"OverLoad.Wav", 1.5}, {"ShHit2.wav", 0.8},
};

int peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

TEST(Sounds, EachIsACleanShortMono16BitWav) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        const std::optional<Wav> wav = readWav(GeneratedFolder::get().file(e.name));
        ASSERT_TRUE(wav) << "missing or not a readable WAV";
        EXPECT_EQ(wav->format, 1) << "PCM";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bits, 16);
        EXPECT_GE(wav->rate, 11025u);
        EXPECT_GT(wav->seconds(), 0.1);
        EXPECT_LE(wav->seconds(), e.longest);

        const std::vector<std::int16_t>& s = wav->samples;
        const int peak = peakOf(s, 0, s.size());
        double energy = 0;
        for (std::int16_t v : s) energy += static_cast<double>(v) * v;
        const double rms = std::sqrt(energy / static_cast<double>(s.size()));
        EXPECT_GT(rms, 0.04 * 32768) << "too quiet";
        EXPECT_LT(peak, 0.95 * 32768) << "clips";
        EXPECT_GT(peak, 0.3 * 32768) << "too quiet";

        // No click: the first and last samples sit at zero and the first and last
        // millisecond only ramp in and out.
        const std::size_t ms = wav->rate / 1000;
        EXPECT_LE(std::abs(static_cast<int>(s.front())), 100);
        EXPECT_LE(std::abs(static_cast<int>(s.back())), 100);
        EXPECT_LT(peakOf(s, 0, ms), peak / 4) << "starts with a click";
        EXPECT_LT(peakOf(s, s.size() - ms, s.size()), peak / 4) << "ends with a click";
    }
}

TEST(Sounds, NoTwoAreTheSame) {
    for (const Expected& a : kSounds) {
        for (const Expected& b : kSounds) {
            if (std::strcmp(a.name, b.name) >= 0) continue;
            EXPECT_FALSE(GeneratedFolder::get().file(a.name) == GeneratedFolder::get().file(b.name)) << a.name << " and " << b.name;
        }
    }
}

// The generator makes the sounds the game plays, each once, and no other: the game reads no
// other, and plays by these names, letter case aside.
TEST(Sounds, TheGeneratorMakesTheGameSoundsAndNoOther) {
    std::multiset<std::string> made, played;
    for (const assets::Sound& sound : assets::synthesiseSounds()) made.insert(foldCase(sound.name));
    for (const char* name : sounds::kAll) played.insert(foldCase(name));
    EXPECT_EQ(made, played);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), played.size());
}

TEST(WavReader, RefusesWhatIsNotACompleteWav) {
    // The reader above must be able to say no, or the test of the sounds proves nothing.
    const QByteArray good = GeneratedFolder::get().file("Hit.Wav");
    ASSERT_TRUE(readWav(good));
    EXPECT_FALSE(readWav(good.left(good.size() - 10)));
    EXPECT_FALSE(readWav(QByteArray("RIFF....WAVEjunk")));
    QByteArray noData = good;
    noData.replace(36, 4, "dat!");
    EXPECT_FALSE(readWav(noData));
}

}  // namespace
}  // namespace korvane
