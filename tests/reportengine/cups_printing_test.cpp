#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTransform>
#include <memory>

#include "pdf_tools.h"
#include "private_print_queue.h"
#include "qstring_printer.h"
#include "render_probe.h"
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

QImage renderPdfPage(const QString& pdf, const QString& imageBase) {
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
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

// A queue whose defaults are US Letter and landscape, the ones that cut the vouchers.
class PrintingOnAQueue : public ::testing::TestWithParam<Form> {
protected:
    static void SetUpTestSuite() {
        queue_ = std::make_unique<PrivatePrintQueue>(QStringList{
            QStringLiteral("PageSize=Letter"), QStringLiteral("PageSize-default=Letter"),
            QStringLiteral("orientation-requested-default=4")});
        // Read by the CUPS library when the process first talks to a scheduler, which no
        // earlier test of this program does.
        qputenv("CUPS_SERVER", queue_->server().toLocal8Bit());
    }
    static void TearDownTestSuite() { queue_.reset(); }

    static std::unique_ptr<PrivatePrintQueue> queue_;
};

std::unique_ptr<PrivatePrintQueue> PrintingOnAQueue::queue_;

// The printed file holds an A4 sheet with the ink where the preview has it: nothing cut,
// moved, turned or scaled by the queue's own defaults or by what the dialog left.
TEST_P(PrintingOnAQueue, PrintsTheFormOnA4AsThePreviewShowsIt) {
    if (!queue_->unavailable().isEmpty()) {
        GTEST_SKIP() << "no private CUPS queue: " << queue_->unavailable().toStdString();
    }
    const VoucherFile file({7});
    const ReportDocument document(
        GetParam().layout(), DataControl{.DatabaseName = file.path(), .RecordSource = kPrintQuery});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue_->name());
    ASSERT_EQ(printer.printerName(), queue_->name());
    // What a print dialog takes from the queue's defaults.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);

    ASSERT_TRUE(printReport(document, printer, {0}, [](int, int) { return true; }));
    const QStringList printed = queue_->waitForPrintedFiles();
    ASSERT_EQ(printed.size(), 1) << queue_->logTail().toStdString();

    EXPECT_EQ(pdfInfo(printed[0], QStringLiteral("Page size")),
              QStringLiteral("595 x 842 pts (A4)"));
    const QTemporaryDir dir;
    const QImage sheet = renderPdfPage(printed[0], dir.filePath(QStringLiteral("printed")))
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

}  // namespace
