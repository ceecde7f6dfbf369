#pragma once

// Runs the benchmarks the arguments select inside a QApplication on the offscreen platform,
// so that real widgets can be driven with no display and nothing reaches a screen.
int runQtBenchmarks(int argc, char** argv);
