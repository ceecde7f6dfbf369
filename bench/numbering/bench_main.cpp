#include <malloc.h>

#include <climits>

#include "qt_benchmarks.h"

int main(int argc, char** argv) {
    // Freed memory stays with the process: a benchmark that follows another does not pay for
    // the pages the first gave back.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, INT_MAX);
    return runQtBenchmarks(argc, argv);
}
