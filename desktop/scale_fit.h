#pragma once
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A scale factor the player chose (QT_SCALE_FACTOR) can make the game's fixed-size screens
// larger than the screen, leaving the selection screen's Play! and Quit and the help screen's
// Close below its edge. The game then scales itself down, as far as it takes and no further:
// every screen is seen whole, nothing scrolls, and nothing is laid out anew.

struct ScaleFit {
    double availableWidth, availableHeight;  // the screen's available area, in device pixels
    double scale;           // device pixels per Qt pixel, as Qt now scales
    double chosenFactor;    // QT_SCALE_FACTOR, or 1 where unset
};

// The largest of the game's fixed screens, in Qt pixels, and what a window manager's frame
// adds around it, in device pixels (a frame is not scaled).
inline constexpr double kLargestScreenWidth = 545, kLargestScreenHeight = 374;
inline constexpr double kFrameWidth = 16, kFrameHeight = 48;

// The QT_SCALE_FACTOR under which every screen fits, when it must be smaller than the one
// chosen; nothing when the screens fit already or no chosen factor above 1 is to blame.
// Never below 1: the game does not shrink below its own size.
std::optional<double> fittingScaleFactor(const ScaleFit& fit);

// With the application made and before any window: where the screens do not fit the primary
// screen under the chosen factor, starts the program afresh under the factor that fits, once,
// with `arguments` and `environment` as the program was started with them (what the game has
// set in its environment since, such as the way to its buses, belongs to this run only).
// Returns only when the program goes on as it is.
void refitScaleFactor(char** arguments, const std::vector<std::string>& environment);

}  // namespace korvane
