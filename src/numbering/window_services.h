#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// What the main window asks of the desktop besides its own controls: message boxes, the
// hourglass pointer and the pause between stored rows. The program uses the real ones
// (DesktopServices); tests observe the boxes and shorten the pause.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // A modal box with one OK button; returns when the operator closes it.
    virtual void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text) = 0;
    virtual void showHourglass() = 0;
    virtual void restorePointer() = 0;
    virtual void pause(int milliseconds) = 0;
};

class DesktopServices final : public WindowServices {
public:
    void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                     const QString& text) override;
    void showHourglass() override;
    void restorePointer() override;
    void pause(int milliseconds) override;
};
