#pragma once

#include <QTreeView>

#include "voucher_list_model.h"

// A list in report view: one line per row, a header of fixed columns, no sorting, no editing.
class ReportListView final : public QTreeView {
    Q_OBJECT

public:
    explicit ReportListView(QWidget* parent = nullptr);

    VoucherListModel& items() { return model_; }
    const VoucherListModel& items() const { return model_; }

    // Brings the row into view. While a handler keeps the event loop from running nothing is
    // painted, so the scroll is made once, when the loop runs again: appending many rows and
    // bringing each into view then costs no more than bringing the last one into view.
    void ensureVisible(int row);

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void scrollToPendingRow();

    VoucherListModel model_;
    int pendingRow_ = -1;
};
