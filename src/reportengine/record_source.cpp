#include "record_source.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

// How long a read waits for another connection's write to finish before it gives up.
constexpr int kBusyTimeoutMs = 2000;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

Connection openReadOnly(const QString& path) {
    if (path.isEmpty()) {
        throw DataSourceError(
            QStringLiteral("Nenhum banco de dados foi indicado para o relatório."));
    }
    const auto failure = [&path](const QString& reason) {
        return DataSourceError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2.")
                                   .arg(path, reason));
    };
    sqlite3* raw = nullptr;
    // The connection never leaves this thread: no mutex need guard each value read.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        throw failure(db ? errorText(db.get()) : QString::fromUtf8(sqlite3_errstr(rc)));
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // SQLite reads the file only when first asked; a file that is no database fails here.
    if (sqlite3_exec(db.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw failure(errorText(db.get()));
    }
    return db;
}

QVariant columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue<qint64>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return {};
        default: {
            const auto* text = sqlite3_column_text(statement, column);
            return QString::fromUtf8(reinterpret_cast<const char*>(text),
                                     sqlite3_column_bytes(statement, column));
        }
    }
}

}  // namespace

RecordSet readRecordSource(const DataControl& data, const QStringList& keptColumns) {
    const Connection db = openReadOnly(data.DatabaseName);
    const auto failure = [&] {
        return DataSourceError(QStringLiteral("Não foi possível executar a consulta \"%1\": %2.")
                                   .arg(data.RecordSource, errorText(db.get())));
    };
    if (data.RecordSource.trimmed().isEmpty()) {
        throw DataSourceError(QStringLiteral("Nenhuma consulta foi indicada para o relatório."));
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), data.RecordSource.toUtf8().constData(), -1, &raw, nullptr) !=
        SQLITE_OK) {
        throw failure();
    }
    const Statement statement(raw);
    QStringList queryColumns;
    for (int c = 0; c < sqlite3_column_count(raw); ++c) {
        queryColumns.append(QString::fromUtf8(sqlite3_column_name(raw, c)));
    }
    // A column named twice, in any case, is kept once.
    std::vector<int> kept;
    QStringList keptNames;
    for (const QString& name : keptColumns) {
        const int column = static_cast<int>(columnNamed(queryColumns, name));
        if (std::find(kept.begin(), kept.end(), column) == kept.end()) {
            kept.push_back(column);
            keptNames.append(queryColumns[column]);
        }
    }
    RecordSet records(keptNames);
    std::vector<QVariant> row(kept.size());
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            row[i] = columnValue(raw, kept[i]);
        }
        records.appendRow(row);
    }
    if (rc != SQLITE_DONE) {
        throw failure();
    }
    return records;
}
