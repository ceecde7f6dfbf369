#include "report_printing.h"

#include <QDir>
#include <QPageRanges>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <algorithm>

#include "cups_submission.h"
#include "page_painter.h"

namespace {

// Puts a copy of the finished file at the path in one step: until then a file already there
// stays as it was.
bool replaceFile(const QString& path, const QString& finished) {
    QFile source(finished);
    QSaveFile target(path);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        return false;
    }
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return target.commit();
}

// The pages of a page set, "odd" or "even" by their places among the pages; every page for
// none.
std::vector<int> inPageSet(const std::vector<int>& pages, const QString& pageSet) {
    if (pageSet != QStringLiteral("odd") && pageSet != QStringLiteral("even")) {
        return pages;
    }
    std::vector<int> inTheSet;
    for (std::size_t i = pageSet == QStringLiteral("odd") ? 0 : 1; i < pages.size(); i += 2) {
        inTheSet.push_back(pages[i]);
    }
    return inTheSet;
}

}  // namespace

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

std::vector<int> printSequence(std::vector<int> pages, int copies, bool collate,
                               QPrinter::PageOrder order) {
    if (order == QPrinter::LastPageFirst) {
        std::reverse(pages.begin(), pages.end());
    }
    std::vector<int> sequence;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy) {
            sequence.insert(sequence.end(), pages.begin(), pages.end());
        }
    } else {
        for (const int page : pages) {
            sequence.insert(sequence.end(), static_cast<std::size_t>(copies), page);
        }
    }
    return sequence;
}

bool setSheet(QPrinter& printer, const QPageLayout& sheet) {
    // Piece by piece: a printer refuses a whole page layout whose margins are narrower than
    // its unprintable edges, though the pages are drawn from the sheet's corner.
    printer.setFullPage(true);
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    printer.setPageMargins(sheet.margins(), sheet.units());
    return printer.pageLayout().fullRectPoints() == sheet.fullRectPoints();
}

bool printReport(const ReportDocument& document, QPrinter& printer, const std::vector<int>& pages,
                 const std::function<bool(int printed, int total)>& keepGoing) {
    printer.setDocName(document.pageSettings().printJobName);
    if (!setSheet(printer, document.pageLayout())) {
        return false;
    }
    // The one place that decides who applies which of the dialog's choices. The program picks
    // the pages: those it is given (the range or the current page), then the page set. How they
    // come out is the print system's where there is one: a queue applies the order, copies and
    // sides for its device (a two-sided printer keeps the two pages of each sheet together, the
    // last sheet first), so its job holds each page once, first to last. A file has no print
    // system, so the program makes its order and copies.
    const std::vector<int> chosen = inPageSet(pages, dialogPageSet(printer));
    const QString destination = printer.outputFileName();
    const bool toQueue = destination.isEmpty();
    const std::vector<int> sequence =
        toQueue ? chosen
                : printSequence(chosen, printer.copyCount(), printer.collateCopies(),
                                printer.pageOrder());
    if (sequence.empty()) {
        return false;
    }

    // The job is written to a spool file of its own and delivered only when whole, so that a
    // cancelled or failed job prints nothing, leaves no partial file where the operator chose
    // one, and the queue's answer is known. The spool's name must not end in ".pdf": a queue's
    // printer would trade its print engine, and the job options of its dialog, for a plain
    // PDF writer.
    QTemporaryFile spool(QDir::temp().filePath(QStringLiteral("print-job-XXXXXX")));
    if (!spool.open()) {
        return false;
    }
    printer.setOutputFileName(spool.fileName());
    const auto backToTheDestination = qScopeGuard([&] { printer.setOutputFileName(destination); });

    QPainter painter;
    if (!painter.begin(&printer)) {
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
    if (!painter.end()) {
        return false;
    }
    return toQueue ? submitToQueue(printer, spool.fileName())
                   : replaceFile(destination, spool.fileName());
}
