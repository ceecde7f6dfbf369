#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "layout_run.h"
#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "qstring_printer.h"
#include "render_probe.h"

namespace {

using LayoutOf = const LayoutDefinition& (*)();

// What a page shows of its rows: where its bands start and the numbers its copies print.
struct PageShows {
    std::vector<int> bandTops;
    std::vector<QString> numbers;

    bool operator==(const PageShows&) const = default;
    friend void PrintTo(const PageShows& page, std::ostream* out) {
        *out << "bands at";
        for (const int top : page.bandTops) {
            *out << ' ' << top;
        }
        *out << ", numbers";
        for (const QString& number : page.numbers) {
            *out << ' ' << number.toStdString();
        }
    }
};

struct PagesCase {
    const char* name;
    LayoutOf layout;
    std::vector<long long> numbers;
    std::vector<PageShows> expected;
    friend void PrintTo(const PagesCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(LayoutPages, ShowEveryNumberOnBothCopies) {
    const LayoutRun run(GetParam().layout(), GetParam().numbers);
    std::vector<PageShows> pages;
    for (std::size_t i = 0; i < run.pageCount(); ++i) {
        pages.push_back({run.bandTops(i), numbersOn(run.page(i))});
    }
    EXPECT_EQ(pages, GetParam().expected);
}

// The fuel vouchers take a page per distinct number, their group header at the top margin;
// the gas vouchers take a band per row, two bands to a page.
INSTANTIATE_TEST_SUITE_P(
    Vouchers, LayoutPages,
    ::testing::Values(
        PagesCase{"arList2_PagePerNumber",
                  arList2,
                  {3, 1, 2},
                  {{{720}, {"001", "001"}}, {{720}, {"002", "002"}}, {{720}, {"003", "003"}}}},
        PagesCase{"arList2_RepeatedNumberOnePage", arList2, {9, 9}, {{{720}, {"009", "009"}}}},
        PagesCase{"arList2_WideNumberWhole", arList2, {1234}, {{{720}, {"1234", "1234"}}}},
        PagesCase{"arList_PagePerNumber",
                  arList,
                  {1, 2, 3},
                  {{{720}, {"001", "001"}}, {{720}, {"002", "002"}}, {{720}, {"003", "003"}}}},
        PagesCase{"arList_RepeatedNumberOnePage", arList, {9, 9}, {{{720}, {"009", "009"}}}},
        PagesCase{"arList_WideNumberWhole", arList, {1234}, {{{720}, {"1234", "1234"}}}},
        PagesCase{"arGas_TwoBandsAPageTheLastAloneAtTheTop",
                  arGas,
                  {1, 2, 3, 4, 5},
                  {{{500, 6065}, {"001", "001", "002", "002"}},
                   {{500, 6065}, {"003", "003", "004", "004"}},
                   {{500}, {"005", "005"}}}},
        PagesCase{"arGas_RepeatedNumberTwoBands",
                  arGas,
                  {9, 9},
                  {{{500, 6065}, {"009", "009", "009", "009"}}}},
        PagesCase{"arGas_WideNumberWhole", arGas, {1234}, {{{500}, {"1234", "1234"}}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Only the number reaches paper; the texts stored with it never do.
struct NamedLayout {
    const char* name;
    LayoutOf layout;
    friend void PrintTo(const NamedLayout& l, std::ostream* out) { *out << l.name; }
};

class StoredTexts : public ::testing::TestWithParam<NamedLayout> {};

TEST_P(StoredTexts, AreNeverPrinted) {
    const LayoutRun run(GetParam().layout(), {1, 2},
                        {"TEXTO-UM", "TEXTO-DOIS", "TEXTO-TRES", "TEXTO-QUATRO"});
    ASSERT_GE(run.pageCount(), 1u);
    for (std::size_t i = 0; i < run.pageCount(); ++i) {
        for (const QString& line : linesOn(run.page(i))) {
            EXPECT_FALSE(line.contains(QStringLiteral("TEXTO-"))) << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vouchers, StoredTexts,
                         ::testing::Values(NamedLayout{"arList2", arList2},
                                           NamedLayout{"arList", arList},
                                           NamedLayout{"arGas", arGas}));

// The gas voucher's number box holds eight digits at 14 pt bold; from nine on, the number is
// cut at the box's right edge and nothing of it shows beyond.
TEST(GasVoucherNumber, FromNineDigitsOnIsCutAtTheRightEdgeOfItsBox) {
    const LayoutRun run(arGas(), {12345678, 123456789});
    const DisplayList page = run.page(0);
    std::vector<std::pair<QString, bool>> numbers;  // each number and whether it is cut
    for (const DisplayItem& item : page) {
        const auto* text = std::get_if<TextItem>(&item);
        if (text && numbersOn({item}).size() == 1) {
            const double width = QFontMetricsF(text->font).horizontalAdvance(text->lines[0].text);
            EXPECT_EQ(width > text->frameWidth.count(), text->clipped);
            numbers.emplace_back(text->lines[0].text, text->clipped);
        }
    }
    EXPECT_EQ(
        numbers,
        (std::vector<std::pair<QString, bool>>{
            {"12345678", false}, {"12345678", false}, {"123456789", true}, {"123456789", true}}));

    // The lower band's left copy, one pixel to the twip, from 40 twips inside the box's
    // right edge to well before the frame, above the border line the number stands on.
    const Box field = std::get<Field>(*controlNamed(arGas(), "Field21").control).box;
    const TwipsPoint from{1000_tw + field.right() - 40_tw, 6065_tw + field.top};
    const QImage image = renderPage(page, Twips::kPerInch, {190, field.height.count() - 20}, from);
    EXPECT_GT(inkIn(image, QRect(0, 0, 40, image.height())), 0);
    EXPECT_EQ(inkIn(image, QRect(41, 0, 149, image.height())), 0);
}

}  // namespace
