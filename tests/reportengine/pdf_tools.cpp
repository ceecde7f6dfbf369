/*
 * Runs poppler's command-line tools on a written PDF and pulls single facts out of their text
 * output: one pdfinfo field, one page's text, or the number of distinct image objects. Every
 * helper goes through runPdfTool, which records a test failure rather than throwing, so callers
 * still get whatever output there was.
 */
#include "pdf_tools.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

QString runPdfTool(const QString& program, const QStringList& arguments) {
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
    // With no matching line the capture is empty, so a missing key yields an empty string.
    return line.match(runPdfTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

QString pdfPageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    // Setting both -f and -l to the page limits the output to that page, and "-" sends the text to
    // standard output.
    return runPdfTool(QStringLiteral("pdftotext"), {"-f", number, "-l", number, pdf, "-"});
}

// "pdfimages -list" lists every use of an image, one line each after two header lines, with
// the object number in its 11th column.
int pdfImageObjects(const QString& pdf) {
    const QStringList lines =
        runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split(u'\n', Qt::SkipEmptyParts)
            .mid(2);
    QSet<QString> objects;
    for (const QString& line : lines) {
        // value(10) is empty for a line with fewer columns.
        objects.insert(line.split(u' ', Qt::SkipEmptyParts).value(10));
    }
    return static_cast<int>(objects.size());
}
