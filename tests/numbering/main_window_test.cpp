#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "form1.h"
#include "report_list_view.h"
#include "window_services.h"

namespace {

class NoServices final : public WindowServices {
public:
    void showMessage(QWidget*, QMessageBox::Icon, const QString&, const QString&) override {}
    void showHourglass() override {}
    void restorePointer() override {}
    void pause(int) override {}
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QString text(QWidget* control) const {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        return {};
    }

    NoServices services;
    Form1 form{services};
};

}  // namespace

TEST_F(MainWindow, ControlsStartWhereAndAsTheyShould) {
    EXPECT_EQ(form.windowTitle(), "Gera cartelas numeradas");
    EXPECT_EQ(form.size(), QSize(7935 / 15, 3690 / 15));
    EXPECT_FALSE(form.windowIcon().isNull());

    struct Row {
        QWidget* control;
        int left, top, width, height;  // twips
        QString text;
        bool visible, enabled;
    };
    const Row rows[] = {
        {form.Text1, 600, 240, 1275, 375, "1", true, true},
        {form.Text2, 2280, 240, 1275, 375, "100", true, true},
        {form.Command1, 300, 840, 1035, 495, "Gerar >", true, true},
        {form.List1, 60, 1440, 7695, 1755, "", true, true},
        {form.Text3, 180, 960, 4515, 315, "PREFEITURA DO MUNICÍPIO DE QUIRANDELO", false, true},
        {form.Text4, 5760, 300, 1695, 315, "R$ 2,00", false, true},
        {form.Label1[0], 240, 300, 855, 255, "DE", true, true},
        {form.Label1[1], 1980, 300, 195, 255, "A", true, true},
        {form.Label1[2], 180, 720, 2175, 255, "CABEÇALHO", false, true},
        {form.Text5, 180, 1620, 7335, 315, "", false, true},
        {form.Label1[3], 180, 1380, 2175, 255, "VALE", false, true},
        {form.Label1[4], 5100, 360, 615, 255, "VALOR", false, true},
        {form.Text6, 180, 2220, 4335, 315, "", false, true},
        {form.Label1[5], 180, 1980, 2175, 255, "CONCORRE DIA", false, true},
        {form.Text7, 3960, 240, 735, 375, "", false, true},
        {form.Command2, 2520, 840, 2235, 495, "Pronto para Imprimir", true, false},
        {form.Command3, 1380, 840, 1095, 495, "Gravar >", true, false},
        {form.pbr, 120, 3240, 7635, 315, "", true, true},
        {form.Option2, 5280, 240, 2055, 255, "Comb. Administração", true, true},
        {form.Option1, 5280, 600, 2055, 255, "Comb. Almoxarife", true, true},
        {form.Option3, 5280, 960, 2055, 255, "Gás e água", true, true},
    };
    EXPECT_EQ(form.children().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " / " + row.control->metaObject()->className());
        EXPECT_EQ(row.control->parentWidget(), &form);
        EXPECT_EQ(row.control->geometry(),
                  QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
        EXPECT_EQ(text(row.control), row.text);
        EXPECT_EQ(row.control->isVisible(), row.visible);
        EXPECT_EQ(row.control->isEnabled(), row.enabled);
    }
}

