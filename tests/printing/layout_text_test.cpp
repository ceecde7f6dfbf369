#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QMap>
#include <QSet>

#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "layout_run.h"
#include "qstring_printer.h"

namespace {

struct TextCase {
    const char* name;
    const LayoutDefinition& (*layout)();
    const char* band;
    QSet<QString> twoLines;  // the labels whose caption breaks onto a second line
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutTexts : public ::testing::TestWithParam<TextCase> {};

// With Arial's widths, the labels named take two lines in their boxes, and every other caption
// fits one line of its box, neither broken nor reaching past the box's end nor cut below.
TEST_P(LayoutTexts, BreakOnlyWhereTheFormWasDesignedToBreak) {
    const LayoutDefinition& layout = GetParam().layout();
    const LayoutRun run(layout, {1});
    const auto labels = labelTexts(sectionNamed(layout, GetParam().band), run.page(0));
    ASSERT_FALSE(labels.empty());
    QSet<QString> seen;
    for (const LabelText& label : labels) {
        seen.insert(label.name);
        const TextItem& text = label.text;
        const std::size_t expected = GetParam().twoLines.contains(label.name) ? 2 : 1;
        EXPECT_EQ(text.lines.size(), expected) << label.name.toStdString();
        const QFontMetricsF metrics(text.font);
        for (const TextLine& line : text.lines) {
            EXPECT_LE(metrics.horizontalAdvance(line.text), text.frameWidth.count() + 0.5)
                << label.name.toStdString() << ": " << line.text.toStdString();
        }
        // Its first line prints whole, descenders included, even where the box is lower.
        ASSERT_FALSE(text.lines.empty()) << label.name.toStdString();
        EXPECT_LE(text.lines[0].baseline.count() + metrics.descent(), text.clipHeight.count())
            << label.name.toStdString();
    }
    EXPECT_TRUE(seen.contains(GetParam().twoLines)) << "a two-line label draws no text";
}

// Both copies: the top one's labels first, then their twins in the bottom copy.
INSTANTIATE_TEST_SUITE_P(Vouchers, LayoutTexts,
                         ::testing::Values(
                             // The station lines, the signature captions and the signer's title.
                             TextCase{"arList2",
                                      arList2,
                                      "ghNum",
                                      {"Label85", "Label131", "Label59", "Label30", "Label87",  //
                                       "Label154", "Label162", "Label151", "Label148", "Label163"}},
                             // The signature captions and the signer's title.
                             TextCase{"arList",
                                      arList,
                                      "ghNum",
                                      {"Label151", "Label148", "Label87",  //
                                       "Label178", "Label176", "Label182"}},
                             TextCase{"arGas", arGas, "Detail", {}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The second station line of the two copies differs by one space; each prints as stored, the
// double spaces within a line kept.
TEST(FleetVoucherStationLines, PrintTheirSpacesAsStored) {
    const LayoutRun run(arList2(), {1});
    QMap<QString, QStringList> lines;
    for (const LabelText& label : labelTexts(sectionNamed(arList2(), "ghNum"), run.page(0))) {
        for (const TextLine& line : label.text.lines) {
            lines[label.name].append(line.text);
        }
    }
    EXPECT_EQ(lines["Label131"],
              QStringList({"[   ] Auto Posto Serrano - Gasolina", "comum e  Diesel S10"}));
    EXPECT_EQ(lines["Label162"],
              QStringList({"[   ] Auto Posto Serrano - Gasolina", "comum e Diesel S10"}));
}

}  // namespace
