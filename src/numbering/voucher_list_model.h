#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>

#include "twips.h"

// The rows of the main window's list: a text and four sub-items each. Rows are appended at
// the end and taken from the top, both in constant time, however long the list grows.
class VoucherListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kSubItemCount = 4;
    // The most rows one range may list. A listed row takes under 250 bytes, so a full list
    // stays under 256 MB; a longer range would take memory until the system ends the program.
    static constexpr std::int64_t kMostRows = 1'000'000;

    struct Row {
        QString text;
        std::array<QString, kSubItemCount> subItems;
    };

    struct Column {
        QString caption;
        Twips width;
        Qt::Alignment alignment;
    };
    static const std::array<Column, 1 + kSubItemCount>& columns();

    explicit VoucherListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void append(Row row);
    void remove(int index);
    void clear();
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(rows_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::deque<Row> rows_;
};