TEST_F(MainWindow, TextBoxesHaveTheirFontsAndLimits) {
    for (QLineEdit* range : {form.Text1, form.Text2}) {
        EXPECT_EQ(range->font().family(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(range->font().pointSizeF(), 9.75);
        EXPECT_TRUE(range->font().bold());
    }
    EXPECT_EQ(form.Text3->maxLength(), 60);
    EXPECT_EQ(form.Text5->maxLength(), 50);
    EXPECT_EQ(form.Text6->maxLength(), 45);
    EXPECT_EQ(form.Text4->font(), form.font());
}

TEST_F(MainWindow, ListAndProgressBarStartEmpty) {
    const QStringList captions{"Num", "Texto", "Vale", "Concorre", "Valor"};
    const int widths[] = {1440, 3000, 2000, 1800, 1440};
    auto* header = form.List1->header();
    ASSERT_EQ(header->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form.List1->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
        EXPECT_EQ(header->sectionSize(i), widths[i] / 15);
    }
    const auto valueAlignment = form.List1->model()
                                    ->headerData(4, Qt::Horizontal, Qt::TextAlignmentRole)
                                    .value<Qt::Alignment>();
    EXPECT_TRUE(valueAlignment & Qt::AlignRight);
    EXPECT_EQ(form.List1->items().count(), 0);
    EXPECT_EQ(form.pbr->minimum(), 0);
    EXPECT_EQ(form.pbr->maximum(), 100);
    EXPECT_EQ(form.pbr->value(), 0);
    // The labels lie under every other control.
    EXPECT_EQ(form.children().first(), form.Label1[0]);
}

TEST_F(MainWindow, TabWalksTheVisibleEnabledControlsAndEntersTheOptionGroupAtItsChoice) {
    EXPECT_EQ(QApplication::focusWidget(), form.Text1);
    const auto walk = [&] {
        std::vector<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    };
    EXPECT_EQ(walk(), (std::vector<QWidget*>{form.Text1, form.Text2, form.Command1, form.List1,
                                             form.Option2, form.Text1}));

    // The state after listing and storing: only the print button is enabled.
    form.Command1->setEnabled(false);
    form.Command2->setEnabled(true);
    QTest::mouseClick(form.Option3, Qt::LeftButton);
    form.Text1->setFocus();
    EXPECT_EQ(walk(), (std::vector<QWidget*>{form.Text1, form.Text2, form.List1, form.Command2,
                                             form.Option3, form.Text1}));
}

TEST_F(MainWindow, EnterAndEscapePressNoButton) {
    form.Command3->setEnabled(true);
    form.Command2->setEnabled(true);
    QSignalSpy g(form.Command1, &QPushButton::clicked), s(form.Command3, &QPushButton::clicked),
        p(form.Command2, &QPushButton::clicked);
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.Text1, form.Text2, form.Command1, form.List1,
                                         form.Command2, form.Command3, form.Option2}) {
        control->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(control, key);
        }
    }
    EXPECT_EQ(g.count() + s.count() + p.count(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainWindow, ChoosingAnOptionClearsTheOthersAndNothingElse) {
    QTest::mouseClick(form.Option1, Qt::LeftButton);
    EXPECT_TRUE(form.Option1->isChecked());
    EXPECT_FALSE(form.Option2->isChecked());
    EXPECT_FALSE(form.Option3->isChecked());
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_EQ(form.Text1->text(), "1");
}

TEST_F(MainWindow, HeaderClicksLeaveTheRowsAlone) {
    for (const char* number : {"0002", "0010", "0001"}) {
        form.List1->items().append({number, {"a", "", "", "R$ 2,00"}});
    }
    for (int section = 0; section < 5; ++section) {
        const int x = form.List1->header()->sectionViewportPosition(section) + 5;
        QTest::mouseClick(form.List1->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }
    EXPECT_EQ(form.List1->items().row(0).text, "0002");
    EXPECT_EQ(form.List1->items().row(1).text, "0010");
    EXPECT_EQ(form.List1->items().row(2).text, "0001");
}

TEST_F(MainWindow, ResizingMovesNothing) {
    std::vector<QRect> before;
    for (QObject* child : form.children()) {
        before.push_back(qobject_cast<QWidget*>(child)->geometry());
    }
    for (const QSize size : {QSize(900, 700), QSize(120, 80)}) {
        form.resize(size);
        QApplication::processEvents();
        std::vector<QRect> after;
        for (QObject* child : form.children()) {
            after.push_back(qobject_cast<QWidget*>(child)->geometry());
        }
        EXPECT_EQ(after, before);
    }
    form.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(form.Command1->geometry(),
              before.at(static_cast<std::size_t>(form.children().indexOf(form.Command1))));
}

TEST_F(MainWindow, ClosingAsksNothing) {
    EXPECT_TRUE(form.close());
}
