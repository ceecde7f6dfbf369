#include "record_set.h"

#include <stdexcept>

#include "data_source_error.h"

RecordSet::RecordSet(const QStringList& columns) {
    columns_.reserve(static_cast<std::size_t>(columns.size()));
    for (const QString& name : columns) {
        columns_.emplace_back(name);
    }
}

QStringList RecordSet::columnNames() const {
    QStringList names;
    for (const RecordColumn& column : columns_) {
        names.append(column.name());
    }
    return names;
}

void RecordSet::appendRow(std::span<const QVariant> values) {
    if (values.size() != columns_.size()) {
        throw std::invalid_argument("a row holds one value for each column");
    }
    for (std::size_t c = 0; c < values.size(); ++c) {
        columns_[c].append(values[c]);
    }
    ++rowCount_;
}

std::size_t columnNamed(const QStringList& columns, const QString& name) {
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<std::size_t>(i);
        }
    }
    throw DataSourceError(
        QStringLiteral("A fonte de dados do relatório não tem a coluna \"%1\".").arg(name));
}
