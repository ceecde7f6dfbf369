#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "database.h"
#include "db_engine.h"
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

// One row through Ins_tabela in a transaction of its own, as the main window stores it.
void storeRow(Database& database, std::int64_t number) {
    workspace().beginTrans();
    auto query = database.queryDef("Ins_tabela");
    query->parameter("pnum").setValue(number);
    query->parameter("p1").setValue(std::string("PREFEITURA DO MUNICÍPIO DE QUIRANDELO"));
    query->parameter("p2").setValue(std::string("R$ 2,00"));
    query->parameter("p3").setValue(std::string());
    query->parameter("p4").setValue(std::string());
    query->execute();
    workspace().commitTrans();
    query->close();
}

}  // namespace

TEST(VoucherDatabase, IsOneFileWithARollbackJournal) {
    TempDatabase file;
    EXPECT_EQ(file.column("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
}

TEST(VoucherDatabase, StoresTheRowAsGivenAndEmptiesTheTable) {
    TempDatabase file;
    auto database = workspace().openDatabase(file.pathUtf8(), false, false, ";pwd=");
    storeRow(*database, 7);
    EXPECT_EQ(file.column("SELECT Num || '|' || Texto1 || '|' || Texto2 || '|' || Texto3 || '|' || "
                          "Texto4 FROM Tabela"),
              std::vector<std::string>{"7|PREFEITURA DO MUNICÍPIO DE QUIRANDELO|R$ 2,00||"});

    // Twice: the second run empties an empty table.
    for (int run = 0; run < 2; ++run) {
        workspace().beginTrans();
        auto query = database->queryDef("Del_tabela");
        query->execute();
        workspace().commitTrans();
        query->close();
        EXPECT_TRUE(file.column(kPrintQuery).empty());
    }
}

TEST(VoucherDatabase, PrintQueryOrdersNumbersNumericallyAndKeepsRepeats) {
    TempDatabase file;
    auto database = workspace().openDatabase(file.pathUtf8(), false, false, ";pwd=");
    for (std::int64_t n : {std::int64_t{10}, kMax32, std::int64_t{9}, std::int64_t{0},
                           std::int64_t{-1}, kMin32, std::int64_t{9}}) {
        storeRow(*database, n);
    }
    EXPECT_EQ(file.column(kPrintQuery),
              (std::vector<std::string>{"-2147483648", "-1", "0", "9", "9", "10", "2147483647"}));
}
