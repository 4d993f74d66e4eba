#pragma once
#include <exception>

namespace korvane {

// One step of a sequence whose steps stand on their own: a step that fails is skipped
// without a word and the next one runs; what earlier steps did stays done.
template <typename Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace korvane
