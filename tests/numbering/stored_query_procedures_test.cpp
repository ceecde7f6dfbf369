#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "db_error.h"
#include "form1_fixture.h"
#include "module1.h"
#include "query_def.h"
#include "sqlite_file.h"

namespace {

const char* const kSaveTitle = "Atualização de Cliente";
const char* const kClearTitle = "Exclusão de Cliente";
const char* const kOpening = "Falha na abertura de consulta.";
const char* const kParameters = "Falha na alimentação dos parâmetros.";
const char* const kRecording = "Falha na gravação dos dados.";
const char* const kDeleting = "Falha na exclusão dos dados.";

using Step = Form1Fixture::Step;

struct Fault {
    Step step;
    const char* message;
};

void PrintTo(const Fault& f, std::ostream* os) {
    switch (f.step) {
        case Step::Begin:
            *os << "Begin";
            return;
        case Step::Execute:
            *os << "Execute";
            return;
        case Step::Commit:
            *os << "Commit";
            return;
    }
}

class SaveReg : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        form->Text7->setText(QStringLiteral("0007"));
    }
    void expectOneRowStoredAndTheQueryClosed() {
        EXPECT_EQ(storedNumbers().size(), 1U);
        EXPECT_FALSE(transactionOpen());
        ASSERT_NE(Module1::CurrentQueryDef, nullptr);
        EXPECT_THROW(Module1::CurrentQueryDef->execute(), DbError) << "left open";
    }
};

TEST_F(SaveReg, StoresTheRowOfTheHiddenBoxesInOneTransaction) {
    form->Text3->setText(QStringLiteral("CABEÇALHO"));
    form->Text4->setText(QStringLiteral("R$ 5,00"));
    form->Text5->setText(QStringLiteral("VALE GÁS"));
    form->Text6->setText(QString());

    form->Save_reg();

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(database.column("SELECT Num || '|' || Texto1 || '|' || Texto2 || '|' || Texto3 || "
                              "'|' || Texto4 FROM Tabela"),
              std::vector<std::string>{"7|CABEÇALHO|R$ 5,00|VALE GÁS|"});
    expectOneRowStoredAndTheQueryClosed();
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
        form->Text1->setText(QString::fromUtf8(c.first));
        form->Text2->setText(QString::fromUtf8(c.last));

        form->Save_reg();

        const auto after = database.column("SELECT count(*) FROM Tabela").at(0);
        EXPECT_EQ(after != before, c.stores);
        EXPECT_EQ(Module1::CurrentQueryDef != queryBefore, c.stores);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SaveReg, RefusesANumberBoxThatHoldsNoNumber) {
    for (const char* text : {"abc", "", "2147483648", "1,5"}) {
        SCOPED_TRACE(text);
        services.messages.clear();
        form->Text7->setText(QString::fromUtf8(text));

        form->Save_reg();

        EXPECT_EQ(services.messages,
                  std::vector<RecordingServices::Message>{critical(kSaveTitle, kParameters)});
        EXPECT_FALSE(transactionOpen());
    }
    EXPECT_TRUE(storedNumbers().empty());
}

class SaveRegFault : public SaveReg, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveRegFault, ReportsTheStepUndoesAnOpenTransactionAndLetsTheNextCallStartAfresh) {
    failAt(GetParam().step);

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, GetParam().message)});
    EXPECT_FALSE(transactionOpen());
    endFaults();
    EXPECT_TRUE(storedNumbers().empty());

    const auto failedQuery = Module1::CurrentQueryDef;
    form->Text7->setText(QStringLiteral("0008"));
    form->Save_reg();
    EXPECT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"8"});
    EXPECT_NE(Module1::CurrentQueryDef, failedQuery);
}

// A failure while closing the stored query after the commit cannot happen: closing hands the
// compiled statement back to the connection, which touches neither SQLite nor the file.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveRegFault,
                         ::testing::Values(Fault{Step::Begin, kOpening},
                                           Fault{Step::Execute, kRecording},
                                           Fault{Step::Commit, kRecording}));

TEST_F(SaveReg, ReportsEveryCallOnAFileWithoutItsStoredQuery) {
    database.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Ins_tabela';"
        "DELETE FROM StoredQueries WHERE Name = 'Ins_tabela';");

    form->Save_reg();
    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>(2, critical(kSaveTitle, kOpening)));
    EXPECT_FALSE(transactionOpen());
}

