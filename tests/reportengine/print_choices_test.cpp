/*
 * Checks the two steps behind printing. chosenPages turns the range the print dialog left on a
 * QPrinter into page indexes counted from 0, for a five-page document. printSequence expands those
 * indexes into the order in which pages reach the printer, for a given copy count, collation and
 * page order. Each step is a table of named cases fed through gtest parameters.
 */
#include <gtest/gtest.h>

#include <QPageRanges>
#include <QPrinter>

#include "report_printing.h"

namespace {

// What the print dialog leaves on the printer, over a document of five pages.
struct Choice {
    const char* name;
    QPrinter::PrintRange range;
    const char* pageRanges;  // as typed in the dialog, pages counted from 1
    int currentPage;         // the page the preview shows, counted from 0
    // The expected pages, counted from 0: "2-3" gives {1, 2}, and "4-9" is cut at the fifth page
    // to {3, 4}.
    std::vector<int> pages;
    friend void PrintTo(const Choice& c, std::ostream* out) { *out << c.name; }
};

class ChosenPages : public ::testing::TestWithParam<Choice> {};

TEST_P(ChosenPages, AreThePagesTheDialogChose) {
    QPrinter printer;
    printer.setPrintRange(GetParam().range);
    printer.setPageRanges(QPageRanges::fromString(QString::fromLatin1(GetParam().pageRanges)));
    EXPECT_EQ(chosenPages(printer, 5, GetParam().currentPage), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, ChosenPages,
    ::testing::Values(Choice{"AllPages", QPrinter::AllPages, "", 2, {0, 1, 2, 3, 4}},
                      Choice{"PageRange", QPrinter::PageRange, "2-3", 0, {1, 2}},
                      Choice{"PageRangePastTheLastPage", QPrinter::PageRange, "4-9", 0, {3, 4}},
                      Choice{"CurrentPage", QPrinter::CurrentPage, "", 2, {2}}),
    [](const auto& test) { return std::string(test.param.name); });

struct Copies {
    const char* name;
    std::vector<int> pages;
    int copies;
    bool collate;
    QPrinter::PageOrder order;
    // The expected order of indexes sent. Collated copies repeat the whole set, and uncollated
    // copies repeat each page in place. LastPageFirst reverses the set first: {0, 1, 2} twice,
    // uncollated and reversed, gives {2, 2, 1, 1, 0, 0}.
    std::vector<int> sequence;
    friend void PrintTo(const Copies& c, std::ostream* out) { *out << c.name; }
};

constexpr auto kFirst = QPrinter::FirstPageFirst;
constexpr auto kLast = QPrinter::LastPageFirst;

class PrintSequence : public ::testing::TestWithParam<Copies> {};

TEST_P(PrintSequence, MakesTheCopiesInTheChosenOrder) {
    EXPECT_EQ(
        printSequence(GetParam().pages, GetParam().copies, GetParam().collate, GetParam().order),
        GetParam().sequence);
}

// One copy is also what a driver that makes the copies itself is given.
INSTANTIATE_TEST_SUITE_P(
    Dialog, PrintSequence,
    ::testing::Values(
        Copies{"CollatedSetAfterSet", {1, 2}, 2, true, kFirst, {1, 2, 1, 2}},
        Copies{"UncollatedEachPageCopiesTimesInARow", {0, 4}, 3, false, kFirst, {0, 0, 0, 4, 4, 4}},
        Copies{"OneCopyEachPageOnce", {1, 2}, 1, false, kFirst, {1, 2}},
        Copies{"NoPagesNothing", {}, 2, true, kFirst, {}},
        Copies{
            "ReverseCollatedSetAfterSetLastFirst", {0, 1, 2}, 2, true, kLast, {2, 1, 0, 2, 1, 0}},
        Copies{
            "ReverseUncollatedLastPageCopiesFirst", {0, 1, 2}, 2, false, kLast, {2, 2, 1, 1, 0, 0}},
        Copies{"ReverseOneCopy", {3, 4}, 1, true, kLast, {4, 3}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
