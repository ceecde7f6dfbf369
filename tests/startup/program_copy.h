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

    enum class User { Current, Ordinary };
    // Starts the copy on the offscreen platform, from a working folder that is not its own. An
    // ordinary user is one without the superuser's rights, for whom file permissions bind: the
    // superuser starts it as user nobody, and must leave the copy's folder reachable to them.
    std::unique_ptr<QProcess> start(User user = User::Current) const;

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
