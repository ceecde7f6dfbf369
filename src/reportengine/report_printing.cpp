#include "report_printing.h"

#include <QPageRanges>
#include <QPrintEngine>

#include "page_painter.h"

namespace {

// The key under which Qt's CUPS print engine keeps the job's extra options, a list of names
// each followed by its value; Qt gives it no public name.
constexpr auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void setJobOption(QStringList& options, const QString& name, const QString& value) {
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name) {
            options[i + 1] = value;
            return;
        }
    }
    options << name << value;
}

// Qt's CUPS engine asks for the paper by "media" and names the orientation only when it is
// landscape, yet a queue's own default "PageSize" outranks "media" and its default
// orientation turns a portrait job. So the job names the page size, the orientation and one
// page per sheet itself.
void askQueueForSheet(QPrinter& printer) {
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(kCupsJobOptions).toStringList();
    const QPageLayout sheet = printer.pageLayout();
    setJobOption(options, QStringLiteral("PageSize"), sheet.pageSize().key());
    setJobOption(
        options, QStringLiteral("orientation-requested"),
        sheet.orientation() == QPageLayout::Landscape ? QStringLiteral("4") : QStringLiteral("3"));
    setJobOption(options, QStringLiteral("number-up"), QStringLiteral("1"));
    engine->setProperty(kCupsJobOptions, options);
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

std::vector<int> printSequence(const std::vector<int>& pages, int copies, bool collate) {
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
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        askQueueForSheet(printer);
    }

    // A driver that makes copies itself gets each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const std::vector<int> sequence = printSequence(pages, copies, printer.collateCopies());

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
