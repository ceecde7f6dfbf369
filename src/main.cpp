#include <QApplication>
#include <cstdlib>

#include "main_procedure.h"
#include "qt_translations.h"
#include "window_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names what the program writes: the creator of a saved PDF and its default file name.
    QApplication::setApplicationName(QStringLiteral("Cartelas"));
    loadQtTranslations();
    DesktopServices services;
    switch (Module1::Main(services)) {
        case Module1::StartOutcome::WindowShown:
            return QApplication::exec();
        case Module1::StartOutcome::AnotherInstance:
            return EXIT_SUCCESS;
        case Module1::StartOutcome::Failed:
            break;
    }
    return EXIT_FAILURE;
}
