#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <climits>

// The benchmarks drive real widgets, so they run inside a QApplication on the offscreen
// platform: no display is needed, and nothing reaches a screen.
int main(int argc, char** argv) {
    // Freed memory stays with the process: a benchmark that follows another does not pay for
    // the pages the first gave back.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, INT_MAX);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
