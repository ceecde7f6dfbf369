// "Gerar >" against the least that listing needs, and its emptying of the voucher table against
// the least that emptying needs.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "bench_window.h"
#include "number_picture.h"
#include "report_list_view.h"

namespace {

// The same rows as "Gerar >" makes, appended straight to the same widget and brought into
// view once at the end.
void appendAndScrollOnce(Form1& form, int count) {
    VoucherListModel& rows = form.List1->items();
    const std::array<QString, VoucherListModel::kSubItemCount> subItems{
        form.Text3->text(), form.Text5->text(), form.Text6->text(), form.Text4->text()};
    for (int number = 1; number <= count; ++number) {
        rows.append({formatNumberPicture(number, QStringLiteral("0000")), subItems});
    }
    form.List1->scrollTo(rows.index(rows.count() - 1, 0));
    QCoreApplication::processEvents();
}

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

// The same emptying, through "Gerar >" itself over a range without numbers, then the bare
// listing: the two sides differ only in how the rows reach the list.
double timeBareListing(int count) {
    BenchWindow window;
    const auto start = Clock::now();
    window.generate(1, 0);
    appendAndScrollOnce(*window.form, count);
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

// A connection of its own to the window's database file, with the engine's synchronisation.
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
    // The rows of a stored batch of `count` numbers.
    void fill(int count) {
        exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
             std::to_string(count) + ") INSERT INTO Tabela SELECT x, 'a', 'b', 'c', 'd' FROM n");
    }

private:
    sqlite3* db_ = nullptr;
};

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
        connection.exec("BEGIN IMMEDIATE; DELETE FROM Tabela; COMMIT");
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
