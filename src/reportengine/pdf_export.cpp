#include "pdf_export.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include "page_painter.h"

bool writePdf(const ReportDocument& document, const QString& path,
              const std::function<bool(int written, int total)>& keepGoing) {
    // The pages reach the path in one step once all are written: a cancelled or failed export
    // leaves no partial file, and a file already there stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QPdfWriter writer(&file);
    writer.setTitle(document.pageSettings().printJobName);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(document.pageLayout());
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const int total = document.pageCount();
    for (int i = 0; i < total; ++i) {
        if (i > 0) {
            writer.newPage();
        }
        paintPage(painter, document.page(i), writer.resolution());
        if (keepGoing && !keepGoing(i + 1, total)) {
            painter.end();
            return false;
        }
    }
    return painter.end() && file.commit();
}
