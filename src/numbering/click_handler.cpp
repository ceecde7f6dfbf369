#include "click_handler.h"

#include <QWidget>
#include <new>

#include "db_error.h"
#include "hourglass.h"
#include "window_services.h"

namespace {

QString causeOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DbError&) {
        // The stored-query procedures report their own failures; only a failed undo gets here.
        return QStringLiteral(
            "O banco de dados não conseguiu desfazer uma operação que falhou. Feche o programa "
            "e abra-o de novo antes de continuar.");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Não há memória suficiente.");
    } catch (...) {
        return QStringLiteral("Ocorreu uma falha inesperada.");
    }
}

// Tells the operator why the work ended.
void showFailure(QWidget* window, WindowServices& services, const QString& interrupted,
                 const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EntryError& error) {
        services.showMessage(window, QMessageBox::Warning, window->windowTitle(), error.message());
    } catch (...) {
        services.showMessage(window, QMessageBox::Critical, window->windowTitle(),
                             interrupted + u'\n' + causeOf(failure));
    }
}

}  // namespace

void runClickHandler(QWidget* window, WindowServices& services, const QString& interrupted,
                     const std::function<void()>& work) {
    // Nothing may leave a click handler: the event loop that called it cannot take a failure.
    try {
        const Hourglass hourglass(services);
        work();
    } catch (...) {
        try {
            showFailure(window, services, interrupted, std::current_exception());
        } catch (...) {
            // Not even the box could be made (no memory left for it): the window stays open
            // without it.
        }
    }
}
