#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

// A private copy of the built "Rifa.mdb" in a fresh temporary folder, for tests that work on
// the real database file without touching the one beside the program.
class TempDatabase {
public:
    TempDatabase();

    QString folder() const { return dir_.path(); }
    QString path() const { return dir_.filePath("Rifa.mdb"); }
    std::string pathUtf8() const { return path().toStdString(); }

    // Runs SQL on the copy through a connection of its own (to build fixtures or to read
    // back what the program stored). Fails the current test on an error.
    void exec(const std::string& sql) const;
    // The values of the first column of a query, as text.
    std::vector<std::string> column(const std::string& sql) const;

private:
    QTemporaryDir dir_;
};
