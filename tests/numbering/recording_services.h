#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

#include "window_services.h"

// The window's desktop seam for tests: records every message box and closes it at once,
// counts the hourglass, and records the pauses instead of sleeping.
class RecordingServices final : public WindowServices {
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        bool operator==(const Message&) const = default;
        friend void PrintTo(const Message& m, std::ostream* os) {
            *os << "{icon " << m.icon << ", \"" << m.title.toStdString() << "\", \""
                << m.text.toStdString() << "\"}";
        }
    };

    void showMessage(QWidget* /*parent*/, QMessageBox::Icon icon, const QString& title,
                     const QString& text) override {
        messages.push_back({icon, title, text});
        if (onMessage) {
            onMessage();
        }
    }
    void showHourglass() override {
        ++hourglassDepth;
        ++hourglassShown;
    }
    void restorePointer() override { --hourglassDepth; }
    void pause(int milliseconds) override {
        pauses.push_back(milliseconds);
        if (onPause) {
            onPause();
        }
    }

    std::vector<Message> messages;
    int hourglassDepth = 0;  // 0 while the pointer is normal
    int hourglassShown = 0;
    std::vector<int> pauses;
    // Called while a box is open, or in a pause: what the window shows at that moment.
    std::function<void()> onMessage;
    std::function<void()> onPause;
};
