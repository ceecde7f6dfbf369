// "Gerar >" against the least that listing needs: the same rows appended to the same widget,
// brought into view once at the end.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "bench_window.h"
#include "report_list_view.h"

namespace {

void appendAndScrollOnce(Form1& form, int count) {
    VoucherListModel& rows = form.List1->items();
    const std::array<QString, VoucherListModel::kSubItemCount> subItems{
        form.Text3->text(), form.Text5->text(), form.Text6->text(), form.Text4->text()};
    for (int number = 1; number <= count; ++number) {
        rows.append({QString::number(number), subItems});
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

double timeBareLoop(int count) {
    BenchWindow window;
    const auto start = Clock::now();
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
    timeBareLoop(count);
    bool generationFirst = true;
    for (auto _ : state) {
        // Taking turns at going first, so that neither always meets a heap the other has grown.
        double seconds = 0;
        if (generationFirst) {
            seconds = timeGeneration(count, bytesPerRow);
            bare += timeBareLoop(count);
        } else {
            bare += timeBareLoop(count);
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

}  // namespace
