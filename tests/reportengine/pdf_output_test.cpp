#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageRanges>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "pdf_export.h"
#include "pdf_tools.h"
#include "qstring_printer.h"
#include "report_printing.h"
#include "small_file_system.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

const QString kJobName = QStringLiteral("Cartelas de teste");

// The landscape layout with a picture twice in its band, as the vouchers carry the emblem, and
// a job name of its own.
LayoutDefinition layoutWithPictures(const QString& picture = QStringLiteral(EMBLEM_PATH)) {
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.page.printJobName = kJobName;
    for (const int left : {94, 8268}) {
        layout.sections[0].controls.push_back(Image{.name = QStringLiteral("Image"),
                                                    .box = {Twips{left}, 142_tw, 945_tw, 850_tw},
                                                    .picture = picture});
    }
    return layout;
}

// A picture that no compression makes small, pixels of random colours, saved in the folder.
QString noisePicture(const QString& folder) {
    QImage noise(1400, 1400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            line[x] = QRandomGenerator::global()->generate() | 0xff000000U;
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("noise.png"));
    EXPECT_TRUE(noise.save(path));
    return path;
}

// A printer that prints to the file at the path.
void printToFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PdfOutput : public ::testing::Test {
protected:
    const VoucherFile file{{1, 2, 3, 4, 5}};
    const ReportDocument document{layoutWithPictures(), DataControl{.DatabaseName = file.path(),
                                                                    .RecordSource = kPrintQuery}};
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
// on the printer, and honours the page range, the copies and the order chosen there: a file has
// no print system to make them. The printer keeps the operator's file for the next job.
TEST_F(PdfOutput, PrintJobTakesTheChosenPagesCopiesAndOrderOnTheLayoutsSheet) {
    struct Case {
        const char* name;
        bool collate;
        QPrinter::PageOrder order;
        std::vector<QString> pageTexts;
    };
    const QString third = QStringLiteral("003 003 004 004");
    const QString fourth = QStringLiteral("005 005");
    const Case cases[] = {
        {"collated", true, QPrinter::FirstPageFirst, {third, fourth, third, fourth}},
        {"uncollated", false, QPrinter::FirstPageFirst, {third, third, fourth, fourth}},
        {"collated, reversed", true, QPrinter::LastPageFirst, {fourth, third, fourth, third}},
        {"uncollated, reversed", false, QPrinter::LastPageFirst, {fourth, fourth, third, third}},
    };
    // One printer for every job, as the preview keeps it.
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, pdf);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(30, 40, 30, 40)));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
    printer.setCopyCount(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        printer.setCollateCopies(c.collate);
        printer.setPageOrder(c.order);

        const std::vector<int> pages = chosenPages(printer, document.pageCount(), 0);
        ASSERT_EQ(pages, (std::vector<int>{1, 2}));
        int reported = 0;
        ASSERT_TRUE(printReport(document, printer, pages, [&](int printed, int) {
            reported = printed;
            return true;
        }));

        EXPECT_EQ(reported, 4);
        EXPECT_EQ(printer.outputFileName(), pdf);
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

// A print to a file reaches its path whole, whatever its size. Where the disk has no room for
// it, the print fails and the file that lay at the path stays as it was.
TEST(PrintToFile, ReachesItsPathWholeOrNotAtAll) {
    const QTemporaryDir dir;
    const VoucherFile file({1, 2, 3, 4, 5});
    const ReportDocument document(
        layoutWithPictures(noisePicture(dir.path())),
        DataControl{.DatabaseName = file.path(), .RecordSource = kPrintQuery});
    const auto print = [&](const QString& path) {
        QPrinter printer(QPrinter::HighResolution);
        printToFile(printer, path);
        return printReport(document, printer, {0, 1, 2}, [](int, int) { return true; });
    };

    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    ASSERT_TRUE(print(whole));
    EXPECT_GT(QFileInfo(whole).size(), 3 << 19) << "too small a file to prove anything";
    EXPECT_EQ(pdfInfo(whole, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(pdfPageText(whole, 3).simplified(), QStringLiteral("005 005"));

    const SmallFileSystem disk(1 << 20);
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small file system: " << disk.unavailable();
    }
    const QString earlier = QString::fromStdString(disk.path()) + QStringLiteral("/cartelas.pdf");
    {
        QFile atThePath(earlier);
        ASSERT_TRUE(atThePath.open(QIODevice::WriteOnly));
        atThePath.write("an earlier file");
    }
    EXPECT_FALSE(print(earlier));
    EXPECT_EQ(contents(earlier), QByteArray("an earlier file"));
    EXPECT_EQ(QDir(QString::fromStdString(disk.path()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("cartelas.pdf")});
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
             printToFile(printer, pdf);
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

            EXPECT_EQ(QFile::exists(pdf), !earlier.isEmpty());
            EXPECT_TRUE(contents(pdf) == earlier) << "the file at the path was changed";
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      earlier.isEmpty() ? 0 : 1)
                << "a partial file beside the path";
        }
    }
}

}  // namespace
