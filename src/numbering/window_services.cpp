#include "window_services.h"

#include <QApplication>
#include <QThread>

void DesktopServices::showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopServices::showHourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void DesktopServices::restorePointer() {
    QApplication::restoreOverrideCursor();
}

void DesktopServices::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
