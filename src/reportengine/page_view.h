#pragma once

#include <QAbstractScrollArea>
#include <memory>

#include "display_list.h"
#include "report_document.h"

// Shows one page of a document at a chosen zoom, or the document's notice when it has no
// page. Only the page in view is composed and painted, and only when it is shown, so a
// document of any length opens at once.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { None, Page, Width };

    explicit PageView(std::shared_ptr<const ReportDocument> document, QWidget* parent = nullptr);

    const ReportDocument& document() const { return *document_; }
    int currentPage() const { return current_; }
    void setCurrentPage(int index);
    // 1 shows the sheet at its real size on the screen.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // Keeps the zoom fitted to the window as it is resized.
    void setFit(Fit fit);

signals:
    void currentPageChanged(int index);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize sheetPixels() const;
    double screenDpi() const;
    void applyZoom(double zoom);
    void updateScrollBars();
    const DisplayList& pageInView();

    std::shared_ptr<const ReportDocument> document_;
    int current_ = 0;
    double zoom_ = 1;
    Fit fit_ = Fit::Page;
    int composedIndex_ = -1;
    DisplayList composed_;
};
