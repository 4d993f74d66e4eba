#pragma once
#include <QByteArray>
#include <QString>

namespace korvane::testing {

// The generator's whole output, written once per test run into a fresh temporary folder.
class GeneratedFolder {
public:
    static const GeneratedFolder& get();

    QString gameDir() const;
    QString sheetPath() const;
    // Bytes of a game file by its exact name; empty when there is no such file.
    QByteArray file(const QString& name) const;
    int fileCount() const;
};

}  // namespace korvane::testing
