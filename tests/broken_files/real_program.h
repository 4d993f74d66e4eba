#pragma once
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// The game's own binary started in a folder, offscreen, as a player would start it
// there. Its address space is capped, so an attempt to allocate gigabytes fails at once.
class RealProgram {
public:
    explicit RealProgram(const std::filesystem::path& folder, const QStringList& extraEnvironment = {});
    ~RealProgram();

    bool waitForExit(int milliseconds);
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
    QProcess process_;
    std::string out_, err_;
};

}  // namespace korvane::testing
