#pragma once

#include <QString>
#include <QStringList>

// Reads a written PDF back through poppler's command-line tools.

// The standard output of a tool; fails the current test when the tool fails.
QString runPdfTool(const QString& program, const QStringList& arguments);
// One entry of "pdfinfo", such as "Pages" or "Page size".
QString pdfInfo(const QString& pdf, const QString& key);
// The text of one page, from 1.
QString pdfPageText(const QString& pdf, int page);
// The distinct image objects of a PDF.
int pdfImageObjects(const QString& pdf);
