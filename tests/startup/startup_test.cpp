#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <string>

#include "program_copy.h"
#include "sqlite_file.h"

namespace {

using Outcome = ProgramCopy::Outcome;

QByteArray fingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void stop(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

// The database file and whatever SQLite keeps beside it, each with a fingerprint of its bytes.
std::map<std::string, std::string> databaseFiles(const ProgramCopy& program) {
    std::map<std::string, std::string> files;
    const QDir folder(program.folder());
    for (const QString& name :
         folder.entryList({QStringLiteral("Rifa.mdb*")}, QDir::Files | QDir::Hidden)) {
        files[name.toStdString()] = fingerprint(folder.filePath(name)).toHex().toStdString();
    }
    return files;
}

}  // namespace

TEST(Startup, RunsFromAnotherWorkingFolderWithTheDatabaseBesideTheProgram) {
    ProgramCopy program;
    auto process = program.start();
    EXPECT_EQ(program.awaitOutcome(*process), Outcome::Running)
        << process->readAllStandardError().toStdString();
    stop(*process);
}

// Whatever lies at the database's place, if it is no database the program ends at once, with
// no window, and leaves it as it was.
TEST(Startup, EndsAtOnceWithoutADatabaseAndLeavesWhatLiesThereAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const auto writeFile = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const Case cases[] = {
        {"missing", [](const QString&) {}},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"text file", writeFile(QByteArray(8192, 'R'))},
        {"broken link",
         [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); }},
        {"empty file", writeFile({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program(false);
        c.make(program.databasePath());
        const QFileInfo before(program.databasePath());
        const QByteArray contents = fingerprint(program.databasePath());

        auto process = program.start();

        EXPECT_EQ(program.awaitOutcome(*process), Outcome::Ended);
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process->exitCode(), 0);
        EXPECT_EQ(process->readAllStandardError().count("cartelas: the start failed: "), 1);
        const QFileInfo after(program.databasePath());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(fingerprint(program.databasePath()), contents);
        EXPECT_FALSE(QFile::exists(program.databasePath() + "-journal"));
    }
}

TEST(Startup, ASecondInstanceEndsAtOnceAndTouchesNothing) {
    ProgramCopy program;
    auto first = program.start();
    ASSERT_EQ(program.awaitOutcome(*first), Outcome::Running);

    // With the database moved away, only a start that never reaches the database ends well.
    const QByteArray before = fingerprint(program.databasePath());
    ASSERT_TRUE(QFile::rename(program.databasePath(), program.databasePath() + ".away"));
    auto second = program.start();
    EXPECT_EQ(program.awaitOutcome(*second), Outcome::Ended);
    EXPECT_EQ(second->exitCode(), 0) << "the second instance went on to the database";
    EXPECT_FALSE(QFile::exists(program.databasePath()));
    EXPECT_EQ(fingerprint(program.databasePath() + ".away"), before);

    EXPECT_EQ(first->state(), QProcess::Running) << "the first instance was disturbed";
    stop(*first);
}

TEST(Startup, ACrashedInstanceDoesNotBlockTheNext) {
    ProgramCopy program;
    auto crashed = program.start();
    ASSERT_EQ(program.awaitOutcome(*crashed), Outcome::Running);
    stop(*crashed);  // SIGKILL: no clean-up of any kind runs

    auto next = program.start();
    EXPECT_EQ(program.awaitOutcome(*next), Outcome::Running);
    stop(*next);
}

// Permissions do not bind the superuser, so these starts run as an ordinary user. SQLite makes
// its journal beside the database, so a folder that the user cannot write leaves the file
// unwritable, and the start ends without a window as it does for a read-only file. A refused
// start names what cannot be written and changes nothing: not the file, not a write-ahead log
// that another program may own, and it leaves nothing beside them that would stop the start
// once the operator may write.
TEST(Startup, EndsAtOnceWhenTheDatabaseOrItsFolderCannotBeWritten) {
    using P = QFile::Permission;
    const QFile::Permissions readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const QFile::Permissions writable = readable | P::WriteOwner | P::WriteGroup | P::WriteOther;
    const QFile::Permissions searchable = P::ExeOwner | P::ExeGroup | P::ExeOther;
    enum class Journal { Rollback, WriteAhead, WriteAheadWithCommits };
    // What the start names as it ends; none: it shows the window. %1 is the program's folder.
    const char* const fileRefused = "the database file cannot be written: %1/Rifa.mdb";
    const char* const folderRefused = "the database's folder cannot be written: %1";
    struct Case {
        const char* name;
        Journal journal;
        QFile::Permissions file;
        QFile::Permissions folder;
        const char* refusal;
    };
    const Case cases[] = {
        {"writable", Journal::Rollback, writable, writable | searchable, nullptr},
        {"read-only file", Journal::Rollback, readable, writable | searchable, fileRefused},
        {"read-only folder", Journal::Rollback, writable, readable | searchable, folderRefused},
        {"write-ahead, read-only file", Journal::WriteAhead, readable, writable | searchable,
         fileRefused},
        {"write-ahead, read-only folder", Journal::WriteAhead, writable, readable | searchable,
         folderRefused},
        {"commits in the log, read-only folder", Journal::WriteAheadWithCommits, writable,
         readable | searchable, folderRefused},
    };
    std::string fiftyCommits;
    for (int n = 1; n <= 50; ++n) {
        fiftyCommits += "INSERT INTO Tabela (Num) VALUES (" + std::to_string(n) + ");";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program;
        if (geteuid() == 0) {
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
                GTEST_SKIP() << "no setpriv (util-linux) to start the program as user nobody";
            }
            for (QDir up(program.folder()); up.cdUp();) {
                if (!(QFileInfo(up.path()).permissions() & P::ExeOther)) {
                    GTEST_SKIP() << "user nobody cannot reach " << up.path().toStdString();
                }
            }
        }
        const std::string path = program.databasePath().toStdString();
        if (c.journal == Journal::WriteAhead) {
            execSql(path, "PRAGMA journal_mode = WAL");
        } else if (c.journal == Journal::WriteAheadWithCommits) {
            leaveInWriteAheadLog(path, fiftyCommits);
        }
        for (const auto& [name, bytes] : databaseFiles(program)) {
            const QString beside = QDir(program.folder()).filePath(QString::fromStdString(name));
            ASSERT_TRUE(QFile::setPermissions(beside, c.file));
        }
        ASSERT_TRUE(QFile::setPermissions(program.folder(), c.folder));
        const auto before = databaseFiles(program);

        auto process = program.start(ProgramCopy::User::Ordinary);

        const Outcome outcome = program.awaitOutcome(*process);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        stop(*process);
        if (c.refusal == nullptr) {
            EXPECT_EQ(outcome, Outcome::Running) << errors.toStdString();
        } else {
            EXPECT_EQ(outcome, Outcome::Ended);
            const QString folder = QFileInfo(program.folder()).canonicalFilePath();
            EXPECT_TRUE(errors.contains(QStringLiteral("cartelas: the start failed: ") +
                                        QString::fromLatin1(c.refusal).arg(folder) + u'\n'))
                << errors.toStdString();
            EXPECT_EQ(databaseFiles(program), before);
            // The operator makes the file and its folder writable, and nothing else.
            ASSERT_TRUE(QFile::setPermissions(program.databasePath(), writable));
            ASSERT_TRUE(QFile::setPermissions(program.folder(), writable | searchable));
            auto next = program.start(ProgramCopy::User::Ordinary);
            EXPECT_EQ(program.awaitOutcome(*next), Outcome::Running)
                << next->readAllStandardError().toStdString();
            stop(*next);
        }
        EXPECT_FALSE(QFile::exists(program.databasePath() + "-journal"));
        QFile::setPermissions(program.folder(), P::ReadOwner | P::WriteOwner | P::ExeOwner);
    }
}

// A database that an earlier build left in write-ahead mode gets the rollback journal as the
// program opens it. That needs the file to itself: while another program has it open, the
// start ends without a window, as for a file that another program holds exclusively.
TEST(Startup, SetsAWriteAheadDatabaseToTheRollbackJournalOnceNoOtherProgramHasItOpen) {
    ProgramCopy program;
    const std::string path = program.databasePath().toStdString();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = WAL; SELECT count(*) FROM Tabela;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    auto held = program.start();
    EXPECT_EQ(program.awaitOutcome(*held), Outcome::Ended);
    EXPECT_NE(held->exitCode(), 0);
    sqlite3_close(other);
    EXPECT_EQ(firstColumn(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});

    auto alone = program.start();
    EXPECT_EQ(program.awaitOutcome(*alone), Outcome::Running);
    stop(*alone);
    EXPECT_EQ(firstColumn(path, "PRAGMA journal_mode"), std::vector<std::string>{"delete"});
}
