#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "database.h"
#include "db_engine.h"
#include "db_error.h"
#include "engine_file.h"
#include "query_def.h"
#include "sqlite_file.h"
#include "sqlite_probe.h"
#include "workspace.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

Workspace& workspace() {
    return DBEngine::instance().workspace(0);
}

std::shared_ptr<Database> open(const std::string& path) {
    return workspace().openDatabase(path, false, false, ";pwd=");
}

void addItem(Database& database, std::int64_t n, const std::string& label = "item") {
    auto query = database.queryDef("AddItem");
    query->parameter("n").setValue(n);
    query->parameter("label").setValue(label);
    query->execute();
    query->close();
}

// One item per call, in a transaction of its own.
void storeItem(Database& database, std::int64_t n) {
    workspace().beginTrans();
    addItem(database, n);
    workspace().commitTrans();
}

int errorCode(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& error) {
        return error.code();
    }
    return 0;
}

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Another program's connection to the same file.
struct OtherConnection {
    explicit OtherConnection(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(db); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    void exec(const char* sql) const {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3* db = nullptr;
};

std::string pragma(sqlite3* db, const char* name) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, (std::string("PRAGMA ") + name).c_str(), -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
}

}  // namespace

TEST(DbEngine, OnlyTheDefaultWorkspaceExists) {
    EXPECT_EQ(&DBEngine::instance().workspace(0), &DBEngine::instance().workspace(0));
    EXPECT_EQ(errorCode([] { DBEngine::instance().workspace(1); }), DbError::kNoSuchWorkspace);
    EXPECT_NO_THROW(DBEngine::instance().idle(DBEngine::IdleAction::FreeLocks));
}

TEST(DbEngine, ACommitLiesInTheFileAloneOnAConnectionThatSyncsFully) {
    EngineFile file;
    sqlite_probe::install();
    auto database = open(file.path());
    sqlite3* connection = sqlite_probe::lastOpened();
    EXPECT_EQ(pragma(connection, "synchronous"), "2") << "FULL";

    storeItem(*database, 7);

    // A copy taken while the database is open holds the committed item.
    const std::string copy = file.folder() + "/copy.db";
    fs::copy_file(file.path(), copy);
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"7"});
    EXPECT_EQ(firstColumn(copy, "SELECT N FROM Items"), std::vector<std::string>{"7"});
    EXPECT_EQ(std::distance(fs::directory_iterator(file.folder()), fs::directory_iterator()), 2)
        << "a file beside the database outlived the commit";
}

// A file that an earlier build left in write-ahead mode is opened with the rollback journal too:
// in write-ahead mode SQLite would go on writing to the file it has open.
TEST(DbEngine, ChangesToAFileDeletedOrReplacedWhileOpenFailAndGoNowhere) {
    struct Case {
        const char* name;
        bool replaced;
        bool writeAhead;
    };
    for (const Case c :
         {Case{"deleted", false, false}, Case{"replaced", true, false},
          Case{"write-ahead, deleted", false, true}, Case{"write-ahead, replaced", true, true}}) {
        SCOPED_TRACE(c.name);
        EngineFile file;
        if (c.writeAhead) {
            file.exec("PRAGMA journal_mode = WAL");
        }
        auto database = open(file.path());
        storeItem(*database, 1);
        const std::string moved = file.folder() + "/moved.db";
        fs::rename(file.path(), moved);
        if (c.replaced) {
            fs::copy_file(moved, file.path());
        }

        workspace().beginTrans();
        auto query = database->queryDef("ClearItems");
        EXPECT_EQ(errorCode([&] { query->execute(); }), SQLITE_READONLY_DBMOVED);
        workspace().rollback();

        EXPECT_EQ(firstColumn(moved, "SELECT N FROM Items"), std::vector<std::string>{"1"});
        if (c.replaced) {
            EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"1"});
        }
    }
}

