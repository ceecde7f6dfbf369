#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "pdf_export.h"
#include "pdf_tools.h"
#include "qstring_printer.h"
#include "report_printing.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

const QString kJobName = QStringLiteral("Cartelas de teste");

// The landscape layout with the emblem twice in its band, as the vouchers carry it, and a job
// name of its own.
LayoutDefinition layoutWithEmblems() {
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.page.printJobName = kJobName;
    for (const int left : {94, 8268}) {
        layout.sections[0].controls.push_back(Image{.name = QStringLiteral("Image"),
                                                    .box = {Twips{left}, 142_tw, 945_tw, 850_tw},
                                                    .picture = QStringLiteral(EMBLEM_PATH)});
    }
    return layout;
}

class PdfOutput : public ::testing::Test {
protected:
    const VoucherFile file{{1, 2, 3, 4, 5}};
    const ReportDocument document{
        layoutWithEmblems(), DataControl{.DatabaseName = file.path(), .RecordSource = kPrintQuery}};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cartelas.pdf"));
};

TEST_F(PdfOutput, SavedPdfHoldsThePagesOnLandscapeA4WithTheEmblemEmbeddedOnce) {
    ASSERT_EQ(document.pageCount(), 3);
    ASSERT_TRUE(writePdf(document, pdf));

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), kJobName);
    EXPECT_EQ(pdfImageObjects(pdf), 1);
    // Each page shows the numbers of its bands, as its display list does.
    EXPECT_EQ(pdfPageText(pdf, 1).simplified(), QStringLiteral("001 001 002 002"));
    EXPECT_EQ(pdfPageText(pdf, 3).simplified(), QStringLiteral("005 005"));
}

// The job sets the sheet itself, whatever paper, orientation and margins the print dialog left
// on the printer, and honours the page range and the copies chosen there.
TEST_F(PdfOutput, PrintJobTakesTheChosenPagesAndCopiesOnTheLayoutsSheet) {
    struct Case {
        bool collate;
        std::vector<QString> pageTexts;
    };
    const QString third = QStringLiteral("003 003 004 004");
    const QString fourth = QStringLiteral("005 005");
    for (const Case& c : {Case{true, {third, fourth, third, fourth}},
                          Case{false, {third, third, fourth, fourth}}}) {
        SCOPED_TRACE(c.collate ? "collated" : "uncollated");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(false);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(30, 40, 30, 40)));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
        printer.setCopyCount(2);
        printer.setCollateCopies(c.collate);

        const std::vector<int> pages = chosenPages(printer, document.pageCount(), 0);
        ASSERT_EQ(pages, (std::vector<int>{1, 2}));
        int reported = 0;
        ASSERT_TRUE(printReport(document, printer, pages, [&](int printed, int) {
            reported = printed;
            return true;
        }));

        EXPECT_EQ(reported, 4);
        // A dialog opened on this printer shows the layout's margins, in points.
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(50, 25, 25, 10));
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("4"));
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), kJobName);
        std::vector<QString> printed;
        for (int page = 1; page <= 4; ++page) {
            printed.push_back(pdfPageText(pdf, page).simplified());
        }
        EXPECT_EQ(printed, c.pageTexts);
    }
}

// Saving and printing to a file alike: a job cancelled after its first page leaves no partial
// file, and a file that lay at the path before stays as it was.
TEST_F(PdfOutput, ACancelledJobLeavesThePathAsItWas) {
    const auto afterOnePage = [](int done, int) { return done < 1; };
    const std::pair<const char*, std::function<bool()>> jobs[] = {
        {"save as PDF", [&] { return writePdf(document, pdf, afterOnePage); }},
        {"print to file",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(pdf);
             return printReport(document, printer, {0, 1, 2}, afterOnePage);
         }},
    };
    for (const auto& [job, run] : jobs) {
        for (const QByteArray& earlier : {QByteArray(), QByteArray("an earlier file")}) {
            SCOPED_TRACE(std::string(job) + (earlier.isEmpty() ? ", no file" : ", a file"));
            QFile::remove(pdf);
            if (!earlier.isEmpty()) {
                QFile atThePath(pdf);
                ASSERT_TRUE(atThePath.open(QIODevice::WriteOnly));
                atThePath.write(earlier);
            }

            EXPECT_FALSE(run());

            QFile left(pdf);
            EXPECT_EQ(left.exists(), !earlier.isEmpty());
            if (left.open(QIODevice::ReadOnly)) {
                EXPECT_TRUE(left.readAll() == earlier) << "the file at the path was changed";
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      earlier.isEmpty() ? 0 : 1)
                << "a partial file beside the path";
        }
    }
}

}  // namespace
