#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;
class WindowServices;

// Something the operator typed that a handler cannot work with; the message says what to type.
class EntryError : public std::runtime_error {
public:
    explicit EntryError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Runs the work of a button under the hourglass. A failure ends the work at the step where it
// happened, leaving what was done in place; the pointer comes back, and then a message box
// tells the operator what went wrong: the EntryError's own text, or `interrupted` and the
// cause. The window stays open.
void runClickHandler(QWidget* window, WindowServices& services, const QString& interrupted,
                     const std::function<void()>& work);
