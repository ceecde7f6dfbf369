#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <functional>
#include <memory>

#include "page_view.h"
#include "pdf_tools.h"
#include "preview_window.h"
#include "private_print_queue.h"
#include "qstring_printer.h"
#include "render_probe.h"
#include "report.h"
#include "report_printing.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

constexpr double kDotsPerInch = 36;

// The rectangle that holds every pixel with some ink, however faint, of an image.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 224) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QImage renderPdfPage(const QString& pdf, int page, const QString& imageBase) {
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-f"),
                QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, imageBase});
    return QImage(imageBase + QStringLiteral(".png"));
}

struct Form {
    const char* name;
    friend void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }
    LayoutDefinition (*layout)();
    // How far the queue turns a landscape page to lay it on the portrait sheet.
    int turnedDegrees;
};

// One scheduler for the whole program, read by the CUPS library when the process first talks
// to a scheduler, which nothing does before the tests start. Its queue's defaults are US
// Letter and landscape, the ones that cut the vouchers.
class PrintQueueEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        queue_ = std::make_unique<PrivatePrintQueue>(QStringList{
            QStringLiteral("PageSize=Letter"), QStringLiteral("PageSize-default=Letter"),
            QStringLiteral("orientation-requested-default=4")});
        qputenv("CUPS_SERVER", queue_->server().toLocal8Bit());
    }
    void TearDown() override { queue_.reset(); }

    static std::unique_ptr<PrivatePrintQueue> queue_;
};

std::unique_ptr<PrivatePrintQueue> PrintQueueEnvironment::queue_;
[[maybe_unused]] const auto* const kPrintQueue =
    ::testing::AddGlobalTestEnvironment(new PrintQueueEnvironment);

template <class Base>
class OnThePrivateQueue : public Base {
protected:
    void SetUp() override {
        if (!queue().unavailable().isEmpty()) {
            GTEST_SKIP() << "no private CUPS queue: " << queue().unavailable().toStdString();
        }
    }
    static PrivatePrintQueue& queue() { return *PrintQueueEnvironment::queue_; }
};

class PrintingOnAQueue : public OnThePrivateQueue<::testing::TestWithParam<Form>> {};

// The printed file holds an A4 sheet with the ink where the preview has it: nothing cut,
// moved, turned or scaled by the queue's own defaults or by what the dialog left.
TEST_P(PrintingOnAQueue, PrintsTheFormOnA4AsThePreviewShowsIt) {
    const VoucherFile file({7});
    const ReportDocument document(
        GetParam().layout(), DataControl{.DatabaseName = file.path(), .RecordSource = kPrintQuery});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue().name());
    ASSERT_EQ(printer.printerName(), queue().name());
    // What a print dialog takes from the queue's defaults.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);

    ASSERT_TRUE(printReport(document, printer, {0}, [](int, int) { return true; }));
    const QStringList printed = queue().waitForPrintedFiles();
    ASSERT_EQ(printed.size(), 1) << queue().logTail().toStdString();

    EXPECT_EQ(pdfInfo(printed[0], QStringLiteral("Page size")),
              QStringLiteral("595 x 842 pts (A4)"));
    const QTemporaryDir dir;
    const QImage sheet = renderPdfPage(printed[0], 1, dir.filePath(QStringLiteral("printed")))
                             .transformed(QTransform().rotate(GetParam().turnedDegrees));
    const SheetSize size = sheetSize(document.pageSettings());
    const QImage preview = renderPage(
        document.page(0), kDotsPerInch,
        {qRound(size.width.toDevice(kDotsPerInch)), qRound(size.height.toDevice(kDotsPerInch))});
    ASSERT_EQ(sheet.size(), preview.size());
    const QRect printedInk = inkBox(sheet);
    const QRect previewInk = inkBox(preview);
    for (const auto& [edge, printedAt, previewAt] :
         {std::tuple{"left", printedInk.left(), previewInk.left()},
          std::tuple{"top", printedInk.top(), previewInk.top()},
          std::tuple{"right", printedInk.right(), previewInk.right()},
          std::tuple{"bottom", printedInk.bottom(), previewInk.bottom()}}) {
        EXPECT_NEAR(printedAt, previewAt, 1) << edge;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PrintingOnAQueue,
                         ::testing::Values(Form{"Portrait", pagePerNumberLayout, 0},
                                           Form{"Landscape", twoBandsPerPageLayout, 90}),
                         [](const auto& test) { return std::string(test.param.name); });

class PrintJobs : public OnThePrivateQueue<::testing::Test> {};

