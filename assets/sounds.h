#pragma once
#include <string>
#include <vector>

namespace korvane::assets {

struct Sound {
    std::string name;  // the file name the game plays it by
    std::vector<float> samples;  // mono, at kSampleRate, in [-1, 1]
};

// The nine effects of the game, each made afresh from the same recipe every time.
std::vector<Sound> synthesiseSounds();

}  // namespace korvane::assets
