#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include "database.h"
#include "db_engine.h"
#include "db_error.h"
#include "query_def.h"
#include "temp_database.h"
#include "workspace.h"

namespace {

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
const std::string kPrintQuery =
    "SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;";

Workspace& workspace() {
    return DBEngine::instance().workspace(0);
}

std::shared_ptr<Database> open(const std::string& path) {
    return workspace().openDatabase(path, false, false, ";pwd=");
}

void insertRow(Database& database, const DbValue& number, const std::string& p1 = "PREFEITURA",
               const std::string& p2 = "R$ 2,00", const std::string& p3 = "",
               const std::string& p4 = "") {
    auto query = database.queryDef("Ins_tabela");
    query->parameter("pnum").setValue(number);
    query->parameter("p1").setValue(p1);
    query->parameter("p2").setValue(p2);
    query->parameter("p3").setValue(p3);
    query->parameter("p4").setValue(p4);
    query->execute();
    query->close();
}

// One stored row per call, each in a transaction of its own, as the main window stores them.
void storeRow(Database& database, const DbValue& number) {
    workspace().beginTrans();
    insertRow(database, number);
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

}  // namespace

TEST(DbEngine, OnlyTheDefaultWorkspaceExists) {
    EXPECT_EQ(&DBEngine::instance().workspace(0), &DBEngine::instance().workspace(0));
    EXPECT_EQ(errorCode([] { DBEngine::instance().workspace(1); }), DbError::kNoSuchWorkspace);
}

TEST(DbEngine, StoredRowIsDurableAfterReopening) {
    TempDatabase file;
    {
        auto database = open(file.pathUtf8());
        DBEngine::instance().idle(DBEngine::IdleAction::FreeLocks);
        workspace().beginTrans();
        insertRow(*database, std::int64_t{7}, "PREFEITURA DO MUNICÍPIO DE QUIRANDELO", "R$ 2,00",
                  "", "");
        workspace().commitTrans();
    }
    EXPECT_EQ(file.column("SELECT Num || '|' || Texto1 || '|' || Texto2 || '|' || Texto3 || '|' || "
                          "Texto4 FROM Tabela"),
              std::vector<std::string>{"7|PREFEITURA DO MUNICÍPIO DE QUIRANDELO|R$ 2,00||"});
}

TEST(DbEngine, RollbackUndoesTheTransaction) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    storeRow(*database, std::int64_t{1});
    workspace().beginTrans();
    insertRow(*database, std::int64_t{2});
    database->queryDef("Del_tabela")->execute();
    workspace().rollback();
    EXPECT_EQ(file.column("SELECT Num FROM Tabela"), std::vector<std::string>{"1"});
}

TEST(DbEngine, PrintQueryOrdersNumbersNumericallyAndKeepsRepeats) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    for (std::int64_t n : {std::int64_t{10}, kMax32, std::int64_t{9}, std::int64_t{0},
                           std::int64_t{-1}, kMin32, std::int64_t{9}}) {
        storeRow(*database, n);
    }
    EXPECT_EQ(file.column(kPrintQuery),
              (std::vector<std::string>{"-2147483648", "-1", "0", "9", "9", "10", "2147483647"}));
}

TEST(DbEngine, ParameterValuesConvertToTheDeclaredType) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    auto query = database->queryDef("Ins_tabela");
    auto& pnum = query->parameter("PNUM");  // names match without regard to case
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
        EXPECT_EQ(errorCode([&] { pnum.setValue(c.value); }) == 0, c.converts)
            << (std::holds_alternative<std::string>(c.value)
                    ? std::get<std::string>(c.value)
                    : std::to_string(std::get<std::int64_t>(c.value)));
    }
    query->parameter("p1").setValue(std::int64_t{42});
    EXPECT_EQ(std::get<std::string>(*query->parameter("p1").value()), "42");
}

TEST(DbEngine, DeletingFromAnEmptyTableSucceeds) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    workspace().beginTrans();
    auto query = database->queryDef("Del_tabela");
    query->execute();
    workspace().commitTrans();
    query->close();
    EXPECT_TRUE(file.column("SELECT Num FROM Tabela").empty());
}

