#include "cups_submission.h"

#include <cups/cups.h>

#include <QPrintEngine>
#include <QStringList>

namespace {

// The key under which Qt's CUPS print engine keeps the job options its print dialog chose
// (job priority, banner pages, page set...), a list of names each followed by its value; Qt
// gives it no public name, and nothing else hands these options out.
constexpr auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

class JobOptions {
public:
    JobOptions() = default;
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    ~JobOptions() { cupsFreeOptions(count_, options_); }

    // A later value of the same name replaces the earlier one.
    void set(const QString& name, const QString& value) {
        count_ = cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), count_,
                               &options_);
    }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

QString sides(const QPrinter& printer) {
    switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            return QStringLiteral("one-sided");
        case QPrinter::DuplexAuto:
            return printer.pageLayout().orientation() == QPageLayout::Portrait
                       ? QStringLiteral("two-sided-long-edge")
                       : QStringLiteral("two-sided-short-edge");
        case QPrinter::DuplexLongSide:
            return QStringLiteral("two-sided-long-edge");
        case QPrinter::DuplexShortSide:
            return QStringLiteral("two-sided-short-edge");
    }
    return QStringLiteral("one-sided");
}

QStringList dialogJobOptions(const QPrinter& printer) {
    return printer.printEngine()->property(kCupsJobOptions).toStringList();
}

const QString kPageSet = QStringLiteral("page-set");

}  // namespace

QString dialogPageSet(const QPrinter& printer) {
    const QStringList chosen = dialogJobOptions(printer);
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        if (chosen[i] == kPageSet && chosen[i + 1] != QStringLiteral("all")) {
            return chosen[i + 1];
        }
    }
    return {};
}

bool submitToQueue(QPrinter& printer, const QString& file) {
    JobOptions job;
    const QStringList chosen = dialogJobOptions(printer);
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        // The job holds the pages of the page set already.
        if (chosen[i] != kPageSet) {
            job.set(chosen[i], chosen[i + 1]);
        }
    }
    if (printer.copyCount() > 1) {
        job.set(QStringLiteral("copies"), QString::number(printer.copyCount()));
        if (printer.collateCopies()) {
            job.set(QStringLiteral("Collate"), QStringLiteral("True"));
        }
    }
    // Left out, the queue keeps its own order: a printer that stacks its sheets face up
    // reverses them by default.
    if (printer.pageOrder() == QPrinter::LastPageFirst) {
        job.set(QStringLiteral("outputorder"), QStringLiteral("reverse"));
    }
    job.set(QStringLiteral("sides"), sides(printer));
    // A queue's own default "PageSize" outranks "media", and its default orientation and
    // pages per sheet would turn or shrink the page: the job names all of them.
    const QPageLayout sheet = printer.pageLayout();
    job.set(QStringLiteral("media"), sheet.pageSize().key());
    job.set(QStringLiteral("PageSize"), sheet.pageSize().key());
    job.set(QStringLiteral("orientation-requested"), sheet.orientation() == QPageLayout::Landscape
                                                         ? QStringLiteral("4")
                                                         : QStringLiteral("3"));
    job.set(QStringLiteral("number-up"), QStringLiteral("1"));

    // A printer name may carry a CUPS instance after a slash; the job goes to the queue.
    const QString queue = printer.printerName().section(QLatin1Char('/'), 0, 0);
    return cupsPrintFile(queue.toLocal8Bit().constData(), file.toLocal8Bit().constData(),
                         printer.docName().toUtf8().constData(), job.count(), job.options()) > 0;
}