// A job reaches the queue only whole and taken, and its spool file goes with it: whether the job
// printed, was refused or was cancelled, it leaves nothing in the temporary folder.
TEST_F(PrintJobs, OnlyAWholeJobReachesTheQueueAndNoSpoolFileOutlivesIt) {
    struct Case {
        const char* name;
        // The CUPS tools that put the queue in a state and take it out again.
        const char* enter;
        const char* leave;
        int cancelAfterPages;  // 0: never
        bool printed;
    };
    const Case cases[] = {
        {"printed", nullptr, nullptr, 0, true},
        {"refused", "cupsreject", "cupsaccept", 0, false},
        {"cancelled after its first page", nullptr, nullptr, 1, false},
    };
    const VoucherFile file({1, 2, 3});
    const ReportDocument document(pagePerNumberLayout(), DataControl{.DatabaseName = file.path(),
                                                                     .RecordSource = kPrintQuery});
    const QTemporaryDir temporary;
    const QByteArray systemTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    const auto backToTheSystemTemporary = qScopeGuard([&] {
        if (systemTemporary.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", systemTemporary);
        }
    });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.enter) {
            ASSERT_TRUE(queue().control(QString::fromLatin1(c.enter)));
        }
        const int lastJob = queue().lastJobId();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue().name());
        const bool printed = printReport(document, printer, {0, 1, 2}, [&](int done, int) {
            return c.cancelAfterPages == 0 || done < c.cancelAfterPages;
        });
        if (c.leave) {
            ASSERT_TRUE(queue().control(QString::fromLatin1(c.leave)));
        }

        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(queue().lastJobId() != lastJob, c.printed) << "a job reached the queue";
        EXPECT_EQ(queue().waitForPrintedFiles().size(), c.printed ? 1 : 0);
        EXPECT_EQ(QDir(temporary.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// Runs an action that opens modal dialogs and answers each as it opens with the next answer;
// a progress dialog is left alone.
void answeringDialogs(const std::function<void()>& action,
                      std::vector<std::function<void(QDialog*)>> answers) {
    QTimer watch;
    QPointer<QDialog> answered;
    std::size_t next = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == answered || qobject_cast<QProgressDialog*>(dialog) ||
            next == answers.size()) {
            return;
        }
        answered = dialog;
        // Outside the timer's own call, so that a dialog the answer opens is seen too.
        QTimer::singleShot(0, dialog, [dialog, answer = answers[next++]] { answer(dialog); });
    });
    watch.start(20);
    action();
}

// Closes a message box and keeps its text.
std::function<void(QDialog*)> readMessage(QString& text) {
    return [&text](QDialog* box) {
        text = qobject_cast<QMessageBox*>(box)->text();
        box->reject();
    };
}

// The preview of a few vouchers, one page each, printed through its own print dialog.
class PrintingFromThePreview : public OnThePrivateQueue<::testing::Test> {
protected:
    void SetUp() override {
        OnThePrivateQueue::SetUp();
        const auto report = Report::create(pagePerNumberLayout());
        report->dataControl().DatabaseName = file_.path();
        report->dataControl().RecordSource = kPrintQuery;
        report->Show();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<PreviewWindow*>(widget);
                window && window->isVisible()) {
                window_ = window;
            }
        }
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        if (window_) {
            window_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Prints from the preview, answering its print dialog with `choose` and then Print; returns
    // the text of the message the preview shows after the job, if any.
    QString print(const std::function<void(QPrintDialog*)>& choose) {
        QString message;
        answeringDialogs([&] { window_->findChild<QAction*>(QStringLiteral("print"))->trigger(); },
                         {[&](QDialog* dialog) {
                              auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
                              printDialog->findChild<QComboBox*>(QStringLiteral("printers"))
                                  ->setCurrentText(queue().name());
                              choose(printDialog);
                              printDialog->accept();
                          },
                          readMessage(message)});
        return message;
    }

    // Waits for the queue's next printed file and renders each of its sheets.
    QList<QImage> printedSheets() {
        const QStringList printed = queue().waitForPrintedFiles();
        EXPECT_EQ(printed.size(), 1) << queue().logTail().toStdString();
        if (printed.size() != 1) {
            return {};
        }
        QList<QImage> sheets;
        const int count = pdfInfo(printed[0], QStringLiteral("Pages")).toInt();
        for (int page = 1; page <= count; ++page) {
            sheets << renderPdfPage(printed[0], page, sheetsDir_.filePath(QString::number(++run_)));
        }
        return sheets;
    }

    // The number of the page each printed sheet shows, "-" for a blank one, "?" for one like
    // none of them.
    static QString shownPages(const QList<QImage>& printed, const QList<QImage>& pages) {
        QString shown;
        for (const QImage& sheet : printed) {
            const qsizetype page = pages.indexOf(sheet);
            shown += page >= 0                 ? QString::number(page + 1)
                     : inkBox(sheet).isEmpty() ? QStringLiteral("-")
                                               : QStringLiteral("?");
        }
        return shown;
    }

    static void showOptions(QPrintDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) {
                button->click();
            }
        }
    }

    const VoucherFile file_{{1, 2, 3, 4}};
    PreviewWindow* window_ = nullptr;
    const QTemporaryDir sheetsDir_;
    int run_ = 0;
};

