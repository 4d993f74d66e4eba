/*
 * Runs a table of screen sizes and scales through fittingScaleFactor and checks first whether a
 * smaller factor comes back at all, then its value, which is cut down to hundredths so that the
 * screens still fit.
 */
#include "desktop/scale_fit.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(FittingScaleFactor, ShrinksAChosenFactorJustEnoughForEveryScreenToFit) {
    struct Case {
        const char* what;
        ScaleFit fit;
        std::optional<double> expected;
    };
    const Case cases[] = {
        // 800 x 600 at 2: the selection screen's width decides, (800 - 16) / 545 = 1.438...
        {"2 on 800 x 600", {800, 600, 2, 2}, 1.43},
        {"2 on 800 x 600 less a 30-pixel panel", {800, 570, 2, 2}, 1.39},
        {"2 on 1920 x 1200 fits", {1920, 1200, 2, 2}, std::nullopt},
        {"1.5 on 1024 x 768 fits", {1024, 768, 1.5, 1.5}, std::nullopt},
        {"3 on 1280 x 800: the height decides, (800 - 48) / 374 = 2.01...", {1280, 800, 3, 3}, 2.01},
        {"1 never grows nor shrinks", {640, 480, 1, 1}, std::nullopt},
        {"never below the game's own size", {640, 400, 2, 2}, 1.0},
        {"no chosen factor: the display's own scale is not ours to change", {800, 600, 2, 1}, std::nullopt},
        // A display scale of 2 under a chosen 2: (1600 - 16) / 545 = 2.906..., of which the display keeps 2.
        {"a chosen factor over a display scale of 2", {1600, 1200, 4, 2}, 1.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> got = fittingScaleFactor(c.fit);
        // Stops here on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << (got ? *got : 0);
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 1e-9);
            // Dividing scale by chosenFactor leaves the display's own share, which the result
            // multiplies: for scale 4, chosen 2 and 1.45 that is 545 * 2 * 1.45 + 16 = 1596.5,
            // inside 1600.
            EXPECT_LE(kLargestScreenWidth * c.fit.scale / c.fit.chosenFactor * *got + kFrameWidth, c.fit.availableWidth)
                << "the largest screen still does not fit";
        }
    }
}

}  // namespace
}  // namespace korvane::testing