TEST(DbEngine, OpeningAWriteAheadFileMovesItsLoggedCommitsIntoTheFileAndKeepsTheJournalThere) {
    EngineFile file;
    leaveInWriteAheadLog(file.path(), "INSERT INTO Items (N) VALUES (1), (2);");
    ASSERT_GT(fs::file_size(file.path() + "-wal"), 0U);

    auto database = open(file.path());

    for (const char* beside : {"-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(file.path() + beside)) << beside;
    }
    const std::string copy = file.folder() + "/copy.db";
    fs::copy_file(file.path(), copy);
    EXPECT_EQ(firstColumn(copy, "SELECT N FROM Items"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(file.column("PRAGMA journal_mode"), std::vector<std::string>{"delete"})
        << "the file itself keeps the rollback journal";
}

// Leaving write-ahead mode needs the file to itself: while another program has it open the
// opening fails, as for a file held exclusively, and leaves the file and its log as they were.
TEST(DbEngine, AWriteAheadFileThatAnotherProgramHasOpenDoesNotOpen) {
    EngineFile file;
    leaveInWriteAheadLog(file.path(), "INSERT INTO Items (N) VALUES (1);");
    OtherConnection other(file.path());
    other.exec("SELECT count(*) FROM Items;");

    EXPECT_EQ(errorCode([&] { open(file.path()); }) & 0xff, SQLITE_BUSY);

    EXPECT_EQ(pragma(other.db, "journal_mode"), "wal");
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"1"});
}

TEST(DbEngine, RollbackUndoesTheTransaction) {
    EngineFile file;
    auto database = open(file.path());
    storeItem(*database, 1);
    workspace().beginTrans();
    addItem(*database, 2);
    database->queryDef("ClearItems")->execute();
    workspace().rollback();
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"1"});
}

TEST(DbEngine, ParameterValuesConvertToTheDeclaredType) {
    EngineFile file;
    auto database = open(file.path());
    auto query = database->queryDef("AddItem");
    auto& n = query->parameter("N");  // names match without regard to case
    struct Case {
        DbValue value;
        bool converts;
    };
    const Case cases[] = {
        {std::string("-17"), true},         {std::string("2147483647"), true},
        {std::string("2147483648"), false}, {kMin32 - 1, false},
        {std::string("12a"), false},        {std::string(""), false},
        {std::string(" 5"), false},         {kMin32, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorCode([&] { n.setValue(c.value); }) == 0, c.converts)
            << (std::holds_alternative<std::string>(c.value)
                    ? std::get<std::string>(c.value)
                    : std::to_string(std::get<std::int64_t>(c.value)));
    }
    query->parameter("label").setValue(std::int64_t{42});
    EXPECT_EQ(std::get<std::string>(*query->parameter("label").value()), "42");
}

TEST(DbEngine, QueryAndParameterFailuresCarryTheirCodes) {
    EngineFile file;
    file.exec("DELETE FROM StoredQueries WHERE Name = 'ClearItems'");
    auto database = open(file.path());
    EXPECT_EQ(errorCode([&] { database->queryDef("ClearItems"); }), DbError::kNoSuchQuery);

    auto add = database->queryDef("AddItem");
    EXPECT_EQ(errorCode([&] { add->parameter("p5"); }), DbError::kNoSuchParameter);
    EXPECT_EQ(errorCode([&] { add->execute(); }), DbError::kParameterNotSet);
    add->close();
    EXPECT_EQ(errorCode([&] { add->execute(); }), DbError::kQueryClosed);
}