struct QueueState {
    const char* name;
    friend void PrintTo(const QueueState& state, std::ostream* out) { *out << state.name; }
    // The CUPS tools that put the queue in the state and take it out again; none for a queue
    // that prints.
    const char* enter;
    const char* leave;
    QString message;
    int printedFiles;
};

class PrintingOnAQueueInAState : public PrintingFromThePreview,
                                 public ::testing::WithParamInterface<QueueState> {};

// A job the print system does not take is a failure the preview shows; a job a paused queue
// holds prints when the queue resumes.
TEST_P(PrintingOnAQueueInAState, ShowsAFailureOnlyWhenTheQueueDoesNotTakeTheJob) {
    const QueueState& state = GetParam();
    if (state.enter) {
        ASSERT_TRUE(queue().control(QString::fromLatin1(state.enter)));
    }
    const QString message = print([](QPrintDialog*) {});
    if (state.leave) {
        ASSERT_TRUE(queue().control(QString::fromLatin1(state.leave)));
    }

    EXPECT_EQ(message, state.message);
    EXPECT_EQ(queue().waitForPrintedFiles().size(), state.printedFiles)
        << queue().logTail().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    States, PrintingOnAQueueInAState,
    ::testing::Values(QueueState{"Accepting", nullptr, nullptr, {}, 1},
                      QueueState{"RefusingJobs", "cupsreject", "cupsaccept",
                                 QStringLiteral("Não foi possível imprimir."), 0},
                      QueueState{"Paused", "cupsdisable", "cupsenable", {}, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// The entries of the dialog's "Page set" box, in its order.
enum class PageSet { All, Odd, Even };

struct DialogChoice {
    const char* name;
    friend void PrintTo(const DialogChoice& choice, std::ostream* out) { *out << choice.name; }
    int from;
    int to;
    int copies = 1;
    bool collate = true;
    bool reverse = false;
    PageSet pageSet = PageSet::All;
    bool twoSided = false;
    // The printed sides, as the numbers of the pages they show, "-" for a blank one; null
    // where the copies are the queue's device's to make, which CUPS-PDF does not do.
    const char* sheets;
    // The job's options as the scheduler holds them; null for one it lacks.
    const char* copiesOption = nullptr;
    const char* collateOption = nullptr;
    const char* orderOption = nullptr;
    const char* sidesOption = "one-sided";
};

class PrintChoices : public PrintingFromThePreview,
                     public ::testing::WithParamInterface<DialogChoice> {};

// The pages, page set, copies, order and sides chosen in the print dialog reach the printout.
// The job holds the pages of the range and the page set once each, first to last, and leaves
// the order, copies and sides to the queue, which prints them as it would for the same choices
// over the whole document: the same pages, each sheet holding the same two sides.
TEST_P(PrintChoices, PrintTheChosenPagesAsTheQueueWould) {
    const DialogChoice& choice = GetParam();
    // The sheets of every page, to tell which page each printed sheet shows.
    ASSERT_EQ(print([](QPrintDialog*) {}), QString());
    const QList<QImage> pages = printedSheets();
    ASSERT_EQ(pages.size(), 4);

    ASSERT_EQ(
        print([&](QPrintDialog* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(choice.from);
            dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(choice.to);
            dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(choice.copies);
            dialog->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(choice.collate);
            dialog->findChild<QCheckBox*>(QStringLiteral("reverse"))->setChecked(choice.reverse);
            dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"))
                ->setCurrentIndex(static_cast<int>(choice.pageSet));
            auto* sides = dialog->findChild<QRadioButton*>(
                choice.twoSided ? QStringLiteral("duplexLong") : QStringLiteral("noDuplex"));
            ASSERT_TRUE(sides->isEnabled());
            sides->setChecked(true);
        }),
        QString());

    const QList<QImage> printed = printedSheets();
    if (choice.sheets) {
        EXPECT_EQ(shownPages(printed, pages), QString::fromLatin1(choice.sheets));
    }
    const int job = queue().lastJobId();
    const auto option = [](const char* value) {
        return value ? QString::fromLatin1(value) : QString();
    };
    EXPECT_EQ(queue().jobAttribute(job, "copies"), option(choice.copiesOption));
    EXPECT_EQ(queue().jobAttribute(job, "Collate"), option(choice.collateOption));
    EXPECT_EQ(queue().jobAttribute(job, "outputorder"), option(choice.orderOption));
    EXPECT_EQ(queue().jobAttribute(job, "sides"), option(choice.sidesOption));
    EXPECT_EQ(queue().jobAttribute(job, "page-set"), QString()) << "a page set applied twice";
}

// Odd and even pages are those of the document, whatever page the range begins on. In reverse
// two-sided printing the queue adds a blank side where the last sheet has no back, so that each
// sheet keeps its two pages.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintChoices,
    ::testing::Values(
        DialogChoice{.name = "CollatedCopies",
                     .from = 2,
                     .to = 3,
                     .copies = 2,
                     .sheets = "2323",
                     .copiesOption = "2",
                     .collateOption = "true"},
        DialogChoice{.name = "UncollatedCopies",
                     .from = 2,
                     .to = 3,
                     .copies = 2,
                     .collate = false,
                     .sheets = nullptr,
                     .copiesOption = "2"},
        DialogChoice{.name = "OnePage", .from = 3, .to = 3, .sheets = "3"},
        DialogChoice{.name = "ReverseOrder",
                     .from = 1,
                     .to = 3,
                     .copies = 2,
                     .reverse = true,
                     .sheets = "321321",
                     .copiesOption = "2",
                     .collateOption = "true",
                     .orderOption = "reverse"},
        DialogChoice{
            .name = "OddPages", .from = 1, .to = 3, .pageSet = PageSet::Odd, .sheets = "13"},
        DialogChoice{.name = "OddPagesReversed",
                     .from = 1,
                     .to = 4,
                     .reverse = true,
                     .pageSet = PageSet::Odd,
                     .sheets = "31",
                     .orderOption = "reverse"},
        DialogChoice{.name = "EvenPagesReversed",
                     .from = 1,
                     .to = 4,
                     .reverse = true,
                     .pageSet = PageSet::Even,
                     .sheets = "42",
                     .orderOption = "reverse"},
        DialogChoice{.name = "OddPagesOfARangeFromAnEvenPage",
                     .from = 2,
                     .to = 4,
                     .pageSet = PageSet::Odd,
                     .sheets = "3"},
        DialogChoice{.name = "EvenPagesOfARangeFromAnEvenPageReversed",
                     .from = 2,
                     .to = 4,
                     .reverse = true,
                     .pageSet = PageSet::Even,
                     .sheets = "42",
                     .orderOption = "reverse"},
        DialogChoice{.name = "TwoSided",
                     .from = 1,
                     .to = 3,
                     .twoSided = true,
                     .sheets = "123",
                     .sidesOption = "two-sided-long-edge"},
        DialogChoice{.name = "TwoSidedReversed",
                     .from = 1,
                     .to = 3,
                     .reverse = true,
                     .twoSided = true,
                     .sheets = "-321",
                     .orderOption = "reverse",
                     .sidesOption = "two-sided-long-edge"},
        DialogChoice{.name = "TwoSidedOddPagesReversedInCopies",
                     .from = 1,
                     .to = 4,
                     .copies = 2,
                     .reverse = true,
                     .pageSet = PageSet::Odd,
                     .twoSided = true,
                     .sheets = "3131",
                     .copiesOption = "2",
                     .collateOption = "true",
                     .orderOption = "reverse",
                     .sidesOption = "two-sided-long-edge"}),
    [](const auto& test) { return std::string(test.param.name); });

// "Current page" prints the page the preview shows.
TEST_F(PrintingFromThePreview, CurrentPagePrintsThePageThePreviewShows) {
    ASSERT_EQ(print([](QPrintDialog*) {}), QString());
    const QList<QImage> pages = printedSheets();
    ASSERT_EQ(pages.size(), 4);
    for (int turn = 0; turn < 2; ++turn) {
        window_->findChild<QAction*>(QStringLiteral("nextPage"))->trigger();
    }

    ASSERT_EQ(
        print([](QPrintDialog* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("printCurrentPage"))->setChecked(true);
        }),
        QString());

    EXPECT_EQ(shownPages(printedSheets(), pages), QStringLiteral("3"));
}

// Qt 6.4's dialog refuses whatever its "Pages" box holds, so the box is not offered.
TEST_F(PrintingFromThePreview, OffersNoPagesBoxThatRefusesEveryEntry) {
    bool offered = true;
    answeringDialogs(
        [&] { window_->findChild<QAction*>(QStringLiteral("print"))->trigger(); },
        {[&](QDialog* dialog) {
            auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
            printDialog->findChild<QComboBox*>(QStringLiteral("printers"))
                ->setCurrentText(queue().name());
            showOptions(printDialog);
            offered = printDialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))
                          ->isVisibleTo(printDialog);
            dialog->reject();
        }});
    EXPECT_FALSE(offered);
}

}  // namespace
