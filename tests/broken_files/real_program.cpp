/*
 * Runs the game as a child process in a chosen folder, without a display, and lets a test watch it
 * from outside. The constructor prepares the environment and the child's limits and starts it. The
 * windows it shows are read from a log in a temporary directory, and its output is moved from the
 * process into two growing strings. A test waits for a window or an exit, then asks for the text.
 */
#include "tests/broken_files/real_program.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <sstream>

namespace korvane::testing {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCapAddressSpace = false;  // the sanitizers' shadow memory needs terabytes of it
#else
constexpr bool kCapAddressSpace = true;
#endif
// The ull is needed: 3 << 30 is 3221225472, more than a 32-bit int holds.
constexpr rlim_t kAddressSpace = 3ull << 30;  // the game needs about half a gigabyte

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

}  // namespace

RealProgram::RealProgram(const std::filesystem::path& folder, const QStringList& extraEnvironment) {
    QStringList environment = QProcess::systemEnvironment();
    shownWindows_ = runtime_.filePath("shown-windows.txt");
    environment << "QT_QPA_PLATFORM=offscreen" << ("XDG_RUNTIME_DIR=" + runtime_.path())
                << ("KORVANE_SHOWN_WINDOWS=" + shownWindows_) << extraEnvironment;
    process_.setEnvironment(environment);
    // The folder by its bytes: Qt would spell a name that is not UTF-8 otherwise.
    process_.setChildProcessModifier([folder = folder.string()] {
        // This runs in the child between fork and exec. Exiting here keeps the game from starting
        // in the wrong folder, and the limit set below survives the exec.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        if (!kCapAddressSpace) return;
        const rlimit cap{kAddressSpace, kAddressSpace};
        setrlimit(RLIMIT_AS, &cap);
    });
    process_.start(KORVANE_QUICK_SPLASH_BINARY, {});
    process_.waitForStarted(10000);
}

RealProgram::~RealProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool RealProgram::waitForExit(int milliseconds) {
    const bool exited = process_.waitForFinished(milliseconds);
    collect();
    return exited;
}

bool RealProgram::waitForWindow(const std::string& objectName, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The log is read before the state is checked, so a window shown just before the program
        // ended still counts. The space after the name keeps "Form4" from matching "Form40".
        for (const std::string& line : shownWindows())
            if (line == objectName || line.rfind(objectName + " ", 0) == 0) return true;
        if (process_.state() == QProcess::NotRunning || clock.elapsed() >= milliseconds) break;
        // A pause that ends early if the program does, and lets QProcess work without an event
        // loop.
        process_.waitForFinished(20);
    }
    collect();
    return false;
}

std::vector<std::string> RealProgram::shownWindows() const {
    QFile file(shownWindows_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return lines(file.readAll().toStdString());
}

void RealProgram::collect() {
    // Reading empties QProcess's buffers, so the text is appended and repeated calls neither lose
    // nor double it.
    out_ += process_.readAllStandardOutput().toStdString();
    err_ += process_.readAllStandardError().toStdString();
}

std::string RealProgram::stdoutText() {
    collect();
    return out_;
}

std::string RealProgram::stderrText() {
    collect();
    return err_;
}

std::vector<std::string> RealProgram::stderrLinesStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines(stderrText()))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

std::vector<std::string> RealProgram::gameOutputLines() {
    std::vector<std::string> found;
    for (const std::string& line : lines(stdoutText() + stderrText()))
        // The offscreen platform's notice that it cannot raise a window.
        if (line.rfind("This plugin does not support", 0) != 0) found.push_back(line);
    return found;
}

}  // namespace korvane::testing
