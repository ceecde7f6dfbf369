// One Save_reg against a bare SQLite insert-and-commit of the same row on the same file, and
// against the same on a file in write-ahead mode, which is what durability costs at the
// least; a whole "Gravar >" against the same rows stored by a bare loop with the same pause; and one
// pass of "Gravar >" with many rows still listed.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench_window.h"
#include "report_list_view.h"

namespace {

constexpr auto kPause = std::chrono::milliseconds(30);

void check(sqlite3* db, int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// The least a program must do to store one row durably: a prepared insert, bound and run in a
// transaction of its own, on a connection with the engine's synchronisation. In the file's own
// rollback journal a commit syncs the journal twice, its folder and the file; in write-ahead
// mode it syncs the log once.
class BareInsert {
public:
    enum class Journal { FileOwn, WriteAhead };

    explicit BareInsert(const std::string& path, Journal journal = Journal::FileOwn) {
        check(db_, sqlite3_open(path.c_str(), &db_));
        if (journal == Journal::WriteAhead) {
            check(db_, sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
        }
        check(db_, sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr));
        check(db_, sqlite3_prepare_v2(db_,
                                      "INSERT INTO Tabela (Num, Texto1, Texto2, Texto3, Texto4) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5)",
                                      -1, &insert_, nullptr));
    }
    ~BareInsert() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }
    BareInsert(const BareInsert&) = delete;
    BareInsert& operator=(const BareInsert&) = delete;

    void exec(const char* sql) { check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

    void store(int number, const std::string& header, const std::string& value) {
        check(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        sqlite3_bind_int(insert_, 1, number);
        sqlite3_bind_text(insert_, 2, header.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert_, 3, value.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert_, 4, "", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert_, 5, "", -1, SQLITE_STATIC);
        check(db_, sqlite3_step(insert_));
        sqlite3_reset(insert_);
        check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

void BM_SaveReg(benchmark::State& state) {
    BenchWindow window;
    window.form->Text7->setText(QStringLiteral("0001"));
    BareInsert bare(window.database.path());
    BenchDatabase writeAheadFile;
    BareInsert writeAhead(writeAheadFile.path(), BareInsert::Journal::WriteAhead);
    const std::string header = window.form->Text3->text().toStdString();
    const std::string value = window.form->Text4->text().toStdString();
    // In runs of rows, as in a batch: a commit of one connection makes the other read its
    // pages afresh, which a program that is the file's only writer does not pay at each row.
    constexpr int kRun = 20;
    const auto timeRun = [&](const std::function<void()>& store) {
        const auto start = Clock::now();
        for (int i = 0; i < kRun; ++i) {
            store();
        }
        return secondsSince(start);
    };
    double saveReg = 0;
    double bareSeconds = 0;
    double writeAheadSeconds = 0;
    for (auto _ : state) {
        const double seconds = timeRun([&] { window.form->Save_reg(); });
        saveReg += seconds;
        state.SetIterationTime(seconds / kRun);
        bareSeconds += timeRun([&] { bare.store(1, header, value); });
        writeAheadSeconds += timeRun([&] { writeAhead.store(1, header, value); });
    }
    const double rows = kRun * static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000 * bareSeconds / rows;
    state.counters["ratio"] = saveReg / bareSeconds;
    state.counters["wal_ms"] = 1000 * writeAheadSeconds / rows;
    state.counters["ratio_to_wal"] = saveReg / writeAheadSeconds;
}

BENCHMARK(BM_SaveReg)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole "Gravar >" of `rows` rows, pausing after each as the program does; the bare loop
// stores the same rows on the same file and pauses as long.
void BM_BatchSave(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    double batchSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        BenchWindow window;
        window.generate(1, rows);
        window.services.onPause = [] { std::this_thread::sleep_for(kPause); };
        const std::string header = window.form->Text3->text().toStdString();
        const std::string value = window.form->Text4->text().toStdString();
        const auto start = Clock::now();
        window.form->Command3->click();
        const double seconds = secondsSince(start);
        batchSeconds += seconds;
        state.SetIterationTime(seconds);

        BareInsert bare(window.database.path());
        const auto bareStart = Clock::now();
        for (int number = 1; number <= rows; ++number) {
            bare.store(number, header, value);
            std::this_thread::sleep_for(kPause);
        }
        bareSeconds += secondsSince(bareStart);
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = batchSeconds / bareSeconds;
}

BENCHMARK(BM_BatchSave)->Arg(100)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Thrown from the pause to end a batch early, as any failure inside the handler ends it.
struct BatchStopped {};

// Passes of "Gravar >" with `listed` rows in the list, the pause aside. With `storing` 0 every
// store fails at once (the row is still removed), which leaves the work of the list, the boxes
// and the progress bar; `top_row_current` 1 has the operator's current row at the top, where
// the rows leave.
void BM_BatchPass(benchmark::State& state) {
    const int listed = static_cast<int>(state.range(0));
    const bool storing = state.range(1) != 0;
    state.SetLabel(storing ? "storing" : "not storing");
    constexpr int kPasses = 500;
    for (auto _ : state) {
        BenchWindow window;
        window.generate(1, listed);
        if (state.range(2) != 0) {
            window.form->List1->setCurrentIndex(window.form->List1->items().index(0, 0));
        }
        int passes = 0;
        window.services.onPause = [&passes] {
            if (++passes == kPasses) {
                throw BatchStopped{};
            }
        };
        if (!storing) {
            // Without its stored query every store fails at the lookup.
            BareInsert(window.database.path())
                .exec("DELETE FROM StoredQueries WHERE Name = 'Ins_tabela'");
        }
        const auto start = Clock::now();
        window.form->Command3->click();
        state.SetIterationTime(secondsSince(start) / kPasses);
        if (window.form->List1->items().count() != listed - kPasses) {
            state.SkipWithError("the batch did not run the passes");
        }
    }
}

BENCHMARK(BM_BatchPass)
    ->ArgNames({"listed", "storing", "top_row_current"})
    ->ArgsProduct({{1'000, 100'000, 1'000'000}, {0, 1}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
