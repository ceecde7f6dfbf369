#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

// A private copy of the built program, with or without its database file beside it, so that
// each test starts its own instances without meeting those of another test.
class ProgramCopy {
public:
    explicit ProgramCopy(bool withDatabase = true);

    QString folder() const { return dir_.path(); }
    QString databasePath() const { return dir_.filePath("Rifa.mdb"); }

    // Starts the copy on the offscreen platform, from a working folder that is not its own.
    std::unique_ptr<QProcess> start() const;

private:
    QTemporaryDir dir_;
    QTemporaryDir elsewhere_;
};

// True when the process is still running after a moment: the program keeps running only
// while it shows a window.
bool staysUp(QProcess& process);
