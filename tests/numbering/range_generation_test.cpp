#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "form1_fixture.h"
#include "report_list_view.h"

namespace {

class RangeGeneration : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        database.exec("INSERT INTO Tabela VALUES (5, 'a', 'b', 'c', 'd')");
    }
    void generate(const char* first, const char* last) {
        form->Text1->setText(QString::fromUtf8(first));
        form->Text2->setText(QString::fromUtf8(last));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }
    // The buttons as a failed generation leaves them, with the pointer back to normal.
    void expectNothingSwitched() {
        EXPECT_TRUE(form->Command1->isEnabled());
        EXPECT_FALSE(form->Command3->isEnabled());
        EXPECT_FALSE(form->Command2->isEnabled());
        EXPECT_EQ(services.hourglassDepth, 0);
        EXPECT_TRUE(form->isVisible());
    }
    // A refused range: the table emptied, no row listed, and one warning that says `said`.
    void expectRefused(const QString& said) {
        EXPECT_TRUE(storedNumbers().empty());
        EXPECT_TRUE(listedNumbers().empty());
        expectNothingSwitched();
        ASSERT_EQ(services.messages.size(), 1U);
        EXPECT_EQ(services.messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(services.messages[0].title, "Gera cartelas numeradas");
        EXPECT_TRUE(services.messages[0].text.contains(said))
            << services.messages[0].text.toStdString();
    }
};

TEST_F(RangeGeneration, ListsTheStartRangeWithTheHiddenTextsAndSwitchesTheButtons) {
    QTest::mouseClick(form->Command1, Qt::LeftButton);

    const VoucherListModel& rows = form->List1->items();
    ASSERT_EQ(rows.count(), 100);
    for (int i = 0; i < rows.count(); ++i) {
        EXPECT_EQ(rows.row(i).text, QString::asprintf("%04d", i + 1));
        EXPECT_EQ(
            rows.row(i).subItems,
            (std::array<QString, 4>{"PREFEITURA DO MUNICÍPIO DE QUIRANDELO", "", "", "R$ 2,00"}));
    }
    EXPECT_TRUE(storedNumbers().empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.hourglassShown, 1);
    EXPECT_EQ(services.hourglassDepth, 0);
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command3->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());

    QCoreApplication::processEvents();
    const QRect lastRow = form->List1->visualRect(rows.index(99, 0));
    EXPECT_TRUE(form->List1->viewport()->rect().contains(lastRow)) << "the last row is not in view";
}

struct Range {
    const char* first;
    const char* last;
    std::vector<QString> listed;
};

void PrintTo(const Range& r, std::ostream* os) {
    *os << r.first << " to " << r.last;
}

class RangeGenerationOf : public RangeGeneration, public ::testing::WithParamInterface<Range> {};

TEST_P(RangeGenerationOf, ListsEveryNumberOfTheRangeThroughThePicture) {
    generate(GetParam().first, GetParam().last);

    EXPECT_EQ(listedNumbers(), GetParam().listed);
    EXPECT_TRUE(storedNumbers().empty());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command3->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(RowTexts, RangeGenerationOf,
                         ::testing::Values(Range{"0", "0", {"0000"}}, Range{"7", "7", {"0007"}},
                                           Range{"9999", "10000", {"9999", "10000"}},
                                           Range{"-3", "-3", {"-0003"}},
                                           Range{"-12345", "-12345", {"-12345"}},
                                           Range{"-1", "1", {"-0001", "0000", "0001"}}));

INSTANTIATE_TEST_SUITE_P(
    Ends, RangeGenerationOf,
    ::testing::Values(Range{"2147483640",
                            "2147483647",
                            {"2147483640", "2147483641", "2147483642", "2147483643", "2147483644",
                             "2147483645", "2147483646", "2147483647"}},
                      Range{"-2147483648", "-2147483647", {"-2147483648", "-2147483647"}},
                      Range{"100", "1", {}}, Range{" +1.000 ", "1.001", {"1000", "1001"}}));

struct BadRange {
    const char* first;
    const char* last;
    const char* box;  // as the message names it
};

void PrintTo(const BadRange& r, std::ostream* os) {
    *os << '"' << r.first << "\" to \"" << r.last << '"';
}

class RangeGenerationRefuses : public RangeGeneration,
                               public ::testing::WithParamInterface<BadRange> {};

TEST_P(RangeGenerationRefuses, ARangeTextThatIsNoWholeNumberAfterEmptyingTheTable) {
    generate(GetParam().first, GetParam().last);

    expectRefused(QString::fromUtf8(GetParam().box));
    EXPECT_TRUE(services.messages.at(0).text.contains("2.147.483.647"));
}

INSTANTIATE_TEST_SUITE_P(Texts, RangeGenerationRefuses,
                         ::testing::Values(BadRange{"", "100", "inicial (caixa \"DE\")"},
                                           BadRange{"abc", "100", "inicial (caixa \"DE\")"},
                                           BadRange{"1,5", "100", "inicial (caixa \"DE\")"},
                                           BadRange{"1", "2147483648", "final (caixa \"A\")"},
                                           BadRange{"1", "", "final (caixa \"A\")"},
                                           BadRange{"-2147483649", "x", "inicial (caixa \"DE\")"}));

class RangeGenerationTooLong : public RangeGeneration,
                               public ::testing::WithParamInterface<Range> {};

TEST_P(RangeGenerationTooLong, ListsNothingAndSaysHowManyRowsTheListTakes) {
    generate(GetParam().first, GetParam().last);

    expectRefused(QStringLiteral("1.000.000"));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeGenerationTooLong,
                         ::testing::Values(Range{"1", "2147483647", {}},
                                           Range{"-2147483648", "2147483647", {}},
                                           Range{"0", "1000000", {}}));

TEST_F(RangeGeneration, ListsTheLongestRangeTheListTakes) {
    generate("-1000000", "-1");

    EXPECT_EQ(form->List1->items().count(), 1'000'000);
    EXPECT_EQ(form->List1->items().row(999'999).text, "-0001");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(form->Command3->isEnabled());
}

TEST_F(RangeGeneration, EndsQuietlyWhenEvenTheMessageBoxCannotBeMade) {
    services.onMessage = [] { throw std::bad_alloc(); };

    generate("abc", "100");

    EXPECT_EQ(services.messages.size(), 1U);
    expectNothingSwitched();
}

TEST_F(RangeGeneration, ARefusedRangeCanBeCorrectedAndGeneratedAgain) {
    generate("1", "três");
    generate("1", "3");

    EXPECT_EQ(listedNumbers(), (std::vector<QString>{"0001", "0002", "0003"}));
    EXPECT_TRUE(form->Command3->isEnabled());
}

TEST_F(RangeGeneration, DropsRowsThatAFailedGenerationLeftBeforeListing) {
    form->List1->items().append({QStringLiteral("0001"), {}});
    form->List1->items().append({QStringLiteral("0002"), {}});

    generate("5", "6");

    EXPECT_EQ(listedNumbers(), (std::vector<QString>{"0005", "0006"}));
}

TEST_F(RangeGeneration, EndsWithAMessageWhenTheEmptyingCannotBeUndone) {
    refuseDeletes();
    refuseRollbacks();

    generate("1", "3");

    EXPECT_TRUE(listedNumbers().empty());
    expectNothingSwitched();
    ASSERT_EQ(services.messages.size(), 2U);
    EXPECT_EQ(services.messages[0],
              critical("Exclusão de Cliente", "Falha na exclusão dos dados."));
    EXPECT_EQ(services.messages[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(services.messages[1].text.startsWith("A geração dos números foi interrompida."));
}

}  // namespace
