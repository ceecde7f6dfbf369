#include "report_printing.h"

#include <QPageRanges>

#include "page_painter.h"

std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage) {
    if (printer.printRange() == QPrinter::CurrentPage) {
        return {currentPage};
    }
    const QPageRanges ranges = printer.pageRanges();
    const bool everyPage = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    std::vector<int> pages;
    for (int page = 0; page < pageCount; ++page) {
        if (everyPage || ranges.contains(page + 1)) {
            pages.push_back(page);
        }
    }
    return pages;
}

bool printReport(const ReportDocument& document, QPrinter& printer, const QPageLayout& sheet,
                 const std::vector<int>& pages,
                 const std::function<bool(int printed, int total)>& keepGoing) {
    printer.setDocName(document.pageSettings().printJobName);
    printer.setFullPage(true);
    printer.setPageLayout(sheet);

    // A driver that makes copies itself gets each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<int> sequence;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) {
            sequence.insert(sequence.end(), pages.begin(), pages.end());
        }
    } else {
        for (const int page : pages) {
            sequence.insert(sequence.end(), static_cast<std::size_t>(copies), page);
        }
    }

    QPainter painter;
    if (sequence.empty() || !painter.begin(&printer)) {
        return false;
    }
    const int total = static_cast<int>(sequence.size());
    for (int i = 0; i < total; ++i) {
        if (i > 0) {
            printer.newPage();
        }
        paintPage(painter, document.page(sequence[static_cast<std::size_t>(i)]),
                  printer.resolution());
        if (!keepGoing(i + 1, total)) {
            printer.abort();
            return false;
        }
    }
    return painter.end();
}
