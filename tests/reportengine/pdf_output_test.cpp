#include <gtest/gtest.h>

#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "pdf_export.h"
#include "qstring_printer.h"
#include "report_printing.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf, const QString& key) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// The distinct image objects of a PDF. "pdfimages -list" lists every use of an image, one
// line each after two header lines, with the object number in its 11th column.
int imageObjects(const QString& pdf) {
    QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                            .split(u'\n', Qt::SkipEmptyParts)
                            .mid(2);
    QSet<QString> objects;
    for (const QString& line : lines) {
        objects.insert(line.split(u' ', Qt::SkipEmptyParts).value(10));
    }
    return static_cast<int>(objects.size());
}

QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {"-f", number, "-l", number, pdf, "-"});
}

// The landscape layout with the emblem twice in its band, as the vouchers carry it.
LayoutDefinition layoutWithEmblems() {
    LayoutDefinition layout = twoBandsPerPageLayout();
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
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("ActiveReports Document"));
    EXPECT_EQ(imageObjects(pdf), 1);
    // Each page shows the numbers of its bands, as its display list does.
    EXPECT_EQ(pageText(pdf, 1).simplified(), QStringLiteral("001 001 002 002"));
    EXPECT_EQ(pageText(pdf, 3).simplified(), QStringLiteral("005 005"));
}

// The job sets the sheet itself, whatever the printer was left with, and honours the page
// range and the copies chosen in the print dialog.
TEST_F(PdfOutput, PrintJobTakesTheChosenPagesAndCopiesOnTheLayoutsSheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
    printer.setCopyCount(2);
    printer.setCollateCopies(true);

    const std::vector<int> pages = chosenPages(printer, document.pageCount(), 0);
    ASSERT_EQ(pages, (std::vector<int>{1, 2}));
    int reported = 0;
    ASSERT_TRUE(printReport(document, printer, document.pageLayout(), pages, [&](int printed, int) {
        reported = printed;
        return true;
    }));

    EXPECT_EQ(reported, 4);
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("4"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("ActiveReports Document"));
    EXPECT_EQ(pageText(pdf, 1).simplified(), QStringLiteral("003 003 004 004"));
    EXPECT_EQ(pageText(pdf, 3).simplified(), QStringLiteral("003 003 004 004"));
    EXPECT_EQ(pageText(pdf, 4).simplified(), QStringLiteral("005 005"));
}

TEST_F(PdfOutput, CancellingAnExportLeavesNoFile) {
    EXPECT_FALSE(writePdf(document, pdf, [](int written, int) { return written < 2; }));
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
