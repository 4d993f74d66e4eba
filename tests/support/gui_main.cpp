#include "app/utf8_locale.h"

#include "sound/audio_output.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    korvane::preferUtf8Locale();  // as the game starts: no warning from Qt in a bare locale
    // As the game's own main() does, while this is the only thread: the environment is not
    // written again once a Program's pad starter reads it (SDL reads its hints there), since a
    // write can move the whole environment from under a reader on another thread.
    korvane::chooseSoundServerLatency();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
