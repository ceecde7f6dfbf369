#include "record_set.h"

#include "data_source_error.h"

std::size_t RecordSet::columnIndex(const QString& name) const {
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<std::size_t>(i);
        }
    }
    throw DataSourceError(
        QStringLiteral("A fonte de dados do relatório não tem a coluna \"%1\".").arg(name));
}
