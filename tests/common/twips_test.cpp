#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <type_traits>

#include "twips.h"

// Only arithmetic that keeps a length a length compiles, and it gives a length.
template <typename Result, typename Op, typename A, typename B>
concept Gives = requires(Op op, A a, B b) {
    { op(a, b) } -> std::same_as<Result>;
};
template <typename T>
concept BracedFromInt = requires(void (*take)(T)) {
    take({5});
};

using Plus = std::plus<>;
using Minus = std::minus<>;
using Times = std::multiplies<>;
using Over = std::divides<>;

static_assert(!std::convertible_to<int, Twips>, "a bare number is no length");
static_assert(!std::convertible_to<Twips, int> && !std::convertible_to<Twips, double>);
static_assert(!BracedFromInt<Twips> && !std::is_aggregate_v<Twips>,
              "a braced number is no length either, and the count stays inside");

static_assert(Gives<Twips, Plus, Twips, Twips> && Gives<Twips, Minus, Twips, Twips>);
static_assert(Gives<Twips, Times, Twips, int> && Gives<Twips, Times, int, Twips>);
static_assert(Gives<Twips, Over, Twips, int>);
static_assert(Gives<bool, std::less<>, Twips, Twips> && Gives<bool, std::equal_to<>, Twips, Twips>);

static_assert(!std::invocable<Plus, Twips, int> && !std::invocable<Plus, int, Twips>);
static_assert(!std::invocable<Minus, Twips, int>);
static_assert(!std::invocable<std::less<>, Twips, int> &&
              !std::invocable<std::equal_to<>, Twips, int>);
static_assert(!std::invocable<Times, Twips, Twips>, "twips times twips is an area");
static_assert(!std::invocable<Times, Twips, double> && !std::invocable<Times, double, Twips> &&
                  !std::invocable<Over, Twips, double> && !std::invocable<Times, Twips, long long>,
              "scaling keeps whole twips of an int");
static_assert(!std::invocable<Over, int, Twips> && !std::invocable<Over, Twips, Twips>);

static_assert(300_tw + 45_tw - 15_tw == 330_tw);
static_assert(15_tw * 3 == 3 * 15_tw);
static_assert(7_tw / 2 == 3_tw);
static_assert(Twips{} == 0_tw && 1_tw > Twips{});

TEST(Twips, ConvertsToAndFromDeviceUnits) {
    // Screen pixels drop a remainder.
    EXPECT_EQ((7935_tw).toScreenPixels(), 529);
    EXPECT_EQ((29_tw).toScreenPixels(), 1);
    EXPECT_EQ((1440_tw).toDevice(300), 300.0);
    EXPECT_DOUBLE_EQ((16838_tw).toDevice(96), 1122.5333333333333);
    EXPECT_DOUBLE_EQ(Twips::deviceScale(720), 0.5);

    struct Case {
        double units, dotsPerInch;
        Twips expected;
    };
    for (const Case& c : {Case{96, 96, 1440_tw}, Case{1, 96, 15_tw}, Case{0.4, 1440, 0_tw},
                          Case{0.5, 1440, 1_tw}, Case{2.49, 1440, 2_tw}}) {
        EXPECT_EQ(Twips::fromDevice(c.units, c.dotsPerInch), c.expected)
            << c.units << " units at " << c.dotsPerInch << " dpi";
    }
    EXPECT_EQ(Twips::fromPoints(11.5), 230_tw);
    EXPECT_EQ(Twips::fromPoints(72), 1440_tw);
}
