#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "program_copy.h"
#include "qt_translations.h"

namespace {

// Qt's standard buttons speak Portuguese even where the system's language is English.
TEST(QtTranslations, StandardButtonsReadInPortuguese) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(loadQtTranslations());

    QMessageBox box(QMessageBox::Question, QStringLiteral("Cartelas"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Sim"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
}

// The program itself loads them as it starts. A translator keeps its .qm file mapped into memory
// for as long as it is loaded, so the running program's mappings show it.
TEST(QtTranslations, TheProgramLoadsThemAsItStarts) {
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString translation =
        QFileInfo(translations.filePath(QStringLiteral("qtbase_pt_BR.qm"))).canonicalFilePath();
    ASSERT_FALSE(translation.isEmpty()) << "Qt's Portuguese translation is not installed";
    ProgramCopy program;
    auto process = program.start();
    ASSERT_EQ(program.awaitOutcome(*process), ProgramCopy::Outcome::Running);

    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains((translation + u'\n').toUtf8()));
    process->kill();
    process->waitForFinished();
}

}  // namespace
