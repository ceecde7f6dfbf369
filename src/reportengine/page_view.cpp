#include "page_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "current_exception.h"
#include "page_painter.h"

namespace {

// Grey desk around the sheet, in pixels.
constexpr int kDeskMargin = 12;
constexpr std::array kZoomSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

}  // namespace

PageView::PageView(std::shared_ptr<const ReportDocument> document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(std::move(document)) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PageView::setCurrentPage(int index) {
    index = std::clamp(index, 0, std::max(0, document_->pageCount() - 1));
    if (index == current_) {
        return;
    }
    current_ = index;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit currentPageChanged(current_);
}

void PageView::setZoom(double zoom) {
    fit_ = Fit::None;
    applyZoom(zoom);
}

void PageView::zoomIn() {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_ + 1e-6);
    setZoom(next != kZoomSteps.end() ? *next : kZoomSteps.back());
}

void PageView::zoomOut() {
    const auto below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_ - 1e-6);
    setZoom(below != kZoomSteps.begin() ? *std::prev(below) : kZoomSteps.front());
}

void PageView::setFit(Fit fit) {
    fit_ = fit;
    const SheetSize sheet = sheetSize(document_->pageSettings());
    const QSize room = viewport()->size() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    const double widthZoom = room.width() / sheet.width.toDevice(screenDpi());
    const double heightZoom = room.height() / sheet.height.toDevice(screenDpi());
    if (fit == Fit::Page) {
        applyZoom(std::min(widthZoom, heightZoom));
    } else if (fit == Fit::Width) {
        applyZoom(widthZoom);
    }
}

void PageView::applyZoom(double zoom) {
    zoom = std::clamp(zoom, 0.05, kZoomSteps.back());
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    updateScrollBars();
    viewport()->update();
    if (changed) {
        emit zoomChanged(zoom_);
    }
}

double PageView::screenDpi() const {
    return logicalDpiX();
}

QSize PageView::sheetPixels() const {
    const SheetSize sheet = sheetSize(document_->pageSettings());
    const double dpi = zoom_ * screenDpi();
    return {qRound(sheet.width.toDevice(dpi)), qRound(sheet.height.toDevice(dpi))};
}

void PageView::updateScrollBars() {
    const QSize content = sheetPixels() + QSize(2 * kDeskMargin, 2 * kDeskMargin);
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fit_ != Fit::None) {
        setFit(fit_);
    } else {
        updateScrollBars();
    }
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
}

const DisplayList& PageView::pageInView() {
    if (composedIndex_ != current_) {
        composed_ = document_->page(current_);
        composedIndex_ = current_;
    }
    return composed_;
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (document_->pageCount() == 0) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(viewport()->rect().adjusted(kDeskMargin, kDeskMargin, -kDeskMargin, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, document_->notice());
        return;
    }
    const QSize sheet = sheetPixels();
    // A sheet narrower than the window stands in its middle.
    const int left = std::max(kDeskMargin, (viewport()->width() - sheet.width()) / 2);
    const QRect sheetRect(
        QPoint(left - horizontalScrollBar()->value(), kDeskMargin - verticalScrollBar()->value()),
        sheet);
    painter.fillRect(sheetRect, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sheetRect.topLeft());
    // A page that cannot be made (memory running out) leaves the sheet blank rather than
    // leave the paint event; it is tried again at the next paint.
    try {
        paintPage(painter, pageInView(), zoom_ * screenDpi());
    } catch (...) {
        composedIndex_ = -1;
        qWarning("The page %d cannot be shown: %s", current_ + 1, currentExceptionText().c_str());
    }
}
