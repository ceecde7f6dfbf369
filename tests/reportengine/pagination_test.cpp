#include <gtest/gtest.h>

#include "pagination.h"
#include "qstring_printer.h"
#include "test_layouts.h"

namespace {

// A placed band as a test reads it: section name, row, top in twips.
struct Band {
    QString section;
    std::size_t row;
    int top;

    bool operator==(const Band&) const = default;
    friend void PrintTo(const Band& b, std::ostream* os) {
        *os << b.section.toStdString() << "(row " << b.row << " at " << b.top << ")";
    }
};
using Pages = std::vector<std::vector<Band>>;

Pages paginated(const LayoutDefinition& layout, const std::vector<long long>& numbers) {
    Pages pages;
    const PageList list = paginate(layout, voucherRows(numbers));
    for (std::size_t index = 0; index < list.size(); ++index) {
        auto& bands = pages.emplace_back();
        for (const PlacedBand& band : list.at(index).bands) {
            bands.push_back({layout.sections[band.section].name, band.row, band.top.count()});
        }
    }
    return pages;
}

// One page per number: its group header at the top margin, the number's rows under it. The
// page header, detail, group footer and page footer take no room and draw nothing, so no page
// keeps them.
std::vector<Band> numberPage(std::size_t firstRow) {
    return {{"ghNum", firstRow, 720}};
}

struct Case {
    const char* name;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
    LayoutDefinition layout;
    std::vector<long long> numbers;
    Pages expected;
};

// The page-per-number layout whose detail band, still 0 high, prints a mark.
LayoutDefinition markedDetailLayout() {
    LayoutDefinition layout = pagePerNumberLayout();
    layout.sections[2].controls.push_back(
        Line{.name = QStringLiteral("Mark"), .from = {0_tw, 0_tw}, .to = {100_tw, 0_tw}});
    return layout;
}

class Pagination : public ::testing::TestWithParam<Case> {};

TEST_P(Pagination, PlacesBandsOnPages) {
    EXPECT_EQ(paginated(GetParam().layout, GetParam().numbers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Pagination,
    ::testing::Values(Case{"GroupHeaderPerDistinctNumberAndNoTrailingBlankPage",
                           pagePerNumberLayout(),
                           {1, 2, 3},
                           {numberPage(0), numberPage(1), numberPage(2)}},
                      Case{"RepeatedNumberIsOneGroupOnOnePage",
                           pagePerNumberLayout(),
                           {4, 4, 5},
                           {numberPage(0), numberPage(2)}},
                      Case{"ZeroHighBandThatDrawsIsKept",
                           markedDetailLayout(),
                           {4, 4},
                           {{{"ghNum", 0, 720}, {"Detail", 0, 15750}, {"Detail", 1, 15750}}}},
                      Case{"TwoBandsPerLandscapePageAndTheOddOneAlone",
                           twoBandsPerPageLayout(),
                           {1, 2, 3, 4, 5},
                           {{{"Detail", 0, 500}, {"Detail", 1, 6065}},
                            {{"Detail", 2, 500}, {"Detail", 3, 6065}},
                            {{"Detail", 4, 500}}}},
                      Case{"RepeatedNumberInDetailsGivesTwoBands",
                           twoBandsPerPageLayout(),
                           {7, 7},
                           {{{"Detail", 0, 500}, {"Detail", 1, 6065}}}},
                      Case{"EmptySourceGivesNoPage", pagePerNumberLayout(), {}, {}},
                      Case{"EmptySourceOfDetailsGivesNoPage", twoBandsPerPageLayout(), {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Page header and footer that take room: the footer ends at the bottom margin and the
// details fill the room between them.
TEST(Pagination, PageHeaderAndFooterFrameEveryPage) {
    LayoutDefinition layout = twoBandsPerPageLayout();  // landscape: 11906 high
    layout.sections = {
        Section{.name = "Top", .kind = SectionKind::PageHeader, .height = 1000_tw},
        Section{.name = "Row", .kind = SectionKind::Detail, .height = 4000_tw},
        Section{.name = "Bottom", .kind = SectionKind::PageFooter, .height = 706_tw},
    };
    // Room for rows: 11906 - 200 - 706 - (500 + 1000) = 9500, so two rows of 4000 a page.
    const Pages expected{
        {{"Top", 0, 500}, {"Row", 0, 1500}, {"Row", 1, 5500}, {"Bottom", 1, 11000}},
        {{"Top", 2, 500}, {"Row", 2, 1500}, {"Bottom", 2, 11000}}};
    EXPECT_EQ(paginated(layout, {1, 2, 3}), expected);
}

// Nested groups: a change of the outer value reopens the inner group as well.
TEST(Pagination, GroupFootersCloseInnermostFirst) {
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.sections = {
        Section{.name = "Outer",
                .kind = SectionKind::GroupHeader,
                .height = 100_tw,
                .groupField = "Texto1"},
        Section{.name = "Inner",
                .kind = SectionKind::GroupHeader,
                .height = 100_tw,
                .groupField = "num"},
        Section{.name = "Row", .kind = SectionKind::Detail, .height = 100_tw},
        Section{.name = "InnerEnd", .kind = SectionKind::GroupFooter, .height = 100_tw},
        Section{.name = "OuterEnd", .kind = SectionKind::GroupFooter, .height = 100_tw},
    };
    const Pages expected{{{"Outer", 0, 500},
                          {"Inner", 0, 600},
                          {"Row", 0, 700},
                          {"Row", 1, 800},
                          {"InnerEnd", 1, 900},
                          {"Inner", 2, 1000},
                          {"Row", 2, 1100},
                          {"InnerEnd", 2, 1200},
                          {"OuterEnd", 2, 1300}}};
    EXPECT_EQ(paginated(layout, {1, 1, 2}), expected);
}

TEST(Pagination, AnInvisibleSectionIsNotPlaced) {
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.sections.insert(layout.sections.begin(), Section{.name = "Hidden",
                                                            .kind = SectionKind::PageHeader,
                                                            .height = 3000_tw,
                                                            .visible = false});
    EXPECT_EQ(paginated(layout, {1}), (Pages{{{"Detail", 0, 500}}}));
}

}  // namespace
