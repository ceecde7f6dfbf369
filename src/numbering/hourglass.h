#pragma once

#include "window_services.h"

// Shows the hourglass for as long as it lives, so that every way out of a handler, a failure
// included, gives the pointer back.
class Hourglass {
public:
    explicit Hourglass(WindowServices& services) : services_(services) {
        services_.showHourglass();
    }
    ~Hourglass() { services_.restorePointer(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    WindowServices& services_;
};
