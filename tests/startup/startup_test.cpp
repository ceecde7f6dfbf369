#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>

#include "program_copy.h"
#include "small_file_system.h"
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
std::map<std::string, std::string> databaseFiles(const QString& where) {
    std::map<std::string, std::string> files;
    const QDir folder(where);
    for (const QString& name :
         folder.entryList({QStringLiteral("Rifa.mdb*")}, QDir::Files | QDir::Hidden)) {
        files[name.toStdString()] = fingerprint(folder.filePath(name)).toHex().toStdString();
    }
    return files;
}

// The one line a refused start writes on standard error, as the program words it, from a text
// that writes %1 for the program's folder and %2 for the folder that holds the database.
QString refusalLine(const std::string& why, const QString& programFolder = {},
                    const QString& databaseFolder = {}) {
    return QStringLiteral("cartelas: the start failed: ") +
           QString::fromStdString(why)
               .replace(QStringLiteral("%1"), programFolder)
               .replace(QStringLiteral("%2"), databaseFolder) +
           u'\n';
}

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// Sets or clears the file's append-only attribute, as chattr(1) does; whether it could.
bool setAppendOnly(const QString& path, bool appendOnly) {
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int attributes = 0;
    bool set = ioctl(descriptor, FS_IOC_GETFLAGS, &attributes) == 0;
    if (set) {
        attributes = appendOnly ? attributes | FS_APPEND_FL : attributes & ~FS_APPEND_FL;
        set = ioctl(descriptor, FS_IOC_SETFLAGS, &attributes) == 0;
    }
    close(descriptor);
    return set;
}

