#include <gtest/gtest.h>

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace
