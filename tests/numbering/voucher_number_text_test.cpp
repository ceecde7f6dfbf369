#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "voucher_number_text.h"

namespace {

struct Case {
    const char* text;  // UTF-8
    std::optional<std::int32_t> number;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class VoucherNumberText : public ::testing::TestWithParam<Case> {};

TEST_P(VoucherNumberText, ReadsWholeNumbersAndRefusesAllElse) {
    EXPECT_EQ(voucherNumberFromText(QString::fromUtf8(GetParam().text)), GetParam().number);
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Accepted, VoucherNumberText,
    ::testing::Values(Case{"1", 1}, Case{"100", 100}, Case{"0", 0}, Case{"-0", 0},
                      // as the list writes them
                      Case{"0007", 7}, Case{"-0003", -3}, Case{"10000", 10000},
                      Case{"000000000000000000000012", 12},
                      // sign, spaces around
                      Case{"+5", 5}, Case{"  42 ", 42}, Case{"\t7\n", 7}, Case{"\u00a08", 8},
                      // thousands grouped with dots
                      Case{"1.000", 1000}, Case{"10.000", 10000}, Case{"-1.000", -1000},
                      Case{"2.147.483.647", kMax}, Case{"-2.147.483.648", kMin},
                      // the limits
                      Case{"2147483647", kMax}, Case{"-2147483648", kMin}));

INSTANTIATE_TEST_SUITE_P(
    Refused, VoucherNumberText,
    ::testing::Values(Case{"", {}}, Case{"   ", {}}, Case{"-", {}}, Case{"+", {}}, Case{"abc", {}},
                      Case{"12a", {}}, Case{"1 000", {}}, Case{"- 5", {}}, Case{"--5", {}},
                      Case{"+-5", {}},
                      // fractions, and dots that do not group thousands
                      Case{"1,5", {}}, Case{"1,0", {}}, Case{"1.5", {}}, Case{"1.0000", {}},
                      Case{"1000.000", {}}, Case{"0.100", {}}, Case{".100", {}}, Case{"100.", {}},
                      // other notations and digits
                      Case{"1e3", {}}, Case{"0x10", {}}, Case{"\u0663", {}}, Case{"\uff11", {}},
                      // out of range
                      Case{"2147483648", {}}, Case{"-2147483649", {}}, Case{"2.147.483.648", {}},
                      Case{"99999999999999999999", {}}));

}  // namespace