TEST_F(SaveReg, ReportsAStoredQueryThatLacksAParameter) {
    database.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Ins_tabela' AND Name = 'p4';"
        "UPDATE StoredQueries SET Sql = 'INSERT INTO Tabela (Num, Texto1, Texto2, Texto3) "
        "VALUES (:pnum, :p1, :p2, :p3)' WHERE Name = 'Ins_tabela';");

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kParameters)});
    EXPECT_FALSE(transactionOpen());
    EXPECT_TRUE(storedNumbers().empty());
}

TEST_F(SaveReg, ReportsARowThatTheTableRefuses) {
    // Num must be a whole number: the table's check refuses 7.5.
    database.exec(
        "UPDATE StoredQueries SET Sql = 'INSERT INTO Tabela (Num, Texto1, Texto2, Texto3, Texto4) "
        "VALUES (:pnum + 0.5, :p1, :p2, :p3, :p4)' WHERE Name = 'Ins_tabela';");

    form->Save_reg();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kSaveTitle, kRecording)});
    EXPECT_FALSE(transactionOpen());
    EXPECT_TRUE(storedNumbers().empty());
}

TEST_F(SaveReg, PassesAFailedUndoOnToItsCaller) {
    refuseInserts();
    refuseRollbacks();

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
    generate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(storedNumbers().empty());
    EXPECT_FALSE(transactionOpen());
    EXPECT_THROW(Module1::CurrentQueryDef->execute(), DbError) << "left open";
}

class ClearTableFault : public ClearTable, public ::testing::WithParamInterface<Fault> {};

TEST_P(ClearTableFault, ReportsTheStepAndTheListingGoesOn) {
    failAt(GetParam().step);

    generate();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kClearTitle, GetParam().message)});
    EXPECT_FALSE(transactionOpen());
    endFaults();
    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"5"});
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ClearTableFault,
                         ::testing::Values(Fault{Step::Begin, kOpening},
                                           Fault{Step::Execute, kDeleting},
                                           Fault{Step::Commit, kDeleting}));

TEST_F(ClearTable, ReportsAFileWithoutItsStoredQueryAndTheListingGoesOn) {
    database.exec("DELETE FROM StoredQueries WHERE Name = 'Del_tabela'");

    generate();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>{critical(kClearTitle, kOpening)});
    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"5"});
}

// Faults of the file beneath the stored queries: each procedure finds its stored query in the
// catalogue and fails as it runs it. With a rollback journal SQLite notices that the file it
// has open is no longer the one at its path, so no row goes anywhere unseen; a file that an
// earlier build left in write-ahead mode gets the rollback journal as it is opened.
enum class FileFault { TableDropped, FileDeleted, FileReplaced, WriteAheadFileDeleted };

void PrintTo(FileFault fault, std::ostream* os) {
    switch (fault) {
        case FileFault::TableDropped:
            *os << "TableDropped";
            return;
        case FileFault::FileDeleted:
            *os << "FileDeleted";
            return;
        case FileFault::FileReplaced:
            *os << "FileReplaced";
            return;
        case FileFault::WriteAheadFileDeleted:
            *os << "WriteAheadFileDeleted";
            return;
    }
}

class BrokenFile : public Form1Fixture, public ::testing::WithParamInterface<FileFault> {
protected:
    void SetUp() override {
        if (GetParam() == FileFault::WriteAheadFileDeleted) {
            database.exec("PRAGMA journal_mode = WAL");
        }
        Form1Fixture::SetUp();
    }
};

TEST_P(BrokenFile, MakesEachProcedureReportItsExecutionStep) {
    const QString moved = database.path() + ".moved";
    if (GetParam() == FileFault::TableDropped) {
        database.exec("DROP TABLE Tabela");
    } else {
        ASSERT_TRUE(QFile::rename(database.path(), moved));
        if (GetParam() == FileFault::FileReplaced) {
            ASSERT_TRUE(QFile::copy(moved, database.path()));
        }
    }
    form->Text7->setText(QStringLiteral("0001"));

    form->Save_reg();
    QTest::mouseClick(form->Command1, Qt::LeftButton);  // "Gerar >" empties the table first

    EXPECT_EQ(services.messages,
              (std::vector<RecordingServices::Message>{critical(kSaveTitle, kRecording),
                                                       critical(kClearTitle, kDeleting)}));
    EXPECT_FALSE(transactionOpen());
    if (GetParam() != FileFault::TableDropped) {
        EXPECT_EQ(firstColumn(moved.toStdString(), "SELECT count(*) FROM Tabela"),
                  std::vector<std::string>{"0"});
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenFile,
                         ::testing::Values(FileFault::TableDropped, FileFault::FileDeleted,
                                           FileFault::FileReplaced,
                                           FileFault::WriteAheadFileDeleted),
                         ::testing::PrintToStringParamName());

}  // namespace
