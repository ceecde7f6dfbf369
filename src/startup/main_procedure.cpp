#include "main_procedure.h"

#include <QApplication>
#include <iostream>

#include "current_exception.h"

#include "database.h"
#include "db_engine.h"
#include "form1.h"
#include "module1.h"
#include "previous_instance.h"
#include "workspace.h"

Module1::StartOutcome Module1::Main(WindowServices& services) {
    try {
        if (anotherInstanceIsRunning()) {
            // No window has been loaded yet; closing them all keeps that true if one ever is.
            QApplication::closeAllWindows();
            return StartOutcome::AnotherInstance;
        }
        DefaultWorkspace = &DBEngine::instance().workspace(0);
        VoucherDatabase =
            DefaultWorkspace->openDatabase(databasePath().toStdString(), false, false, ";pwd=");
        DBEngine::instance().idle(DBEngine::IdleAction::FreeLocks);
        auto* form = new Form1(services);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return StartOutcome::WindowShown;
    } catch (...) {
        // The operator is told by the absence of the window alone; the log says why.
        std::cerr << "cartelas: the start failed: " << currentExceptionText() << '\n';
        return StartOutcome::Failed;
    }
}
