#pragma once

#include <QString>
#include <functional>

#include "report_document.h"

// Writes every page of the document to a PDF file titled with the print job name. After
// each page, keepGoing(written, total), when given, may cancel the export, which leaves the
// path as it was. Returns false when the file could not be written or the export was cancelled.
bool writePdf(const ReportDocument& document, const QString& path,
              const std::function<bool(int written, int total)>& keepGoing = {});
