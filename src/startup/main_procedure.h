#pragma once

class WindowServices;

namespace Module1 {

enum class StartOutcome {
    WindowShown,      // the main window is open; the event loop drives the program from here
    AnotherInstance,  // another instance runs: this one ends at once, having touched nothing
    Failed,           // the database could not be reached: no window, no message
};

// The program's start: refuses a second instance, connects to the voucher database and shows
// the main window, not modal. Never shows a message of its own.
StartOutcome Main(WindowServices& services);

}  // namespace Module1
