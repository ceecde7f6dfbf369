#include <gtest/gtest.h>

#include <QStringList>

#include "approved_text.h"
#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "display_list_text.h"
#include "layout_run.h"

namespace {

// One kind of page a form prints, as a run over the given numbers lays it out.
struct PageKind {
    const char* name;  // also the fixture's file name
    const LayoutDefinition& (*layout)();
    std::vector<long long> numbers;
    std::size_t page;
    friend void PrintTo(const PageKind& kind, std::ostream* out) { *out << kind.name; }
};

class FormPages : public ::testing::TestWithParam<PageKind> {};

// Every drawing item of the page, where it lies, its size, text, font and cut, as approved:
// a control that moves, changes or stops printing changes the page's text.
TEST_P(FormPages, PrintAsApproved) {
    const PageKind& kind = GetParam();
    const LayoutRun run(kind.layout(), kind.numbers);
    ASSERT_LT(kind.page, run.pageCount());
    QStringList numbers;
    for (const long long number : kind.numbers) {
        numbers << QString::number(number);
    }
    const QString heading = QStringLiteral("# %1, page %2 of %3, the numbers %4 stored\n")
                                .arg(kind.layout().name)
                                .arg(kind.page + 1)
                                .arg(run.pageCount())
                                .arg(numbers.join(QStringLiteral(", ")));
    expectApproved(heading + displayListText(run.page(kind.page)),
                   QStringLiteral(FORM_PAGES_DIR "/%1.txt").arg(QLatin1String(kind.name)));
}

// The fuel vouchers have one kind of page, a number's group header; the gas vouchers a page
// of two bands and, after an odd count of rows, a last page of one.
INSTANTIATE_TEST_SUITE_P(Vouchers, FormPages,
                         ::testing::Values(PageKind{"arList2_NumberPage", arList2, {7}, 0},
                                           PageKind{"arList_NumberPage", arList, {7}, 0},
                                           PageKind{"arGas_TwoBandPage", arGas, {1, 2, 3}, 0},
                                           PageKind{"arGas_LastPageOneBand", arGas, {1, 2, 3}, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
