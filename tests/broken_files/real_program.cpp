/*
 * Runs the game's real binary as a child process, offscreen and in a given folder, and gathers
 * what it prints. The constructor starts it, waitForExit gives it time to run, and the text
 * methods can be called at any point after that, during the run or once it is over. Output is
 * drained from the process into out_ and err_, which all of the text methods read through
 * collect().
 */
#include "tests/broken_files/real_program.h"

#include <sys/resource.h>
#include <unistd.h>

#include <sstream>

namespace korvane::testing {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCapAddressSpace = false;  // the sanitizer's shadow memory needs terabytes of it
#else
constexpr bool kCapAddressSpace = true;
#endif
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
    // Added after the inherited variables, so these values replace any of the same name.
    environment << "QT_QPA_PLATFORM=offscreen" << ("XDG_RUNTIME_DIR=" + runtime_.path()) << extraEnvironment;
    process_.setEnvironment(environment);
    // The folder by its bytes: Qt would spell a name that is not UTF-8 otherwise.
    process_.setChildProcessModifier([folder = folder.string()] {
        // Runs in the child between fork and exec. _exit skips the exit handlers and buffers
        // copied from the test process.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        if (!kCapAddressSpace) return;
        // Soft and hard limit alike, so the game cannot raise it again; the limit outlives the
        // exec.
        const rlimit cap{kAddressSpace, kAddressSpace};
        setrlimit(RLIMIT_AS, &cap);
    });
    process_.start(KORVANE_BINARY, {});
    process_.waitForStarted(10000);
}

RealProgram::~RealProgram() {
    // A test that expects the game to go on leaves it running, so it is ended here.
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

void RealProgram::collect() {
    // Reading empties the process's buffer, so the text is appended: a later call still returns
    // everything from the start.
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
    // All of standard output comes before standard error, so the order is not that of printing.
    for (const std::string& line : lines(stdoutText() + stderrText()))
        // The offscreen platform's notice that it cannot raise a window.
        if (line.rfind("This plugin does not support", 0) != 0) found.push_back(line);
    return found;
}

}  // namespace korvane::testing
