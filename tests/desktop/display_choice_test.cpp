/*
 * Checks how the Qt platform is chosen from the environment, and what the game does when no
 * display can be opened. The first test passes made-up environments to choosePlatform and needs no
 * display or process. The second starts KORVANE_BINARY once per case and compares its exit status
 * and both output streams.
 */
#include "desktop/display_choice.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace korvane {
namespace {

TEST(DisplayChoice, X11FirstWaylandAloneStillPlaysAndTheUsersChoiceStands) {
    struct Case {
        DisplayEnvironment environment;
        PlatformChoice expected;
    };
    // An environment lists whether a platform is already chosen, then DISPLAY, then whether
    // Wayland is available. An empty expected platform has two meanings: with displayFound true
    // the user's choice is left alone, with false there is nothing to open.
    const Case cases[] = {
        {{false, ":0", false}, {true, "xcb"}},
        {{false, ":0", true}, {true, "xcb;wayland"}},  // XWayland, with Wayland should X11 fail
        {{false, "", true}, {true, "wayland"}},
        {{true, ":0", true}, {true, ""}},
        {{true, "", false}, {true, ""}},  // offscreen, or a platform of the user's own
        {{false, "", false}, {false, ""}},
    };
    for (const Case& c : cases) {
        const PlatformChoice choice = choosePlatform(c.environment);
        const std::string name = "chosen " + std::to_string(c.environment.platformChosen) + ", DISPLAY '" +
                                 c.environment.x11Display + "', Wayland " + std::to_string(c.environment.waylandAvailable);
        EXPECT_EQ(choice.displayFound, c.expected.displayFound) << name;
        EXPECT_EQ(choice.platform, c.expected.platform) << name;
    }
}

// The real program, where no display can be opened: one line of its own and status 1.
TEST(RealProgram, WithoutADisplayItSaysSoInOneLineAndEndsWithStatusOne) {
    struct Case {
        const char* display;
        const char* waylandDisplay;
        const char* expected;
    };
    // A null pointer leaves the variable unset. The message names both variables as soon as one of
    // them is set.
    const Case cases[] = {
        {nullptr, nullptr, "korvane: cannot open a display (is DISPLAY set?)"},
        {":65000", nullptr, "korvane: cannot open a display (DISPLAY=:65000, WAYLAND_DISPLAY=unset)"},
        {nullptr, "no-such-compositor", "korvane: cannot open a display (DISPLAY=unset, WAYLAND_DISPLAY=no-such-compositor)"},
    };
    QTemporaryDir runtime;  // no compositor's socket in it
    ASSERT_TRUE(runtime.isValid());
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These are cleared first so that the desktop running the tests cannot lend the game a
        // display or a platform.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(name);
        if (c.display) environment.insert("DISPLAY", c.display);
        if (c.waylandDisplay) environment.insert("WAYLAND_DISPLAY", c.waylandDisplay);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(runtime.path());
        game.start(KORVANE_BINARY, {});
        // A game that did open a display would keep running; the limit of 15 seconds turns that
        // into a failure instead of a hang.
        ASSERT_TRUE(game.waitForFinished(15000)) << c.expected;
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << c.expected;
        EXPECT_EQ(game.exitCode(), 1) << c.expected;
        // Compared in full, so an extra line from Qt itself would fail the case too.
        EXPECT_EQ(game.readAllStandardError().toStdString(), std::string(c.expected) + "\n");
        EXPECT_EQ(game.readAllStandardOutput().toStdString(), "") << c.expected;
    }
}

}  // namespace
}  // namespace korvane