// Why the copy cannot be started as user nobody here, or nothing: no setpriv, or a folder on the
// way to it that is closed to them.
std::string whyNobodyCannotStart(const ProgramCopy& program) {
    if (geteuid() != 0) {
        return {};
    }
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        return "no setpriv (util-linux) to start the program as user nobody";
    }
    for (QDir up(program.folder()); up.cdUp();) {
        if (!(QFileInfo(up.path()).permissions() & QFile::ExeOther)) {
            return "user nobody cannot reach " + up.path().toStdString();
        }
    }
    return {};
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
// no window, names the path it looked for and why, and leaves what lies there as it was.
TEST(Startup, EndsAtOnceWithoutADatabaseAndLeavesWhatLiesThereAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* why;  // %1: the database's path
    };
    const auto writeFile = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const Case cases[] = {
        {"missing", [](const QString&) {},
         "the database file cannot be opened: %1 (No such file or directory)"},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
         "the database file cannot be opened: %1 (Is a directory)"},
        {"text file", writeFile(QByteArray(8192, 'R')),
         "the database file cannot be opened: %1 (file is not a database)"},
        {"broken link", [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); },
         "the database file cannot be opened: %1, a link to %1.gone (No such file or directory)"},
        {"empty file", writeFile({}),
         "the database file cannot be opened: %1 (the file is empty, not a database)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program(false);
        const QString path = canonical(program.folder()) + QStringLiteral("/Rifa.mdb");
        c.make(program.databasePath());
        const QFileInfo before(program.databasePath());
        const QByteArray contents = fingerprint(program.databasePath());

        auto process = program.start();

        EXPECT_EQ(program.awaitOutcome(*process), Outcome::Ended);
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process->exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        EXPECT_EQ(errors.count(QStringLiteral("cartelas: the start failed: ")), 1);
        EXPECT_TRUE(errors.contains(refusalLine(c.why, path))) << errors.toStdString();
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
// its journal beside the real database file, past any link, so a folder that the user cannot
// write leaves the file unwritable, and the start ends without a window as it does for a
// read-only file. A refused start names everything that cannot be written, or the path it could
// not reach and why, and changes nothing: not the file, not a write-ahead log that another
// program may own, and it leaves nothing beside them that would stop the start once the
// operator may write.
TEST(Startup, EndsAtOnceWhenTheDatabaseOrItsFolderCannotBeWritten) {
    using P = QFile::Permission;
    const QFile::Permissions readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const QFile::Permissions writable = readable | P::WriteOwner | P::WriteGroup | P::WriteOther;
    const QFile::Permissions searchable = P::ExeOwner | P::ExeGroup | P::ExeOther;
    const QFile::Permissions open = writable | searchable;
    enum class Journal { Rollback, WriteAhead, WriteAheadWithCommits };
    // What the start names as it ends; none: it shows the window. %1 is the program's folder,
    // %2 the folder that really holds the database.
    const char* const fileRefused =
        "the database file cannot be written: %1/Rifa.mdb (Permission denied)";
    const char* const folderRefused =
        "the database's folder cannot be written: %2 (Permission denied)";
    struct Case {
        const char* name;
        Journal journal;
        QFile::Permissions file;
        QFile::Permissions beside;  // the write-ahead log and index, where there are any
        QFile::Permissions folder;
        bool linked;  // the program's Rifa.mdb links to the database in another folder
        std::string refusal;
    };
    const Case cases[] = {
        {"writable", Journal::Rollback, writable, writable, open, false, {}},
        {"read-only file", Journal::Rollback, readable, writable, open, false, fileRefused},
        {"read-only folder", Journal::Rollback, writable, writable, readable | searchable, false,
         folderRefused},
        {"read-only file and folder", Journal::Rollback, readable, writable, readable | searchable,
         false, std::string(fileRefused) + "; " + folderRefused},
        {"write-ahead, read-only file", Journal::WriteAhead, readable, readable, open, false,
         fileRefused},
        {"write-ahead, read-only folder", Journal::WriteAhead, writable, writable,
         readable | searchable, false, folderRefused},
        {"commits in the log, read-only folder", Journal::WriteAheadWithCommits, writable, writable,
         readable | searchable, false, folderRefused},
        {"commits in a read-only log and index", Journal::WriteAheadWithCommits, writable, readable,
         open, false,
         "the database's write-ahead log cannot be written: %2/Rifa.mdb-wal (Permission denied); "
         "the database's write-ahead index cannot be written: %2/Rifa.mdb-shm (Permission "
         "denied)"},
        {"linked into a writable folder", Journal::Rollback, writable, writable, open, true, {}},
        {"linked into a read-only folder", Journal::Rollback, writable, writable,
         readable | searchable, true, folderRefused},
        {"linked, commits in the log, read-only folder", Journal::WriteAheadWithCommits, writable,
         writable, readable | searchable, true, folderRefused},
        {"linked into a folder closed to the user", Journal::Rollback, writable, writable,
         P::ReadOwner | P::WriteOwner | P::ExeOwner, true,
         "the database file cannot be opened: %1/Rifa.mdb, a link to %2/Rifa.mdb "
         "(Permission denied)"},
    };
    std::string fiftyCommits;
    for (int n = 1; n <= 50; ++n) {
        fiftyCommits += "INSERT INTO Tabela (Num) VALUES (" + std::to_string(n) + ");";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program;
        if (const std::string why = whyNobodyCannotStart(program); !why.empty()) {
            GTEST_SKIP() << why;
        }
        const QTemporaryDir elsewhere;
        const QString folder = canonical(c.linked ? elsewhere.path() : program.folder());
        const QString database = folder + QStringLiteral("/Rifa.mdb");
        if (c.linked) {
            ASSERT_TRUE(QFile::rename(program.databasePath(), database));
            ASSERT_TRUE(QFile::link(database, program.databasePath()));
        }
        if (c.journal == Journal::WriteAhead) {
            execSql(database.toStdString(), "PRAGMA journal_mode = WAL");
        } else if (c.journal == Journal::WriteAheadWithCommits) {
            leaveInWriteAheadLog(database.toStdString(), fiftyCommits);
        }
        for (const auto& [name, bytes] : databaseFiles(folder)) {
            const QString file = QDir(folder).filePath(QString::fromStdString(name));
            ASSERT_TRUE(QFile::setPermissions(file, file == database ? c.file : c.beside));
        }
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        if (c.linked) {
            ASSERT_TRUE(QFile::setPermissions(program.folder(), open));
        }
        const auto before = databaseFiles(folder);

        auto process = program.start(ProgramCopy::User::Ordinary);

        const Outcome outcome = program.awaitOutcome(*process);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        stop(*process);
        if (c.refusal.empty()) {
            EXPECT_EQ(outcome, Outcome::Running) << errors.toStdString();
        } else {
            EXPECT_EQ(outcome, Outcome::Ended);
            EXPECT_TRUE(
                errors.contains(refusalLine(c.refusal, canonical(program.folder()), folder)))
                << errors.toStdString();
            EXPECT_EQ(databaseFiles(folder), before);
            // The operator makes the database's files and folder writable, and nothing else.
            ASSERT_TRUE(QFile::setPermissions(folder, open));
            for (const auto& [name, bytes] : databaseFiles(folder)) {
                ASSERT_TRUE(QFile::setPermissions(
                    QDir(folder).filePath(QString::fromStdString(name)), writable));
            }
            auto next = program.start(ProgramCopy::User::Ordinary);
            EXPECT_EQ(program.awaitOutcome(*next), Outcome::Running)
                << next->readAllStandardError().toStdString();
            stop(*next);
        }
        EXPECT_FALSE(QFile::exists(database + "-journal"));
        QFile::setPermissions(folder, P::ReadOwner | P::WriteOwner | P::ExeOwner);
    }
}

// What access(2) allows, the file system may still refuse: an append-only file, which SQLite
// then opens read-only, or a folder on a full disk, which takes no journal. These bind the
// superuser too, so the program starts as the test's own user. A refused start names the file
// or the real folder and leaves both as they were.
TEST(Startup, EndsAtOnceWhenTheFileSystemRefusesToWriteTheDatabase) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "making a file append-only and mounting a file system need root";
    }
    const SmallFileSystem disk(256 * 1024);
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small file system: " << disk.unavailable();
    }
    const char* const appendOnly =
        "the database file cannot be written: %1/Rifa.mdb (the file system opens it read-only)";
    struct Case {
        const char* name;
        bool writeAhead;
        bool onAFullDisk;     // the program's Rifa.mdb links to the database on a full disk
        const char* refusal;  // %1: the program's folder; %2: the folder holding the database
    };
    const Case cases[] = {
        {"append-only file", false, false, appendOnly},
        {"append-only write-ahead file", true, false, appendOnly},
        {"linked onto a full disk", false, true,
         "the database's folder cannot be written: %2 (No space left on device)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program;
        const QString folder =
            canonical(c.onAFullDisk ? QString::fromStdString(disk.path()) : program.folder());
        const QString database = folder + QStringLiteral("/Rifa.mdb");
        if (c.onAFullDisk) {
            ASSERT_TRUE(QFile::rename(program.databasePath(), database));
            ASSERT_TRUE(QFile::link(database, program.databasePath()));
        }
        if (c.writeAhead) {
            execSql(database.toStdString(), "PRAGMA journal_mode = WAL");
        }
        // The fault, and what the operator does about it.
        const auto fault = [&] {
            return c.onAFullDisk ? disk.fill() : setAppendOnly(database, true);
        };
        const auto fix = [&] {
            if (c.onAFullDisk) {
                disk.empty();
                return true;
            }
            return setAppendOnly(database, false);
        };
        ASSERT_TRUE(fault());
        const auto fixedAtTheEnd = qScopeGuard([&] { fix(); });
        const auto before = databaseFiles(folder);

        auto process = program.start();

        EXPECT_EQ(program.awaitOutcome(*process), Outcome::Ended);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        EXPECT_TRUE(errors.contains(refusalLine(c.refusal, canonical(program.folder()), folder)))
            << errors.toStdString();
        EXPECT_EQ(databaseFiles(folder), before);
        ASSERT_TRUE(fix());
        auto next = program.start();
        EXPECT_EQ(program.awaitOutcome(*next), Outcome::Running)
            << next->readAllStandardError().toStdString();
        stop(*next);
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
