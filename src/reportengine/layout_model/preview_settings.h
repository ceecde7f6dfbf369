#pragma once

#include <QString>

#include "twips.h"

enum class WindowState { Normal, Maximised };

// How the preview window of a layout opens; the system chooses its place on the screen.
struct PreviewSettings {
    QString caption;
    WindowState windowState = WindowState::Normal;
    QString icon;  // a resource path; empty leaves the desktop's default icon
    Twips clientWidth;
    Twips clientHeight;
};
