#include <gtest/gtest.h>

#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "form1_fixture.h"
#include "report_list_view.h"

namespace {

// The values at which the progress bar was painted.
class PaintedValues : public QObject {
public:
    explicit PaintedValues(QProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            values.push_back(bar_->value());
        }
        return false;
    }
    std::vector<int> values;

private:
    QProgressBar* bar_;
};

class BatchSave : public Form1Fixture {
protected:
    void generate(const char* first, const char* last) {
        form->Text1->setText(QString::fromUtf8(first));
        form->Text2->setText(QString::fromUtf8(last));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        ASSERT_TRUE(form->Command3->isEnabled());
    }
    void save() { QTest::mouseClick(form->Command3, Qt::LeftButton); }
    void expectFinished() {
        EXPECT_EQ(form->List1->items().count(), 0);
        EXPECT_EQ(form->pbr->value(), 0);
        EXPECT_TRUE(form->Command2->isEnabled());
        EXPECT_FALSE(form->Command3->isEnabled());
        EXPECT_FALSE(form->Command1->isEnabled());
        EXPECT_EQ(services.hourglassDepth, 0);
    }
};

TEST_F(BatchSave, StoresTheTopRowAtEachPassWithProgressAndAPause) {
    generate("9", "13");
    // A row the operator picked changes nothing: the top row goes first.
    form->List1->setCurrentIndex(form->List1->items().index(2, 0));
    PaintedValues painted(form->pbr);
    std::vector<int> shown, paintedAtPause;
    services.onPause = [&] {
        shown.push_back(form->pbr->value());
        paintedAtPause.push_back(painted.values.empty() ? -1 : painted.values.back());
    };

    save();

    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"9", "10", "11", "12", "13"}));
    EXPECT_EQ(database.column("SELECT DISTINCT Texto1 || '|' || Texto2 || '|' || Texto3 || '|' || "
                              "Texto4 FROM Tabela"),
              std::vector<std::string>{"PREFEITURA DO MUNICÍPIO DE QUIRANDELO|R$ 2,00||"});
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(paintedAtPause, shown) << "the bar is not painted while the batch runs";
    EXPECT_EQ(form->pbr->maximum(), 5);
    EXPECT_EQ(services.pauses, std::vector<int>(5, 30));
    EXPECT_EQ(form->Text7->text(), "0013");
    EXPECT_TRUE(services.messages.empty());
    expectFinished();
}

TEST_F(BatchSave, OfAnEmptyListShowsAnEmptyBarAndEnablesPrinting) {
    generate("100", "1");

    save();

    EXPECT_TRUE(services.pauses.empty());
    EXPECT_LT(form->pbr->minimum(), form->pbr->maximum()) << "a busy indicator, not an empty bar";
    expectFinished();
}

TEST_F(BatchSave, ReportsEveryRowThatCannotBeStoredAndGoesOn) {
    database.exec(
        "DELETE FROM StoredQueryParameters WHERE QueryName = 'Ins_tabela';"
        "DELETE FROM StoredQueries WHERE Name = 'Ins_tabela';");
    generate("1", "3");
    std::vector<int> shownAtMessage;
    services.onMessage = [&] { shownAtMessage.push_back(form->pbr->value()); };

    save();

    EXPECT_EQ(services.messages,
              std::vector<RecordingServices::Message>(
                  3, critical("Atualização de Cliente", "Falha na abertura de consulta.")));
    EXPECT_EQ(shownAtMessage, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(storedNumbers().empty());
    expectFinished();
}

TEST_F(BatchSave, RefusesToStartWhileARangeBoxIsEmpty) {
    generate("1", "3");
    for (QLineEdit* box : {form->Text1, form->Text2}) {
        const QString typed = box->text();
        box->clear();
        services.messages.clear();

        save();

        EXPECT_TRUE(storedNumbers().empty());
        EXPECT_EQ(form->List1->items().count(), 3);
        EXPECT_TRUE(form->Command3->isEnabled());
        EXPECT_FALSE(form->Command2->isEnabled());
        EXPECT_EQ(services.hourglassDepth, 0);
        ASSERT_EQ(services.messages.size(), 1U);
        EXPECT_EQ(services.messages[0].icon, QMessageBox::Warning);
        box->setText(typed);
    }
    save();
    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(BatchSave, EndsAtTheRowWhoseFailedStoreCannotBeUndone) {
    generate("1", "4");
    refuseInserts("NEW.Num = 2");
    refuseRollbacks();

    save();

    EXPECT_EQ(storedNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(listedNumbers(), (std::vector<QString>{"0002", "0003", "0004"}));
    EXPECT_TRUE(form->Command3->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_EQ(services.hourglassDepth, 0);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(services.messages.size(), 2U);
    EXPECT_EQ(services.messages[0],
              critical("Atualização de Cliente", "Falha na gravação dos dados."));
    EXPECT_EQ(services.messages[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(services.messages[1].text.startsWith("A gravação foi interrompida."));
}

}  // namespace
