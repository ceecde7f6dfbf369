// The voucher row on its way from the hidden boxes, through the list, into Tabela: four
// distinct texts, so that any two that change places on the way show.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "form1_fixture.h"
#include "report_list_view.h"

namespace {

using VoucherRow = Form1Fixture;

// What a row of the list shows under each column header.
std::map<QString, QString> shownInRow(const ReportListView& list, int row) {
    const QAbstractItemModel& model = *list.model();
    std::map<QString, QString> shown;
    for (int column = 0; column < model.columnCount(); ++column) {
        shown[model.headerData(column, Qt::Horizontal).toString()] =
            model.data(model.index(row, column)).toString();
    }
    return shown;
}

TEST_F(VoucherRow, CarriesTheFourHiddenTextsThroughTheListIntoTabela) {
    form->Text3->setText(QStringLiteral("CÂMARA DE QUIRANDELO"));  // header
    form->Text4->setText(QStringLiteral("R$ 7,50"));               // value
    form->Text5->setText(QStringLiteral("VALE UM BOTIJÃO"));       // "VALE"
    form->Text6->setText(QStringLiteral("SORTEIO DE 15/03"));      // "CONCORRE DIA"
    form->Text2->setText(QStringLiteral("2"));

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    ASSERT_EQ(form->List1->items().count(), 2);
    EXPECT_EQ(shownInRow(*form->List1, 1), (std::map<QString, QString>{
                                               {"Num", "0002"},
                                               {"Texto", "CÂMARA DE QUIRANDELO"},
                                               {"Vale", "VALE UM BOTIJÃO"},
                                               {"Concorre", "SORTEIO DE 15/03"},
                                               {"Valor", "R$ 7,50"},
                                           }));

    QTest::mouseClick(form->Command3, Qt::LeftButton);

    EXPECT_EQ(database.column("SELECT Num || '|' || Texto1 || '|' || Texto2 || '|' || Texto3 || "
                              "'|' || Texto4 FROM Tabela ORDER BY Num"),
              (std::vector<std::string>{
                  "1|CÂMARA DE QUIRANDELO|R$ 7,50|VALE UM BOTIJÃO|SORTEIO DE 15/03",
                  "2|CÂMARA DE QUIRANDELO|R$ 7,50|VALE UM BOTIJÃO|SORTEIO DE 15/03",
              }));
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
