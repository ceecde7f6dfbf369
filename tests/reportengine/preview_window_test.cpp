/*
 * Drives the preview window that a report's Show opens, through its real toolbar, labels and page
 * view, over voucher files of a few numbers. Each test shows a report and finds the one visible
 * preview among the top-level widgets. It then checks the window's title, state, size, labels,
 * zoom and action states. TearDown closes every preview still open so that no test sees another's
 * window. Parameterised cases cover previews with no page, either from an empty record source or
 * from a database that cannot be opened.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "page_view.h"
#include "preview_window.h"
#include "qstring_printer.h"
#include "render_probe.h"
#include "report.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

class Preview : public ::testing::Test {
protected:
    // Creates an instance as the print button does, shows it and drops the reference.
    std::weak_ptr<Report> show(const LayoutDefinition& layout, const QString& database) {
        const auto report = Report::create(layout);
        report->dataControl().DatabaseName = database;
        report->dataControl().RecordSource = kPrintQuery;
        report->Show();
        // The shared pointer dies on return, so the weak pointer stays alive only while something
        // else, such as the window, holds the instance.
        return report;
    }

    static PreviewWindow* openPreview() {
        PreviewWindow* found = nullptr;
        // Hidden previews are skipped, and a second visible one fails the test, though the last
        // one found is still returned.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<PreviewWindow*>(widget);
                window && window->isVisible()) {
                EXPECT_EQ(found, nullptr) << "more than one preview is open";
                found = window;
            }
        }
        return found;
    }

    static void close(PreviewWindow* window) {
        window->close();
        // Sending the posted DeferredDelete events carries out any pending deleteLater at once, so
        // a window deleted on close releases what it holds before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void click(PreviewWindow* window, const char* action) {
        // The action is looked up by object name, and the toolbar is asked for its button; an
        // action with no button fails the test and names the action.
        auto* button = qobject_cast<QToolButton*>(window->findChild<QToolBar*>()->widgetForAction(
            window->findChild<QAction*>(QString::fromLatin1(action))));
        ASSERT_NE(button, nullptr) << action;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static bool enabled(PreviewWindow* window, const char* action) {
        return window->findChild<QAction*>(QString::fromLatin1(action))->isEnabled();
    }

    void TearDown() override {
        // openPreview returns one window at a time, and a closed window is no longer visible, so
        // the loop ends when no preview is shown.
        while (PreviewWindow* window = openPreview()) {
            close(window);
        }
    }
};

TEST_F(Preview, ShowReturnsAtOnceAndTheWindowKeepsTheInstanceUntilItCloses) {
    const VoucherFile file({1, 2, 3});
    const std::weak_ptr<Report> instance = show(pagePerNumberLayout(), file.path());

    PreviewWindow* window = openPreview();
    ASSERT_NE(window, nullptr);
    // With no active modal widget, Show did not block in a dialog loop.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(instance.expired());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("pageCountLabel"))->text().trimmed(),
              QStringLiteral("de 3"));

    // The first page is painted in the view: its frame and number are there.
    const QImage view = window->pageView()->viewport()->grab().toImage();
    EXPECT_GT(inkIn(view, view.rect()), 100);

    close(window);
    // Closing the window released the last holder of the instance.
    EXPECT_TRUE(instance.expired());
}

TEST_F(Preview, NormalWindowTakesTheClientSizeAndIconOfItsSettings) {
    const VoucherFile file({1});
    LayoutDefinition layout = twoBandsPerPageLayout();  // normal, 15120 x 10950 twips
    layout.preview.icon = QStringLiteral(EMBLEM_PATH);
    show(layout, file.path());

    PreviewWindow* window = openPreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ActiveReport1"));
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    // The size follows the layout's 15120 x 10950 twips at 96 dpi: 15120 * 96 / 1440 = 1008 and
    // 10950 * 96 / 1440 = 730.
    EXPECT_EQ(window->size(), QSize(1008, 730));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(Preview, TurnsPagesWithTheButtonsAndThePageBox) {
    const VoucherFile file({1, 2, 3, 4});
    show(pagePerNumberLayout(), file.path());
    PreviewWindow* window = openPreview();
    ASSERT_NE(window, nullptr);
    auto* pageBox = window->findChild<QSpinBox*>(QStringLiteral("pageBox"));
    const auto shown = [&] {
        // Pairs the view's page, counted from 0, with the box's value, counted from 1, so each
        // check also proves that the two stay in step.
        return std::pair{window->pageView()->currentPage(), pageBox->value()};
    };

    EXPECT_EQ(shown(), std::pair(0, 1));
    EXPECT_FALSE(enabled(window, "previousPage"));
    click(window, "nextPage");
    EXPECT_EQ(shown(), std::pair(1, 2));
    click(window, "lastPage");
    EXPECT_EQ(shown(), std::pair(3, 4));
    EXPECT_FALSE(enabled(window, "nextPage"));
    click(window, "previousPage");
    EXPECT_EQ(shown(), std::pair(2, 3));
    click(window, "firstPage");
    EXPECT_EQ(shown(), std::pair(0, 1));
    // A value of 3 typed in the box turns the view to page index 2.
    pageBox->setValue(3);
    EXPECT_EQ(shown(), std::pair(2, 3));
}

TEST_F(Preview, ZoomsToFitAndBySteps) {
    const VoucherFile file({1});
    show(twoBandsPerPageLayout(), file.path());
    PreviewWindow* window = openPreview();
    ASSERT_NE(window, nullptr);
    PageView* view = window->pageView();

    click(window, "fitWidth");
    const double fitWidth = view->zoom();
    // Landscape A4 is 16838 twips wide: at that zoom it spans the view but for its margins.
    EXPECT_NEAR(16838 * fitWidth * 96 / 1440, view->viewport()->width() - 24, 1);
    click(window, "fitPage");
    EXPECT_LE(view->zoom(), fitWidth);
    view->setZoom(1);
    click(window, "zoomIn");
    // Starting from exactly 1, one step in gives 1.25 and two steps out give 0.75, so here each
    // step moves the zoom by 0.25.
    EXPECT_DOUBLE_EQ(view->zoom(), 1.25);
    click(window, "zoomOut");
    click(window, "zoomOut");
    EXPECT_DOUBLE_EQ(view->zoom(), 0.75);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("zoomLabel"))->text(),
              QStringLiteral("75%"));
}

// One case of a preview without pages: the numbers written to the voucher file, whether to point
// at a path beside the file that does not exist, and the expected start of the document's notice.
// PrintTo gives gtest the case's name for its failure output.
struct NoPages {
    const char* name;
    friend void PrintTo(const NoPages& c, std::ostream* out) { *out << c.name; }
    std::vector<long long> numbers;
    bool missingFile;
    QString notice;
};

class PreviewWithoutPages : public Preview, public ::testing::WithParamInterface<NoPages> {};

// An empty record source or a failing data control still opens the preview, which says why
// it has no page and offers nothing to print.
TEST_P(PreviewWithoutPages, SaysWhyInTheWindow) {
    const VoucherFile file(GetParam().numbers);
    const QString database =
        GetParam().missingFile ? file.path() + QStringLiteral(".nada") : file.path();
    show(pagePerNumberLayout(), database);

    PreviewWindow* window = openPreview();
    ASSERT_NE(window, nullptr);
    const QImage view = window->pageView()->viewport()->grab().toImage();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("pageCountLabel"))->text().trimmed(),
              QStringLiteral("de 0"));
    // With zero pages, printing, saving and moving forward all stay disabled.
    for (const char* action : {"print", "saveAsPdf", "nextPage", "lastPage"}) {
        EXPECT_FALSE(enabled(window, action)) << action;
    }
    // Only the start is compared, because the notice may go on with the failure's details.
    EXPECT_TRUE(window->pageView()->document().notice().startsWith(GetParam().notice))
        << window->pageView()->document().notice().toStdString();
    // The notice is written in light letters on the dark desk.
    int light = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            // A pixel counts as light when its grey exceeds 230 of 255; more than 20 such pixels
            // are taken as the notice's lettering.
            light += qGray(view.pixel(x, y)) > 230 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewWithoutPages,
    ::testing::Values(NoPages{"EmptySource", {}, false, "Não há registros para imprimir."},
                      NoPages{"MissingFile",
                              {1},
                              true,
                              "O relatório não pôde ser gerado.\nNão foi "
                              "possível abrir o banco de dados"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
