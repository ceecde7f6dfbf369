#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "database.h"
#include "db_engine.h"
#include "form1.h"
#include "layout_run.h"
#include "module1.h"
#include "page_view.h"
#include "preview_window.h"
#include "recording_services.h"
#include "workspace.h"

namespace {

// The print button reads the database beside the program, so this test gives its own program
// (the test executable) a fresh copy of the voucher database for the time it runs.
class DatabaseBesideProgram {
public:
    DatabaseBesideProgram() {
        QFile::remove(Module1::databasePath());
        EXPECT_TRUE(
            QFile::copy(QStringLiteral(VOUCHER_DATABASE_TEMPLATE), Module1::databasePath()));
        QFile::setPermissions(Module1::databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        Module1::DefaultWorkspace = &DBEngine::instance().workspace(0);
        Module1::VoucherDatabase = Module1::DefaultWorkspace->openDatabase(
            Module1::databasePath().toStdString(), false, false, ";pwd=");
    }
    ~DatabaseBesideProgram() {
        Module1::CurrentQueryDef.reset();
        Module1::VoucherDatabase.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(Module1::databasePath() + QLatin1String(suffix));
        }
    }
    DatabaseBesideProgram(const DatabaseBesideProgram&) = delete;
    DatabaseBesideProgram& operator=(const DatabaseBesideProgram&) = delete;
};

PreviewWindow* openPreview() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<PreviewWindow*>(window); preview && preview->isVisible()) {
            return preview;
        }
    }
    return nullptr;
}

void closePreview(PreviewWindow* preview) {
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPreview(), nullptr);
}

}  // namespace

// The whole road of one batch, then each voucher form over the stored numbers.
TEST(PrintButton, OpensTheChosenFormOverTheStoredVouchersAndClosesTheMainWindow) {
    DatabaseBesideProgram database;
    RecordingServices services;
    {
        Form1 form(services);
        form.show();
        form.Text2->setText(QStringLiteral("3"));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        ASSERT_TRUE(form.Command2->isEnabled());
        QTest::mouseClick(form.Command2, Qt::LeftButton);

        EXPECT_FALSE(form.isVisible()) << "the main window stays open";
        PreviewWindow* preview = openPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), "Print");
        EXPECT_EQ(preview->pageView()->document().pageCount(), 3);
        closePreview(preview);
    }

    // A caption that only one of the forms prints tells which form the preview shows.
    const QString administrationOnly = QStringLiteral("Frota:");
    const QString warehouseOnly = QStringLiteral("Proprietário:");
    const QString gasAndWaterOnly = QStringLiteral("Quant.");
    struct Case {
        QRadioButton* Form1::*option;
        const char* caption;
        bool maximised;
        int pages;  // for the three stored numbers
        QString printed;
    };
    const Case cases[] = {
        {&Form1::Option2, "Print", true, 3, administrationOnly},
        {&Form1::Option1, "Print", true, 3, warehouseOnly},
        {&Form1::Option3, "ActiveReport1", false, 2, gasAndWaterOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Form1 form(services);
        form.show();
        form.Command2->setEnabled(true);
        QTest::mouseClick(form.*c.option, Qt::LeftButton);
        QTest::mouseClick(form.Command2, Qt::LeftButton);

        PreviewWindow* preview = openPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), c.caption);
        EXPECT_EQ(preview->windowState().testFlag(Qt::WindowMaximized), c.maximised);
        EXPECT_EQ(preview->pageView()->document().pageCount(), c.pages);
        const std::vector<QString> lines = linesOn(preview->pageView()->document().page(0));
        for (const QString& onlyOne : {administrationOnly, warehouseOnly, gasAndWaterOnly}) {
            const bool printed = std::find(lines.begin(), lines.end(), onlyOne) != lines.end();
            EXPECT_EQ(printed, onlyOne == c.printed) << onlyOne.toStdString();
        }
        EXPECT_FALSE(form.isVisible());
        closePreview(preview);
    }
    EXPECT_TRUE(services.messages.empty());
}
