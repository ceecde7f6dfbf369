#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "db_engine.h"
#include "db_error.h"
#include "form1_fixture.h"
#include "module1.h"

namespace {

using Operations = std::vector<DbOperation>;

const char* const kSaveTitle = "Atualização de Cliente";
const char* const kClearTitle = "Exclusão de Cliente";
const char* const kOpening = "Falha na abertura de consulta.";
const char* const kParameters = "Falha na alimentação dos parâmetros.";
const char* const kRecording = "Falha na gravação dos dados.";
const char* const kDeleting = "Falha na exclusão dos dados.";

class SaveReg : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        form->Text7->setText(QStringLiteral("0007"));
    }
};

TEST_F(SaveReg, StoresTheRowOfTheHiddenBoxesInOneTransaction) {
    form->Text3->setText(QStringLiteral("CABEÇALHO"));
    form->Text4->setText(QStringLiteral("R$ 5,00"));
    form->Text5->setText(QStringLiteral("VALE GÁS"));
    form->Text6->setText(QString());
    failOn({});

    form->Save_reg();

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(database.column("SELECT Num || '|' || Texto1 || '|' || Texto2 || '|' || Texto3 || "
                              "'|' || Texto4 FROM Tabela"),
              std::vector<std::string>{"7|CABEÇALHO|R$ 5,00|VALE GÁS|"});
    EXPECT_EQ(operationsRun, (Operations{DbOperation::LookUpQuery, DbOperation::BeginTrans,
                                         DbOperation::SetParameter, DbOperation::SetParameter,
                                         DbOperation::SetParameter, DbOperation::SetParameter,
                                         DbOperation::SetParameter, DbOperation::Execute,
                                         DbOperation::CommitTrans, DbOperation::CloseQuery}));
}

TEST_F(SaveReg, StoresNothingWhileARangeBoxIsEmptyButSpacesAreNotEmpty) {
    struct Case {
        const char* first;
        const char* last;
        bool stores;
    };
    for (const Case c : {Case{"", "100", false}, Case{"1", "", false}, Case{" ", "100", true},
                         Case{"1", " ", true}}) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.last);
        const auto before = database.column("SELECT count(*) FROM Tabela").at(0);
        const auto queryBefore = Module1::CurrentQueryDef;
        operationsRun.clear();
        failOn({});
        form->Text1->setText(QString::fromUtf8(c.first));
        form->Text2->setText(QString::fromUtf8(c.last));

        form->Save_reg();

        const auto after = database.column("SELECT count(*) FROM Tabela").at(0);
        EXPECT_EQ(after != before, c.stores);
        EXPECT_EQ(operationsRun.empty(), !c.stores);
        if (!c.stores) {
            EXPECT_EQ(Module1::CurrentQueryDef, queryBefore);
        }
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SaveReg, RefusesANumberBoxThatHoldsNoNumber) {
    for (const char* text : {"abc", "", "2147483648", "1,5"}) {
        SCOPED_TRACE(text);
        services.messages.clear();
        operationsRun.clear();
        failOn({});
        form->Text7->setText(QString::fromUtf8(text));

        form->Save_reg();

        EXPECT_EQ(services.messages,
                  std::vector<RecordingServices::Message>{critical(kSaveTitle, kParameters)});
        EXPECT_TRUE(ran(DbOperation::Rollback));
    }
    EXPECT_TRUE(storedNumbers().empty());
}

struct Fault {
    DbOperation operation;
    const char* message;
    bool rolledBack;
    bool changeStands;  // the stored row, or the emptied table, stands
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << "operation " << static_cast<int>(f.operation);
}

class SaveRegFault : public SaveReg, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveRegFault, ReportsTheStepUndoesAnOpenTransactionAndLetsTheNextCallStartAfresh) {
    const Fault fault = GetParam();
    failOn({fault.operation});

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, fault.message)});
    EXPECT_EQ(ran(DbOperation::Rollback), fault.rolledBack);
    EXPECT_EQ(storedNumbers().size(), fault.changeStands ? 1U : 0U);

    DBEngine::instance().setFaultHook({});
    const auto failedQuery = Module1::CurrentQueryDef;
    form->Text7->setText(QStringLiteral("0008"));
    form->Save_reg();
    EXPECT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(storedNumbers().back(), "8");
    EXPECT_NE(Module1::CurrentQueryDef, failedQuery);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, SaveRegFault,
    ::testing::Values(Fault{DbOperation::LookUpQuery, kOpening, false, false},
                      Fault{DbOperation::BeginTrans, kOpening, false, false},
                      Fault{DbOperation::SetParameter, kParameters, true, false},
                      Fault{DbOperation::Execute, kRecording, true, false},
                      Fault{DbOperation::CommitTrans, kRecording, true, false},
                      // after the commit: the row stands
                      Fault{DbOperation::CloseQuery, kRecording, false, true}));

