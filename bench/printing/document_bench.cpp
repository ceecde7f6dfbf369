// The three printed forms over a voucher table of 100,000 and of 1,000,000 stored rows: the
// heap a document holds for each row, and the preview's first page against a bare read of
// the print query in the same run.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <stdexcept>

#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "preview_window.h"
#include "qt_benchmarks.h"
#include "report.h"
#include "report_document.h"
#include "voucher_printing.h"

namespace {

void check(sqlite3* db, int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// A copy of the pristine voucher database holding the numbers 1 to `rows` with the window's
// start texts, as "Gravar >" stores them; filled in one transaction, so that a million rows
// take a second or two.
class StoredVouchers {
public:
    explicit StoredVouchers(int rows) : dir_(QCoreApplication::applicationDirPath() + "/db-XXXXXX") {
        if (!QFile::copy(QStringLiteral(PRISTINE_DATABASE_FILE), path())) {
            throw std::runtime_error("cannot copy " PRISTINE_DATABASE_FILE);
        }
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        sqlite3* db = nullptr;
        check(db, sqlite3_open(path().toUtf8().constData(), &db));
        sqlite3_stmt* insert = nullptr;
        check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        check(db, sqlite3_prepare_v2(db, "INSERT INTO Tabela VALUES (?1, ?2, ?3, '', '')", -1,
                                     &insert, nullptr));
        sqlite3_bind_text(insert, 2, "PREFEITURA DO MUNICÍPIO DE QUIRANDELO", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, "R$ 2,00", -1, SQLITE_STATIC);
        for (int number = 1; number <= rows; ++number) {
            sqlite3_bind_int(insert, 1, number);
            check(db, sqlite3_step(insert));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
        sqlite3_close(db);
    }
    QString path() const { return dir_.filePath(QStringLiteral("Rifa.mdb")); }

private:
    QTemporaryDir dir_;
};

// Each table built once a run, when a benchmark first asks for it.
const StoredVouchers& storedVouchers(int rows) {
    static std::map<int, StoredVouchers> tables;
    return tables.try_emplace(rows, rows).first->second;
}

// The form a benchmark argument names; its label says which.
const LayoutDefinition& form(std::int64_t index) {
    switch (index) {
        case 0:
            return arList2();
        case 1:
            return arList();
        default:
            return arGas();
    }
}

DataControl boundTo(const StoredVouchers& table) {
    return {.DatabaseName = table.path(), .RecordSource = kPrintQuery};
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The heap a document holds for each stored row, its rows read and paginated, at 100,000 and
// at 1,000,000 rows; `flatness` is the second over the first, 1 when a row costs the same
// however many there are.
void BM_DocumentMemory(benchmark::State& state) {
    const LayoutDefinition& layout = form(state.range(0));
    state.SetLabel(layout.name.toStdString());
    // Once, unmeasured, so that the fonts and the shared pictures are loaded before.
    ReportDocument(layout, boundTo(storedVouchers(1)));
    const auto bytesPerRow = [&layout](int rows) {
        const DataControl data = boundTo(storedVouchers(rows));
        const std::size_t before = heapInUse();
        const ReportDocument document(layout, data);
        return (static_cast<double>(heapInUse()) - static_cast<double>(before)) / rows;
    };
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few = bytesPerRow(100'000);
        many = bytesPerRow(1'000'000);
    }
    state.counters["bytes_per_row_at_100000"] = few;
    state.counters["bytes_per_row_at_1000000"] = many;
    state.counters["flatness"] = many / few;
}

PreviewWindow* shownPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<PreviewWindow*>(widget); preview && preview->isVisible()) {
            return preview;
        }
    }
    throw std::runtime_error("no preview window");
}

// The print query read to its end over a connection of its own, nothing kept: the least that
// the rows of any preview can cost.
void bareRead(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// From Show to the preview window with its first page painted, as the print button opens it,
// against a bare read of the same rows, taking turns at going first.
void BM_PreviewFirstPage(benchmark::State& state) {
    const LayoutDefinition& layout = form(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const StoredVouchers& table = storedVouchers(rows);
    state.SetLabel(layout.name.toStdString());
    const auto showPreview = [&] {
        const auto report = Report::create(layout);
        report->dataControl() = boundTo(table);
        report->Show();
        PreviewWindow* window = shownPreview();
        window->grab();
        return window;
    };
    const auto closePreview = [](PreviewWindow* window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    closePreview(showPreview());
    double preview = 0;
    double bare = 0;
    bool previewFirst = true;
    for (auto _ : state) {
        const auto previewSide = [&] {
            PreviewWindow* window = nullptr;
            const double seconds = secondsOf([&] { window = showPreview(); });
            closePreview(window);
            preview += seconds;
            state.SetIterationTime(seconds);
        };
        const auto bareSide = [&] { bare += secondsOf([&] { bareRead(table.path()); }); };
        if (previewFirst) {
            previewSide();
            bareSide();
        } else {
            bareSide();
            previewSide();
        }
        previewFirst = !previewFirst;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = preview * 1000 / runs;
    state.counters["bare_read_ms"] = bare * 1000 / runs;
    state.counters["ratio_to_bare_read"] = preview / bare;
}

BENCHMARK(BM_DocumentMemory)
    ->ArgName("form")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage)
    ->ArgNames({"form", "rows"})
    ->ArgsProduct({{0, 1, 2}, {1'000'000}})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Without the numbering benchmarks' setting of the heap: a document's large blocks come fresh
// from the system each time, as they do in the program.
int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
