#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <vector>

#include "report_document.h"

// The pages a print dialog chose, counted from 0: its page range, the current page, or all.
std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage);

// Prints the pages on the printer as one job bearing the print job name: the sheet and its
// orientation are set explicitly, the sheet's corner is the origin, and the printer's copies
// are made here when its driver cannot. After each page, keepGoing(printed, total) may
// cancel the job. Returns false when the job failed or was cancelled.
bool printReport(const ReportDocument& document, QPrinter& printer, const QPageLayout& sheet,
                 const std::vector<int>& pages,
                 const std::function<bool(int printed, int total)>& keepGoing);
