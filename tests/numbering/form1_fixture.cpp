#include "form1_fixture.h"

#include <sqlite3.h>

#include <QTest>
#include <utility>

#include "database.h"
#include "db_engine.h"
#include "db_error.h"
#include "module1.h"
#include "report_list_view.h"
#include "sqlite_probe.h"
#include "workspace.h"

void Form1Fixture::SetUp() {
    sqlite_probe::install();
    Module1::DefaultWorkspace = &DBEngine::instance().workspace(0);
    Module1::VoucherDatabase =
        Module1::DefaultWorkspace->openDatabase(database.pathUtf8(), false, false, ";pwd=");
    engineConnection_ = sqlite_probe::lastOpened();
    form = std::make_unique<Form1>(services);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void Form1Fixture::TearDown() {
    // A test whose undo was made to fail leaves the engine's transaction open, and with it the
    // write lock: end it first, so that the faults can be undone and the next test starts
    // clean. Without one open, the engine refuses, which is as well.
    sqlite_probe::refuseRollbacks(false);
    try {
        Module1::DefaultWorkspace->rollback();
    } catch (const DbError&) {
    }
    endFaults();
    form.reset();
    Module1::CurrentQueryDef.reset();
    Module1::VoucherDatabase.reset();
    Module1::DefaultWorkspace = nullptr;
}

void Form1Fixture::holdWriteLock() {
    ASSERT_EQ(otherProgram_, nullptr);
    ASSERT_EQ(sqlite3_open(database.pathUtf8().c_str(), &otherProgram_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otherProgram_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

void Form1Fixture::holdReadLock() {
    ASSERT_EQ(otherProgram_, nullptr);
    ASSERT_EQ(sqlite3_open(database.pathUtf8().c_str(), &otherProgram_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otherProgram_, "BEGIN; SELECT count(*) FROM Tabela;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
}

void Form1Fixture::refuseInserts(const std::string& condition) {
    triggersMade_ = true;
    database.exec("CREATE TRIGGER RefuseInsert BEFORE INSERT ON Tabela WHEN " + condition +
                  " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void Form1Fixture::refuseDeletes() {
    triggersMade_ = true;
    database.exec(
        "CREATE TRIGGER RefuseDelete BEFORE DELETE ON Tabela "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void Form1Fixture::refuseRollbacks() {
    sqlite_probe::refuseRollbacks(true);
}

void Form1Fixture::failAt(Step step) {
    switch (step) {
        case Step::Begin:
            return holdWriteLock();
        case Step::Execute:
            refuseInserts();
            return refuseDeletes();
        case Step::Commit:
            return holdReadLock();
    }
}

void Form1Fixture::endFaults() {
    sqlite_probe::refuseRollbacks(false);
    if (otherProgram_ != nullptr) {
        sqlite3_exec(otherProgram_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(otherProgram_);
        otherProgram_ = nullptr;
    }
    if (std::exchange(triggersMade_, false)) {
        database.exec("DROP TRIGGER IF EXISTS RefuseInsert; DROP TRIGGER IF EXISTS RefuseDelete;");
    }
}

bool Form1Fixture::transactionOpen() const {
    return sqlite3_get_autocommit(engineConnection_) == 0;
}

std::vector<std::string> Form1Fixture::storedNumbers() const {
    return database.column("SELECT Num FROM Tabela ORDER BY rowid");
}

std::vector<QString> Form1Fixture::listedNumbers() const {
    std::vector<QString> numbers;
    const VoucherListModel& rows = form->List1->items();
    for (int i = 0; i < rows.count(); ++i) {
        numbers.push_back(rows.row(i).text);
    }
    return numbers;
}

RecordingServices::Message Form1Fixture::critical(const char* title, const char* text) {
    return {QMessageBox::Critical, QString::fromUtf8(title), QString::fromUtf8(text)};
}
