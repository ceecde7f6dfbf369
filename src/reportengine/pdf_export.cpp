#include "pdf_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

#include "page_painter.h"

bool writePdf(const ReportDocument& document, const QString& path,
              const std::function<bool(int written, int total)>& keepGoing) {
    bool cancelled = false;
    {
        QPdfWriter writer(path);
        writer.setTitle(document.pageSettings().printJobName);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(document.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        const int total = document.pageCount();
        for (int i = 0; i < total && !cancelled; ++i) {
            if (i > 0) {
                writer.newPage();
            }
            paintPage(painter, document.page(i), writer.resolution());
            cancelled = keepGoing && !keepGoing(i + 1, total);
        }
        if (!painter.end()) {
            return false;
        }
    }
    if (cancelled) {
        QFile::remove(path);
    }
    return !cancelled;
}