TEST_F(SaveReg, ReportsEveryCallOnAFileWithoutItsStoredQuery) {
    database.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Ins_tabela';"
        "DELETE FROM StoredQueries WHERE Name = 'Ins_tabela';");
    failOn({});

    form->Save_reg();
    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>(2, critical(kSaveTitle, kOpening)));
    EXPECT_FALSE(ran(DbOperation::BeginTrans));
    EXPECT_FALSE(ran(DbOperation::Rollback));
}

TEST_F(SaveReg, ReportsAStoredQueryThatLacksAParameter) {
    database.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Ins_tabela' AND Name = 'p4';"
        "UPDATE StoredQueries SET Sql = 'INSERT INTO Tabela (Num, Texto1, Texto2, Texto3) "
        "VALUES (:pnum, :p1, :p2, :p3)' WHERE Name = 'Ins_tabela';");
    failOn({});

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kParameters)});
    EXPECT_TRUE(ran(DbOperation::Rollback));
    EXPECT_TRUE(storedNumbers().empty());
}

TEST_F(SaveReg, ReportsARowThatTheTableRefuses) {
    // Num must be a whole number: the table's check refuses 7.5.
    database.exec(
        "UPDATE StoredQueries SET Sql = 'INSERT INTO Tabela (Num, Texto1, Texto2, Texto3, Texto4) "
        "VALUES (:pnum + 0.5, :p1, :p2, :p3, :p4)' WHERE Name = 'Ins_tabela';");
    failOn({});

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kRecording)});
    EXPECT_TRUE(ran(DbOperation::Rollback));
    EXPECT_TRUE(storedNumbers().empty());
}

TEST_F(SaveReg, GivesUpOnAFileThatAnotherProgramHoldsLocked) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database.pathUtf8().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    failOn({});

    // The transaction takes the write lock as it begins: the wait, and the failure, come there.
    form->Save_reg();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kOpening)});
    EXPECT_FALSE(ran(DbOperation::Rollback));
    EXPECT_TRUE(storedNumbers().empty());
    form->Save_reg();
    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"7"});
}

TEST_F(SaveReg, PassesAFailedUndoOnToItsCaller) {
    failOn({DbOperation::Execute, DbOperation::Rollback});

    EXPECT_THROW(form->Save_reg(), DbError);

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kRecording)});
}

// Clear_table runs at the start of "Gerar >", which lists the range whatever it reports.
class ClearTable : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        database.exec("INSERT INTO Tabela VALUES (5, 'a', 'b', 'c', 'd')");
        form->Text2->setText(QStringLiteral("3"));
    }
    void generate() {
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_EQ(listedNumbers(), (std::vector<QString>{"0001", "0002", "0003"}));
        EXPECT_TRUE(form->Command3->isEnabled());
        EXPECT_FALSE(form->Command1->isEnabled());
    }
};

TEST_F(ClearTable, EmptiesTheTableInOneTransactionSilently) {
    failOn({});
    generate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(storedNumbers().empty());
    EXPECT_EQ(operationsRun,
              (Operations{DbOperation::LookUpQuery, DbOperation::BeginTrans, DbOperation::Execute,
                          DbOperation::CommitTrans, DbOperation::CloseQuery}));
}

class ClearTableFault : public ClearTable, public ::testing::WithParamInterface<Fault> {};

TEST_P(ClearTableFault, ReportsTheStepAndTheListingGoesOn) {
    const Fault fault = GetParam();
    failOn({fault.operation});

    generate();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kClearTitle, fault.message)});
    EXPECT_EQ(ran(DbOperation::Rollback), fault.rolledBack);
    EXPECT_EQ(storedNumbers().empty(), fault.changeStands);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ClearTableFault,
                         ::testing::Values(Fault{DbOperation::LookUpQuery, kOpening, false, false},
                                           Fault{DbOperation::BeginTrans, kOpening, false, false},
                                           Fault{DbOperation::Execute, kDeleting, true, false},
                                           Fault{DbOperation::CommitTrans, kDeleting, true, false},
                                           Fault{DbOperation::CloseQuery, kDeleting, false, true}));

TEST_F(ClearTable, ReportsAFileWithoutItsStoredQueryAndTheListingGoesOn) {
    database.exec("DELETE FROM StoredQueries WHERE Name = 'Del_tabela'");

    generate();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kClearTitle, kOpening)});
    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"5"});
}

}  // namespace
