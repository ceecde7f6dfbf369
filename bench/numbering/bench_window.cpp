#include "bench_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "database.h"
#include "db_engine.h"
#include "module1.h"
#include "workspace.h"

void BenchServices::showHourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
void BenchServices::restorePointer() {
    QApplication::restoreOverrideCursor();
}

BenchDatabase::BenchDatabase() : dir_(QCoreApplication::applicationDirPath() + "/db-XXXXXX") {
    if (!QFile::copy(QStringLiteral(PRISTINE_DATABASE_FILE), QString::fromStdString(path()))) {
        throw std::runtime_error("cannot copy " PRISTINE_DATABASE_FILE);
    }
    QFile::setPermissions(QString::fromStdString(path()), QFile::ReadOwner | QFile::WriteOwner);
}

BenchDatabase::~BenchDatabase() {
    Module1::CurrentQueryDef.reset();
    Module1::VoucherDatabase.reset();
}

std::string BenchDatabase::path() const {
    return dir_.filePath("Rifa.mdb").toStdString();
}

void BenchDatabase::open() {
    Module1::DefaultWorkspace = &DBEngine::instance().workspace(0);
    Module1::VoucherDatabase =
        Module1::DefaultWorkspace->openDatabase(path(), false, false, ";pwd=");
}

BenchWindow::BenchWindow() : form(std::make_unique<Form1>(services)) {
    database.open();
    form->show();
    QCoreApplication::processEvents();
}

void BenchWindow::generate(int first, int last) {
    form->Text1->setText(QString::number(first));
    form->Text2->setText(QString::number(last));
    form->Command1->click();
    QCoreApplication::processEvents();
}