TEST(DbEngine, QueryAndParameterFailuresCarryTheirCodes) {
    TempDatabase file;
    file.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Del_tabela';"
        "DELETE FROM StoredQueries WHERE Name = 'Del_tabela';");
    auto database = open(file.pathUtf8());
    EXPECT_EQ(errorCode([&] { database->queryDef("Del_tabela"); }), DbError::kNoSuchQuery);

    auto insert = database->queryDef("Ins_tabela");
    EXPECT_EQ(errorCode([&] { insert->parameter("p5"); }), DbError::kNoSuchParameter);
    EXPECT_EQ(errorCode([&] { insert->execute(); }), DbError::kParameterNotSet);
    insert->close();
    EXPECT_EQ(errorCode([&] { insert->execute(); }), DbError::kQueryClosed);
}

TEST(DbEngine, OpeningFails) {
    TempDatabase file;
    const std::string notADatabase = file.folder().toStdString() + "/notes.mdb";
    {
        QFile text(QString::fromStdString(notADatabase));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(errorCode([&] { open(file.folder().toStdString() + "/missing.mdb"); }),
              SQLITE_CANTOPEN);
    EXPECT_EQ(errorCode([&] { open(notADatabase); }), SQLITE_NOTADB);
    EXPECT_EQ(
        errorCode([&] { workspace().openDatabase(file.pathUtf8(), false, false, ";pwd=secret"); }),
        DbError::kPasswordNotSupported);
}

TEST(DbEngine, OpeningAFileThatCannotBeWrittenFails) {
    TempDatabase file;
    ASSERT_TRUE(
        QFile::setPermissions(file.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto attempt = [&] { return errorCode([&] { open(file.pathUtf8()); }) != 0; };
    if (geteuid() != 0) {
        EXPECT_TRUE(attempt());
        return;
    }
    // Permissions do not bind the superuser: try as an ordinary user in a child process.
    QFile::setPermissions(file.folder(), QFile::permissions(file.folder()) | QFile::ExeOther);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(setuid(65534) == 0 && attempt() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(DbEngine, TheFileCanBeOpenTwiceAtOnce) {
    TempDatabase file;
    auto first = open(file.pathUtf8());
    auto second = workspace().openDatabase(file.pathUtf8(), false, true, ";pwd=");
    storeRow(*first, std::int64_t{3});
    EXPECT_EQ(errorCode([&] { second->queryDef("Ins_tabela"); }), 0);
    EXPECT_EQ(file.column(kPrintQuery), std::vector<std::string>{"3"});
}

TEST(DbEngine, AFileHeldExclusivelyByAnotherProgramDoesNotOpen) {
    TempDatabase file;
    OtherConnection other(file.pathUtf8());
    other.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    EXPECT_EQ(errorCode([&] { open(file.pathUtf8()); }) & 0xff, SQLITE_BUSY);
}

TEST(DbEngine, ATransactionOnAFileLockedByAnotherProgramFailsSoonAndChangesNothing) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    storeRow(*database, std::int64_t{1});
    OtherConnection other(file.pathUtf8());
    other.exec("BEGIN EXCLUSIVE;");

    QElapsedTimer waited;
    waited.start();
    // The transaction takes the write lock as it begins, so the wait and the failure come there.
    EXPECT_EQ(errorCode([] { workspace().beginTrans(); }) & 0xff, SQLITE_BUSY);
    // A bound against hanging, not a speed target: the engine gives up after a short wait.
    EXPECT_LT(waited.elapsed(), 30'000);

    other.exec("ROLLBACK;");
    EXPECT_EQ(file.column(kPrintQuery), std::vector<std::string>{"1"});
}

TEST(DbEngine, FaultHookMakesTheNamedOperationFail) {
    TempDatabase file;
    auto database = open(file.pathUtf8());
    DBEngine::instance().setFaultHook([](DbOperation operation) {
        if (operation == DbOperation::CommitTrans) {
            throw DbError(DbError::kInjectedFault, "commit refused");
        }
    });
    workspace().beginTrans();
    insertRow(*database, std::int64_t{5});
    EXPECT_EQ(errorCode([] { workspace().commitTrans(); }), DbError::kInjectedFault);
    DBEngine::instance().setFaultHook({});
    workspace().rollback();
    EXPECT_TRUE(file.column(kPrintQuery).empty());
}
