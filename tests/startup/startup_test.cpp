#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>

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
// unwritable, and the start ends without a window as it does for a read-only file.
TEST(Startup, EndsAtOnceWhenTheDatabaseOrItsFolderCannotBeWritten) {
    using P = QFile::Permission;
    const QFile::Permissions readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const QFile::Permissions writable = readable | P::WriteOwner | P::WriteGroup | P::WriteOther;
    const QFile::Permissions searchable = P::ExeOwner | P::ExeGroup | P::ExeOther;
    struct Case {
        const char* name;
        QFile::Permissions file;
        QFile::Permissions folder;
        Outcome outcome;
    };
    const Case cases[] = {
        {"writable", writable, writable | searchable, Outcome::Running},
        {"read-only file", readable, writable | searchable, Outcome::Ended},
        {"read-only folder", writable, readable | searchable, Outcome::Ended},
    };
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
        ASSERT_TRUE(QFile::setPermissions(program.databasePath(), c.file));
        ASSERT_TRUE(QFile::setPermissions(program.folder(), c.folder));

        auto process = program.start(ProgramCopy::User::Ordinary);

        EXPECT_EQ(program.awaitOutcome(*process), c.outcome)
            << process->readAllStandardError().toStdString();
        stop(*process);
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
