#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

// The rows a data control read, in the order its query returned them.
struct RecordSet {
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;

    // The column a field or grouping names, without regard to case ("num" reads "Num").
    // Throws DataSourceError when the record source has no such column.
    std::size_t columnIndex(const QString& name) const;
};
