// "Gerar >" against the least that emptying the table and listing the rows need, written
// with SQLite and Qt alone; and its emptying of the voucher table against the least that
// emptying needs.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <array>
#include <stdexcept>
#include <deque>

#include "bench_window.h"
#include "report_list_view.h"

namespace {

// A connection of its own to a copy of the voucher database, with the engine's
// synchronisation and the file's own rollback journal.
class BareConnection {
public:
    explicit BareConnection(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path);
        }
        // As the engine opens a database: the schema read, every commit durable.
        exec("SELECT count(*) FROM sqlite_schema");
        exec("PRAGMA synchronous = FULL");
    }
    ~BareConnection() { sqlite3_close(db_); }
    BareConnection(const BareConnection&) = delete;
    BareConnection& operator=(const BareConnection&) = delete;

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
    // The least that emptying the table needs: one DELETE in a transaction of its own.
    void empty() { exec("BEGIN IMMEDIATE; DELETE FROM Tabela; COMMIT"); }
    // The rows of a stored batch of `count` numbers.
    void fill(int count) {
        exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
             std::to_string(count) + ") INSERT INTO Tabela SELECT x, 'a', 'b', 'c', 'd' FROM n");
    }

private:
    sqlite3* db_ = nullptr;
};

// The least a list of numbered rows needs: a text and four sub-items a row, one row appended
// at a time, so that the view learns of each as it comes.
class BareRows final : public QAbstractTableModel {
public:
    static constexpr int kSubItems = 4;

    void append(QString text, const std::array<QString, kSubItems>& subItems) {
        const int at = static_cast<int>(rows_.size());
        beginInsertRows({}, at, at);
        rows_.push_back({std::move(text), subItems});
        endInsertRows();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1 + kSubItems;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) {
            return {};
        }
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        return index.column() == 0 ? row.text
                                   : row.subItems[static_cast<std::size_t>(index.column() - 1)];
    }

private:
    struct Row {
        QString text;
        std::array<QString, kSubItems> subItems;
    };
    std::deque<Row> rows_;  // grows in small blocks, never copied
};

// A shown list of the main window's list's size over BareRows, and a connection to a copy of
// the voucher database.
struct BareListing {
    BareListing() : connection(database.path()) {
        view.setModel(&rows);
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.resize(513, 117);
        view.show();
        QCoreApplication::processEvents();
    }

    // Empties the table, lists the numbers 1 to count, each as four digits at least with the
    // window's start texts, and brings the last into view once.
    void generate(int count) {
        connection.empty();
        const std::array<QString, BareRows::kSubItems> subItems{
            QStringLiteral("PREFEITURA DO MUNICÍPIO DE QUIRANDELO"), QString(), QString(),
            QStringLiteral("R$ 2,00")};
        for (int number = 1; number <= count; ++number) {
            rows.append(QString::number(number).rightJustified(4, u'0'), subItems);
        }
        view.scrollTo(rows.index(count - 1, 0));
        QCoreApplication::processEvents();
    }

    BenchDatabase database;
    BareConnection connection;
    BareRows rows;
    QTreeView view;
};

// Times "Gerar >" for the given count; reports the heap it took per row.
double timeGeneration(int count, double& bytesPerRow) {
    BenchWindow window;
    const std::size_t heapBefore = mallinfo2().uordblks;
    const auto start = Clock::now();
    window.generate(1, count);
    const double seconds = secondsSince(start);
    bytesPerRow = static_cast<double>(mallinfo2().uordblks - heapBefore) / count;
    return seconds;
}

double timeBareListing(int count) {
    BareListing listing;
    const auto start = Clock::now();
    listing.generate(count);
    return secondsSince(start);
}

void BM_Listing(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double generation = 0;
    double bare = 0;
    double bytesPerRow = 0;
    // Once each, untimed: the heap grows to its size here, and not in the first timed turn.
    timeGeneration(count, bytesPerRow);
    timeBareListing(count);
    bool generationFirst = true;
    for (auto _ : state) {
        // Taking turns at going first, so that neither always meets a heap the other has grown.
        double seconds = 0;
        if (generationFirst) {
            seconds = timeGeneration(count, bytesPerRow);
            bare += timeBareListing(count);
        } else {
            bare += timeBareListing(count);
            seconds = timeGeneration(count, bytesPerRow);
        }
        generationFirst = !generationFirst;
        generation += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000 * bare / iterations;
    state.counters["ratio"] = generation / bare;
    state.counters["ns_per_row"] = 1e9 * generation / iterations / count;
    state.counters["bytes_per_row"] = bytesPerRow;
}

BENCHMARK(BM_Listing)->Arg(10'000)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listing)->Arg(100'000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listing)
    ->Arg(1'000'000)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Clear_table as "Gerar >" runs it, over a range without numbers so that nothing else takes
// time, on a table that holds a stored batch of `stored` numbers; against the least that
// emptying needs: one DELETE in a transaction of its own.
void BM_ClearTable(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    double clearTable = 0;
    double bare = 0;
    for (auto _ : state) {
        {
            BenchWindow window;
            BareConnection(window.database.path()).fill(stored);
            window.form->Text1->setText(QStringLiteral("1"));
            window.form->Text2->setText(QStringLiteral("0"));
            const auto start = Clock::now();
            window.form->Command1->click();
            const double seconds = secondsSince(start);
            clearTable += seconds;
            state.SetIterationTime(seconds);
        }
        // Filled through another connection, as for the window: the emptying one reads the
        // changed pages afresh.
        BenchDatabase database;
        BareConnection connection(database.path());
        BareConnection(database.path()).fill(stored);
        const auto start = Clock::now();
        connection.empty();
        bare += secondsSince(start);
    }
    state.counters["bare_ms"] = 1000 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = clearTable / bare;
}

BENCHMARK(BM_ClearTable)
    ->ArgName("stored")
    ->Arg(100)
    ->Arg(100'000)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
