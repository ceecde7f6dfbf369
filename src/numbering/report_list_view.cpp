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
        setColumnWidth(i, columns.at(static_cast<std::size_t>(i)).width.toScreenPixels());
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

void ReportListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // A tree view makes the row after a removed current row current and brings it into view,
    // which lays out every row again. Rows leave from the top one at a time while a batch is
    // stored, so that would happen at every row; the current row goes with its row instead.
    const int current = currentIndex().row();
    if (current >= start && current <= end) {
        selectionModel()->clear();
    }
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}
