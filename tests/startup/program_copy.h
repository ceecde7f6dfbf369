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

    enum class Outcome { Ended, Running, Undecided };
    // Waits, up to a generous deadline, until the started copy has ended or settled in its event
    // loop (its main thread waiting in poll) with this copy's database open: a state that the
    // program reaches only once it has shown its window.
    Outcome awaitOutcome(QProcess& process) const;

private:
    bool settledWithTheDatabaseOpen(qint64 pid) const;

    QTemporaryDir dir_;
    QTemporaryDir elsewhere_;
};
