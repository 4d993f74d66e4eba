#pragma once
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// The game started in a folder, offscreen, as a player would start it there: the tests' build
// of it, whose splash screen is short and which writes down every window it shows. Its address
// space is capped, so an attempt to allocate gigabytes fails at once.
// How long a program that has shown the screen a test waits for is given to say or do what it
// would about it (a word on standard error, an end) before the test looks.
constexpr int kSettling = 500;

class RealProgram {
public:
    explicit RealProgram(const std::filesystem::path& folder, const QStringList& extraEnvironment = {});
    ~RealProgram();

    bool waitForExit(int milliseconds);
    // Waits until the program shows the window of that object name ("Form4", the selection
    // screen); false if it ends first or the time runs out.
    bool waitForWindow(const std::string& objectName, int milliseconds);
    std::vector<std::string> shownWindows() const;
    bool exitedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return process_.exitCode(); }
    // Everything printed so far.
    std::string stdoutText();
    std::string stderrText();
    std::vector<std::string> stderrLinesStartingWith(const std::string& prefix);
    // Printed lines other than the offscreen platform's own notices.
    std::vector<std::string> gameOutputLines();

private:
    void collect();

    QTemporaryDir runtime_;
    QString shownWindows_;
    QProcess process_;
    std::string out_, err_;
};

}  // namespace korvane::testing
