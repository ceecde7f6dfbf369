#include "voucher_list_model.h"

const std::array<VoucherListModel::Column, 1 + VoucherListModel::kSubItemCount>&
VoucherListModel::columns() {
    static const std::array<Column, 1 + kSubItemCount> kColumns{{
        {QStringLiteral("Num"), 1440_tw, Qt::AlignLeft},
        {QStringLiteral("Texto"), 3000_tw, Qt::AlignLeft},
        {QStringLiteral("Vale"), 2000_tw, Qt::AlignLeft},
        {QStringLiteral("Concorre"), 1800_tw, Qt::AlignLeft},
        {QStringLiteral("Valor"), 1440_tw, Qt::AlignRight},
    }};
    return kColumns;
}

void VoucherListModel::append(Row row) {
    const int at = count();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void VoucherListModel::remove(int index) {
    (void)row(index);  // fails on an index out of range before the view is told anything
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

void VoucherListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int VoucherListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int VoucherListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QVariant VoucherListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        const Row& r = row(index.row());
        return index.column() == 0 ? r.text
                                   : r.subItems.at(static_cast<std::size_t>(index.column() - 1));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(
            columns().at(static_cast<std::size_t>(index.column())).alignment | Qt::AlignVCenter);
    }
    return {};
}

QVariant VoucherListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    const Column& column = columns().at(static_cast<std::size_t>(section));
    if (role == Qt::DisplayRole) {
        return column.caption;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    }
    return {};
}
