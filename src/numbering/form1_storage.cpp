// The window's two procedures that change the voucher database, each through a stored query
// run in a transaction of its own.

#include <QLineEdit>
#include <functional>

#include "database.h"
#include "form1.h"
#include "module1.h"
#include "query_def.h"
#include "voucher_number_text.h"
#include "window_services.h"
#include "workspace.h"

namespace {

const QString kOpeningStep = QStringLiteral("Falha na abertura de consulta.");
const QString kParametersStep = QStringLiteral("Falha na alimentação dos parâmetros.");

struct StoredQueryRun {
    const char* queryName;
    QString failureTitle;
    QString executionStep;  // held while the query runs, commits and closes
    std::function<void(QueryDef&)> setParameters;
};

// Looks the query up, begins a transaction, sets the parameters, executes, commits and closes.
// A failed step shows the text held for it and undoes the transaction if it is still open;
// then the caller goes on. Only a failed undo leaves this function, as the engine's failure.
void runStoredQuery(QWidget* window, WindowServices& services, const StoredQueryRun& run) {
    QString step = kOpeningStep;
    bool transactionOpen = false;
    try {
        Module1::CurrentQueryDef = Module1::VoucherDatabase->queryDef(run.queryName);
        Module1::DefaultWorkspace->beginTrans();
        transactionOpen = true;
        if (run.setParameters) {
            step = kParametersStep;
            run.setParameters(*Module1::CurrentQueryDef);
        }
        step = run.executionStep;
        Module1::CurrentQueryDef->execute();
        Module1::DefaultWorkspace->commitTrans(0);
        transactionOpen = false;
        Module1::CurrentQueryDef->close();
    } catch (...) {
        services.showMessage(window, QMessageBox::Critical, run.failureTitle, step);
        if (transactionOpen) {
            Module1::DefaultWorkspace->rollback();
        }
    }
}

}  // namespace

void Form1::Save_reg() {
    // Only an empty text stops it: a range box holding spaces is not empty.
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        return;
    }
    runStoredQuery(this, services_,
                   {"Ins_tabela", QStringLiteral("Atualização de Cliente"),
                    QStringLiteral("Falha na gravação dos dados."), [this](QueryDef& query) {
                        // value() fails, and with it this step, when Text7 holds no number.
                        query.parameter("pnum").setValue(
                            std::int64_t{voucherNumberFromText(Text7->text()).value()});
                        query.parameter("p1").setValue(Text3->text().toStdString());
                        query.parameter("p2").setValue(Text4->text().toStdString());
                        query.parameter("p3").setValue(Text5->text().toStdString());
                        query.parameter("p4").setValue(Text6->text().toStdString());
                    }});
}

void Form1::Clear_table() {
    runStoredQuery(this, services_,
                   {"Del_tabela",
                    QStringLiteral("Exclusão de Cliente"),
                    QStringLiteral("Falha na exclusão dos dados."),
                    {}});
}
