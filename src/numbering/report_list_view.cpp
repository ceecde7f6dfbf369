#include "report_list_view.h"

#include <QHeaderView>

#include "twips.h"

ReportListView::ReportListView(QWidget* parent) : QTreeView(parent), model_(this) {
    setModel(&model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    const auto& columns = VoucherListModel::columns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        setColumnWidth(i, Twips{columns.at(static_cast<std::size_t>(i)).widthTwips}.toScreenPixels());
    }
}

void ReportListView::ensureVisible(int row) {
    if (pendingRow_ < 0) {
        QMetaObject::invokeMethod(this, &ReportListView::scrollToPendingRow, Qt::QueuedConnection);
    }
    pendingRow_ = row;
}

void ReportListView::scrollToPendingRow() {
    if (pendingRow_ >= 0 && pendingRow_ < model_.count()) {
        scrollTo(model_.index(pendingRow_, 0));
    }
    pendingRow_ = -1;
}
