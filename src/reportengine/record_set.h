#pragma once

#include <QStringList>
#include <QVariant>
#include <span>
#include <vector>

#include "record_column.h"

// The first of the columns that a field or grouping names, without regard to case ("num"
// reads "Num"). Throws DataSourceError when none does.
std::size_t columnNamed(const QStringList& columns, const QString& name);

// The rows a data control read, in the order its query returned them, holding only the
// columns it was asked to keep: those a field or a grouping names. The others are read and
// not kept, so a report of any length holds little more than its numbers.
class RecordSet {
public:
    explicit RecordSet(const QStringList& columns = {});

    QStringList columnNames() const;
    std::size_t rowCount() const { return rowCount_; }

    // One row's values, one for each column in order.
    void appendRow(std::span<const QVariant> values);

    // The column a field or grouping names, as columnNamed finds it among the kept columns.
    std::size_t columnIndex(const QString& name) const { return columnNamed(columnNames(), name); }
    QVariant value(std::size_t row, std::size_t column) const {
        return columns_[column].value(row);
    }
    bool sameValue(std::size_t row, std::size_t other, std::size_t column) const {
        return columns_[column].sameValue(row, other);
    }

private:
    std::vector<RecordColumn> columns_;
    std::size_t rowCount_ = 0;
};
