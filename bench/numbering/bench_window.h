#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "form1.h"
#include "window_services.h"

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The desktop seam as a benchmark needs it: the real hourglass, message boxes closed at once,
// and no pause, since the 30 ms would drown what is measured; `onPause` lets a benchmark act
// between two passes of a batch instead.
class BenchServices final : public WindowServices {
public:
    void showMessage(QWidget*, QMessageBox::Icon, const QString&, const QString&) override {}
    void showHourglass() override;
    void restorePointer() override;
    void pause(int /*milliseconds*/) override {
        if (onPause) {
            onPause();
        }
    }
    std::function<void()> onPause;
};

// A copy of the pristine voucher database, on the disk that holds the benchmark (a temporary
// folder may live in memory, where a commit costs nothing), opened as start-up opens it.
class BenchDatabase {
public:
    BenchDatabase();
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    std::string path() const;
    void open();

private:
    QTemporaryDir dir_;
};

// A main window, shown, over an open BenchDatabase.
struct BenchWindow {
    BenchWindow();
    // Lists first..last through "Gerar >" and lets the event loop settle, as it does before
    // the operator can press the next button.
    void generate(int first, int last);

    BenchDatabase database;
    BenchServices services;
    std::unique_ptr<Form1> form;
};
