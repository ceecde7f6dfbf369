#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>

#include "qstring_printer.h"
#include "text_layout.h"

namespace {

const TextStyle kBold8{.size = 8, .weight = FontWeight::Bold};

QStringList texts(const TextLayouter::Block& block) {
    QStringList lines;
    for (const TextLine& line : block.lines) {
        lines.append(line.text);
    }
    return lines;
}

double widthOf(const QString& text, const TextLayouter& layouter) {
    return QFontMetricsF(layouter.font()).horizontalAdvance(text);
}

// A caption a little too wide for its box goes on two lines, each within the box, and the
// second starts one line spacing below the first.
TEST(TextLayout, BreaksAtSpacesToFitTheWidth) {
    const TextLayouter layouter(kBold8);
    const auto block = layouter.layOut(QStringLiteral("Assinatura do Funcionário Almoxarifado"),
                                       Alignment::Left, 2173_tw, 426_tw);
    EXPECT_EQ(texts(block), QStringList({"Assinatura do Funcionário", "Almoxarifado"}));
    for (const TextLine& line : block.lines) {
        EXPECT_LE(widthOf(line.text, layouter), 2173);
        EXPECT_EQ(line.x, 0_tw);
    }
    const QFontMetricsF metrics(layouter.font());
    EXPECT_NEAR(block.lines[0].baseline.count(), metrics.ascent(), 0.5);
    EXPECT_NEAR((block.lines[1].baseline - block.lines[0].baseline).count(), metrics.lineSpacing(),
                1);
    EXPECT_FALSE(block.clipped);
}

TEST(TextLayout, SpacesWithinALineStayAndSpacesAtABreakGo) {
    const TextLayouter layouter(TextStyle{.size = 11.5, .weight = FontWeight::Bold});
    const QString text = QStringLiteral("Gasolina  comum e  Diesel");
    EXPECT_EQ(texts(layouter.layOut(text, Alignment::Left, 10000_tw, 1000_tw)),
              QStringList({text}));

    const Twips justTheFirstTwoWords{
        static_cast<int>(widthOf(QStringLiteral("Gasolina  comum"), layouter)) + 1};
    EXPECT_EQ(texts(layouter.layOut(text, Alignment::Left, justTheFirstTwoWords, 1000_tw)),
              QStringList({"Gasolina  comum", "e  Diesel"}));
}

TEST(TextLayout, AWordWiderThanTheBoxStaysWholeAndIsClipped) {
    const TextLayouter layouter(TextStyle{.size = 14, .weight = FontWeight::Bold});
    const auto block =
        layouter.layOut(QStringLiteral("123456789012"), Alignment::Centre, 1275_tw, 425_tw);
    EXPECT_EQ(texts(block), QStringList({"123456789012"}));
    EXPECT_EQ(block.lines[0].x, 0_tw);  // cut at the right edge only, even when centred
    EXPECT_TRUE(block.clipped);
}

TEST(TextLayout, CentresEachLineInTheBox) {
    const TextLayouter layouter(kBold8);
    const auto block =
        layouter.layOut(QStringLiteral("AUTORIZADO"), Alignment::Centre, 3118_tw, 283_tw);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_NEAR(block.lines[0].x.count(),
                (3118 - widthOf(QStringLiteral("AUTORIZADO"), layouter)) / 2, 1);
}

TEST(TextLayout, KeepsOnlyTheLinesThatStartWithinTheBoxHeight) {
    const TextLayouter layouter(TextStyle{});
    const double spacing = QFontMetricsF(layouter.font()).lineSpacing();
    // Room for one whole line and the top half of a second.
    const Twips height{static_cast<int>(spacing * 1.5)};
    const auto block = layouter.layOut(QStringLiteral("um dois tres quatro cinco seis sete"),
                                       Alignment::Left, 600_tw, height);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.clipHeight, height);  // the second line is cut at the box's bottom edge
    EXPECT_TRUE(block.clipped);
}

// A box lower than one line (a 16 pt letterhead in 284 twips) still shows its first line
// whole, descenders included; nothing below that line is kept.
TEST(TextLayout, AFirstLineLowerThanItsBoxPrintsWhole) {
    const TextLayouter layouter(TextStyle{.size = 16, .weight = FontWeight::Bold});
    const QFontMetricsF metrics(layouter.font());
    const auto block =
        layouter.layOut(QStringLiteral("QUIRANDELO QUIRANDELO"), Alignment::Left, 3000_tw, 284_tw);
    ASSERT_EQ(texts(block), QStringList({"QUIRANDELO"}));
    EXPECT_GE(block.clipHeight.count(), block.lines[0].baseline.count() + metrics.descent());
    EXPECT_LE(block.clipHeight.count(), block.lines[0].baseline.count() + metrics.descent() + 1);
    EXPECT_TRUE(block.clipped);  // the second line is dropped
}

}  // namespace
