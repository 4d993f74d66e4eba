#include "desktop/scale_fit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace korvane {

std::optional<double> fittingScaleFactor(const ScaleFit& fit) {
    if (fit.chosenFactor <= 1 || fit.scale <= 0) return std::nullopt;
    const double fits = std::min((fit.availableWidth - kFrameWidth) / kLargestScreenWidth,
                                 (fit.availableHeight - kFrameHeight) / kLargestScreenHeight);
    if (fits >= fit.scale) return std::nullopt;
    // What the rest of the scale (the display's own) leaves for the chosen factor, to two
    // places, rounded down so that the screens fit.
    const double factor = std::floor(fit.chosenFactor * fits / fit.scale * 100) / 100;
    const double atLeastOwnSize = std::max(factor, 1.0);
    return atLeastOwnSize < fit.chosenFactor ? std::optional<double>(atLeastOwnSize) : std::nullopt;
}

}  // namespace korvane

namespace korvane {

void refitScaleFactor(char** arguments, const std::vector<std::string>& environment) {
    // Qt reads the factor only as the application starts: the program starts again under the
    // new one, before any window, and never twice.
    constexpr const char* kRefitted = "KORVANE_SCALE_REFITTED";
    if (std::getenv(kRefitted)) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    bool given = false;
    const double chosen = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const double scale = screen->devicePixelRatio();
    const QSize available = screen->availableGeometry().size();
    const auto factor =
        fittingScaleFactor({available.width() * scale, available.height() * scale, scale, given ? chosen : 1.0});
    if (!factor) return;
    std::vector<std::string> fresh;
    for (const std::string& entry : environment)
        if (entry.rfind("QT_SCALE_FACTOR=", 0) != 0) fresh.push_back(entry);
    fresh.push_back("QT_SCALE_FACTOR=" + std::to_string(*factor));
    fresh.push_back(std::string(kRefitted) + "=1");
    std::vector<char*> pointers;
    for (std::string& entry : fresh) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    execve("/proc/self/exe", arguments, pointers.data());
    // No new start to be had: the game goes on as it is.
}

}  // namespace korvane
