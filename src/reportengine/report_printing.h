#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <vector>

#include "report_document.h"

// The pages a print dialog chose, counted from 0: its page range, the current page, or all.
std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage);

// The order in which the pages go to a file to make the copies: collated, the whole set once
// per copy; uncollated, each page copies times in a row; last page first when asked.
std::vector<int> printSequence(std::vector<int> pages, int copies, bool collate,
                               QPrinter::PageOrder order);

// Puts the sheet, its orientation and its margins on the printer, with the sheet's corner as
// the origin. Returns false when the printer cannot take a sheet of that size.
bool setSheet(QPrinter& printer, const QPageLayout& sheet);

// Prints the pages on the printer as one job bearing the print job name, on the document's
// own sheet whatever the printer or its dialog was left with: a print queue is asked for that
// sheet in terms that outrank its own defaults. Of the pages, those of the page set chosen in
// the print dialog are printed. A print queue gets each once and applies the printer's copies,
// order and sides itself; a file gets its copies and order from here. After each page,
// keepGoing(printed, total) may cancel the job. A job reaches its print queue, or the file the
// printer names, only whole: a cancelled or failed job leaves nothing, and a file it was to
// replace stays as it was. Returns false when the job failed, was cancelled, or was not taken
// by the print system.
bool printReport(const ReportDocument& document, QPrinter& printer, const std::vector<int>& pages,
                 const std::function<bool(int printed, int total)>& keepGoing);
