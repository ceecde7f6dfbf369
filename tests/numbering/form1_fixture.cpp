#include "form1_fixture.h"

#include <QTest>
#include <algorithm>

#include "database.h"
#include "db_engine.h"
#include "db_error.h"
#include "module1.h"
#include "report_list_view.h"
#include "workspace.h"

void Form1Fixture::SetUp() {
    Module1::DefaultWorkspace = &DBEngine::instance().workspace(0);
    Module1::VoucherDatabase =
        Module1::DefaultWorkspace->openDatabase(database.pathUtf8(), false, false, ";pwd=");
    form = std::make_unique<Form1>(services);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void Form1Fixture::TearDown() {
    DBEngine::instance().setFaultHook({});
    // A test whose undo was made to fail leaves the engine's transaction open: end it, so that
    // the next test starts clean. Without one open, the engine refuses, which is as well.
    try {
        Module1::DefaultWorkspace->rollback();
    } catch (const DbError&) {
    }
    form.reset();
    Module1::CurrentQueryDef.reset();
    Module1::VoucherDatabase.reset();
    Module1::DefaultWorkspace = nullptr;
}

void Form1Fixture::failOn(std::vector<DbOperation> failing) {
    DBEngine::instance().setFaultHook([this, failing](DbOperation operation) {
        operationsRun.push_back(operation);
        if (std::find(failing.begin(), failing.end(), operation) != failing.end()) {
            throw DbError(DbError::kInjectedFault, "injected fault");
        }
    });
}

bool Form1Fixture::ran(DbOperation operation) const {
    return std::find(operationsRun.begin(), operationsRun.end(), operation) != operationsRun.end();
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