// The lookup reads the catalogue only: what is wrong with the SQL shows when the query runs.
TEST(DbEngine, AStoredQueryIsCompiledWhenItRuns) {
    struct Case {
        const char* name;
        const char* fault;
        int code;
    };
    const Case cases[] = {
        {"table dropped", "DROP TABLE Items", SQLITE_ERROR},
        {"SQL broken", "UPDATE StoredQueries SET Sql = 'DELETE FROM' WHERE Name = 'ClearItems'",
         SQLITE_ERROR},
        {"placeholder not declared",
         "UPDATE StoredQueries SET Sql = 'DELETE FROM Items WHERE N = :n' "
         "WHERE Name = 'ClearItems'",
         DbError::kNoSuchParameter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFile file;
        auto database = open(file.path());
        storeItem(*database, 1);
        file.exec(c.fault);

        auto query = database->queryDef("ClearItems");
        EXPECT_EQ(errorCode([&] { query->execute(); }), c.code);
    }
}

TEST(DbEngine, OpeningRefusesWhatIsNoDatabaseAndWritesNothingToIt) {
    EngineFile file;
    struct Case {
        const char* name;
        std::string bytes;  // the file's contents; none: the file is missing
        int code;
    };
    const Case cases[] = {
        {"missing", {}, SQLITE_CANTOPEN},
        {"empty", "", SQLITE_NOTADB},
        {"text", std::string(4096, 'x'), SQLITE_NOTADB},
        {"short text", "not a database", SQLITE_NOTADB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file.folder() + "/" + c.name + ".db";
        if (std::string(c.name) != "missing") {
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        EXPECT_EQ(errorCode([&] { open(path); }), c.code);
        if (fs::exists(path)) {
            EXPECT_EQ(contents(path), c.bytes);
        }
        EXPECT_FALSE(fs::exists(path + "-journal"));
    }
    EXPECT_EQ(errorCode([&] { open(file.folder()); }), SQLITE_CANTOPEN);
    EXPECT_EQ(
        errorCode([&] { workspace().openDatabase(file.path(), false, false, ";pwd=secret"); }),
        DbError::kPasswordNotSupported);
}

// SQLite makes its journal beside the file, so a file in a folder that the user cannot write
// cannot take a change either: the opening refuses both, and leaves nothing beside the file, not
// even the files that SQLite keeps beside a write-ahead file that it reads.
TEST(DbEngine, OpeningAFileThatCannotBeWrittenFails) {
    using fs::perms;
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    const perms writable = readable | perms::owner_write | perms::group_write | perms::others_write;
    const perms searchable = perms::owner_exec | perms::group_exec | perms::others_exec;
    struct Case {
        const char* name;
        perms file;
        perms folder;
        bool writeAhead;
        bool opens;
    };
    const Case cases[] = {
        {"writable", writable, writable | searchable, false, true},
        {"read-only file", readable, writable | searchable, false, false},
        {"read-only folder", writable, readable | searchable, false, false},
        {"write-ahead, read-only file", readable, writable | searchable, true, false},
        {"write-ahead, read-only folder", writable, readable | searchable, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFile file;
        if (c.writeAhead) {
            file.exec("PRAGMA journal_mode = WAL");
        }
        fs::permissions(file.path(), c.file);
        fs::permissions(file.folder(), c.folder);
        const auto opens = [&] { return errorCode([&] { open(file.path()); }) == 0; };
        if (geteuid() != 0) {
            EXPECT_EQ(opens(), c.opens);
        } else {
            // Permissions do not bind the superuser: try as an ordinary user in a child process.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                _exit(setuid(65534) == 0 && opens() == c.opens ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(file.folder()), fs::directory_iterator()), 1)
            << "a file beside the database outlived the opening";
        fs::permissions(file.folder(), perms::owner_all);
    }
}

TEST(DbEngine, TheFileCanBeOpenTwiceAtOnce) {
    EngineFile file;
    auto first = open(file.path());
    auto second = workspace().openDatabase(file.path(), false, true, ";pwd=");
    storeItem(*first, 3);
    EXPECT_EQ(errorCode([&] { second->queryDef("AddItem"); }), 0);
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"3"});
}

TEST(DbEngine, AFileHeldExclusivelyByAnotherProgramDoesNotOpen) {
    EngineFile file;
    OtherConnection other(file.path());
    other.exec("BEGIN EXCLUSIVE;");
    EXPECT_EQ(errorCode([&] { open(file.path()); }) & 0xff, SQLITE_BUSY);
}

TEST(DbEngine, ATransactionOnAFileLockedByAnotherProgramFailsSoonAndChangesNothing) {
    EngineFile file;
    auto database = open(file.path());
    storeItem(*database, 1);
    OtherConnection other(file.path());
    other.exec("BEGIN IMMEDIATE;");

    const auto start = std::chrono::steady_clock::now();
    // The transaction takes the write lock as it begins, so the wait and the failure come there.
    EXPECT_EQ(errorCode([] { workspace().beginTrans(); }) & 0xff, SQLITE_BUSY);
    // A bound against hanging, not a speed target: the engine gives up after a short wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    other.exec("ROLLBACK;");
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"1"});
}

// A commit needs the file to itself, so another program that is reading makes it fail; the
// transaction stays open and the rollback undoes it.
TEST(DbEngine, ACommitThatAnotherProgramsReadingBlocksFailsAndRollsBack) {
    EngineFile file;
    auto database = open(file.path());
    OtherConnection reader(file.path());
    reader.exec("BEGIN; SELECT count(*) FROM Items;");

    workspace().beginTrans();
    addItem(*database, 5);
    EXPECT_EQ(errorCode([] { workspace().commitTrans(); }) & 0xff, SQLITE_BUSY);
    workspace().rollback();

    reader.exec("COMMIT;");
    EXPECT_TRUE(file.column("SELECT N FROM Items").empty());
    storeItem(*database, 6);
    EXPECT_EQ(file.column("SELECT N FROM Items"), std::vector<std::string>{"6"});
}
