#pragma once

namespace korvane {

// Qt reads text as UTF-8 whatever the locale says, and from 6.8 warns on standard error when
// the locale's characters are not UTF-8 (LC_ALL=C, POSIX, no locale at all, or a locale that
// is not installed). When they are not, the game takes C.UTF-8 through LC_ALL, as Qt would
// have switched to it anyway, so that a player starting it from a bare session sees nothing.
// Call before QApplication exists and while the program has only this thread: it may set an
// environment variable.
void preferUtf8Locale();

}  // namespace korvane
