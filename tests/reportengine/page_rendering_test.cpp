#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "page_composer.h"
#include "qstring_printer.h"
#include "render_probe.h"
#include "test_layouts.h"

namespace {

constexpr double kScreenDpi = 96;  // 15 twips to the pixel

// The first page of a layout over rows holding the given numbers.
DisplayList firstPage(const LayoutDefinition& layout, const std::vector<long long>& numbers = {1}) {
    const RecordSet records = voucherRows(numbers);
    const PageComposer composer(layout, records);
    return composer.compose(paginate(layout, records).at(0));
}

// The landscape layout with other controls in its band, which starts at (1000, 500).
LayoutDefinition bandWith(std::vector<Control> controls) {
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.sections[0].controls = std::move(controls);
    return layout;
}
constexpr TwipsPoint kBandOrigin{1000_tw, 500_tw};
Box onPage(Box box) {
    return {box.left + kBandOrigin.x, box.top + kBandOrigin.y, box.width, box.height};
}

QImage screenImage(const DisplayList& page) {
    return renderPage(page, kScreenDpi, {1123, 794});
}

std::vector<QString> printedTexts(const DisplayList& page) {
    std::vector<QString> texts;
    for (const auto& item : page) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            for (const auto& line : text->lines) {
                texts.push_back(line.text);
            }
        }
    }
    return texts;
}

struct PictureCase {
    long long number;
    const char* printed;
    friend void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.number; }
};

class NumberPicture : public ::testing::TestWithParam<PictureCase> {};

// Both copies of a band show the number through "000", and nothing of the other columns.
TEST_P(NumberPicture, NumberFieldsPrintTheRowsNumber) {
    const QString expected = QString::fromUtf8(GetParam().printed);
    EXPECT_EQ(printedTexts(firstPage(twoBandsPerPageLayout(), {GetParam().number})),
              std::vector<QString>({expected, expected}));
}

INSTANTIATE_TEST_SUITE_P(Values, NumberPicture,
                         ::testing::Values(PictureCase{7, "007"}, PictureCase{0, "000"},
                                           PictureCase{1234, "1234"}, PictureCase{-5, "-005"}));

TEST(PageComposition, BandsStandAtTheLeftMarginOneBelowTheOther) {
    std::vector<Box> frames;
    for (const auto& item : firstPage(twoBandsPerPageLayout(), {1, 2})) {
        if (const auto* rect = std::get_if<RectItem>(&item)) {
            frames.push_back(rect->box);
        }
    }
    EXPECT_EQ(frames, (std::vector<Box>{{1000_tw, 500_tw, 6992_tw, 4961_tw},
                                        {9220_tw, 500_tw, 6993_tw, 4961_tw},
                                        {1000_tw, 6065_tw, 6992_tw, 4961_tw},
                                        {9220_tw, 6065_tw, 6993_tw, 4961_tw}}));
}

// Labels draw no background; a shape's white inside hides what was drawn before it only.
TEST(PageRendering, LaterControlsDrawOverEarlierOnes) {
    const Box under{200_tw, 100_tw, 2000_tw, 400_tw};
    const Box over{200_tw, 500_tw, 2000_tw, 400_tw};
    const StyleEntries big{.size = 16, .weight = FontWeight::Bold};
    const QImage image = screenImage(firstPage(bandWith({
        label(QStringLiteral("MMMMMM"), under, big),
        Shape{.name = QStringLiteral("Shape1"), .box = {0_tw, 0_tw, 3000_tw, 1200_tw}},
        label(QStringLiteral("MMMMMM"), over, big),
    })));
    EXPECT_EQ(inkIn(image, pixelsOf(onPage(under), kScreenDpi)), 0);
    EXPECT_GT(inkIn(image, pixelsOf(onPage(over), kScreenDpi)), 100);
}

TEST(PageRendering, BorderLinesRunAlongTheirEdgesOnly) {
    const Box blank{300_tw, 2000_tw, 3000_tw, 300_tw};
    const QImage image = screenImage(firstPage(
        bandWith({Label{.name = QStringLiteral("Label21"),
                        .box = blank,
                        .border = {.left = BorderStyle::Solid, .bottom = BorderStyle::Solid}}})));
    const QRect box = pixelsOf(onPage(blank), kScreenDpi);
    const auto band = [](int x, int y, int w, int h) { return QRect(x, y, w, h); };
    EXPECT_GE(inkIn(image, band(box.left(), box.bottom() - 1, box.width(), 3)), box.width() - 1);
    EXPECT_GE(inkIn(image, band(box.left() - 1, box.top(), 3, box.height())), box.height() - 1);
    EXPECT_EQ(inkIn(image, band(box.left() + 2, box.top() - 1, box.width() - 4, 3)), 0);
    EXPECT_EQ(inkIn(image, band(box.right() - 1, box.top() + 2, 3, box.height() - 4)), 0);
}

TEST(PageRendering, ShapeOfWeightThreeIsThreeTimesThicker) {
    const auto outlineWidth = [](int weight) {
        const Box box{600_tw, 600_tw, 3000_tw, 1500_tw};
        const QImage image = screenImage(firstPage(
            bandWith({Shape{.name = QStringLiteral("Shape1"), .box = box, .lineWeight = weight}})));
        const QRect pixels = pixelsOf(onPage(box), kScreenDpi);
        return inkIn(image, QRect(pixels.left() - 2, pixels.center().y(), 12, 1));
    };
    EXPECT_EQ(outlineWidth(1), 1);
    EXPECT_EQ(outlineWidth(3), 3);
}

// At 900 the text turns a quarter turn counter-clockwise: a left-aligned line starts at the
// bottom of its box and the top of its letters faces the box's left edge.
TEST(PageRendering, TextAtAngle900ReadsUpwards) {
    const Box box{0_tw, 0_tw, 600_tw, 3000_tw};
    Label credit = label(QStringLiteral("Credito"), box);
    credit.angle = 900;
    const DisplayList page = firstPage(bandWith({credit}));
    const auto& text = std::get<TextItem>(page.front());
    EXPECT_EQ(text.origin, (TwipsPoint{1000_tw, 3500_tw}));
    EXPECT_EQ(text.frameWidth, 3000_tw);
    EXPECT_EQ(text.frameHeight, 600_tw);

    const QImage image = screenImage(page);
    const QRect pixels = pixelsOf(onPage(box), kScreenDpi);
    const int half = pixels.height() / 2;
    EXPECT_EQ(inkIn(image, pixels.adjusted(0, 0, 0, -half)), 0);
    EXPECT_GT(inkIn(image, pixels.adjusted(0, half, 0, 0)), 50);
    EXPECT_GT(inkIn(image, pixels.adjusted(0, 0, -pixels.width() / 2, 0)), 50);
    EXPECT_EQ(inkIn(image, pixels.adjusted(pixels.width() / 2 + 2, 0, 0, 0)), 0);
}

TEST(PageRendering, TextIsCutAtTheRightAndBottomEdgesOfItsBox) {
    const Box number{5528_tw, 898_tw, 1275_tw, 425_tw};   // the layout's Field21
    const Box caption{300_tw, 2000_tw, 1200_tw, 345_tw};  // one line and a half
    LayoutDefinition layout = twoBandsPerPageLayout();
    layout.sections[0].controls.push_back(
        label(QStringLiteral("quatro linhas de texto numa caixa de uma linha e meia"), caption));
    const QImage image = screenImage(firstPage(layout, {123456789012}));

    const QRect field = pixelsOf(onPage(number), kScreenDpi);
    EXPECT_GT(inkIn(image, QRect(field.right() - 8, field.top(), 8, field.height() - 2)), 0);
    EXPECT_EQ(inkIn(image, QRect(field.right() + 2, field.top(), 8, field.height() - 2)), 0);

    const QRect text = pixelsOf(onPage(caption), kScreenDpi);
    EXPECT_GT(inkIn(image, QRect(text.left(), text.bottom() - 6, text.width(), 6)), 0);
    EXPECT_EQ(inkIn(image, QRect(text.left(), text.bottom() + 2, text.width(), 20)), 0);
}

// Turned to read upwards, a text is cut at its box just the same: an over-long line ends at
// the box's top edge, and a second line that does not fit across ends at its right edge.
TEST(PageRendering, TextAtAngle900IsCutAtTheTopAndRightEdgesOfItsBox) {
    const Box box{600_tw, 600_tw, 300_tw, 1500_tw};
    Label credit = label(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM MMMMMMMMMMMMMMMMMMMMMMMM"), box);
    credit.angle = 900;
    const QImage image = screenImage(firstPage(bandWith({credit})));

    const QRect pixels = pixelsOf(onPage(box), kScreenDpi);
    EXPECT_GT(inkIn(image, QRect(pixels.left(), pixels.top(), pixels.width(), 8)), 0);
    EXPECT_EQ(inkIn(image, QRect(pixels.left(), pixels.top() - 22, pixels.width(), 20)), 0);
    EXPECT_GT(inkIn(image, QRect(pixels.right() - 4, pixels.top(), 4, pixels.height())), 0);
    EXPECT_EQ(inkIn(image, QRect(pixels.right() + 2, pixels.top(), 20, pixels.height())), 0);
}

// The right frame reaches 3 twips past the print width; nothing clips a band to it.
TEST(PageRendering, AControlPastThePrintWidthIsDrawnWhole) {
    const LayoutDefinition layout = twoBandsPerPageLayout();
    const Twips bandEnd = kBandOrigin.x + layout.page.PrintWidth;  // 16210
    // One pixel per twip, around the frame's right edge at 16213.
    const QImage image =
        renderPage(firstPage(layout), Twips::kPerInch, {40, 40}, {bandEnd - 10_tw, 2500_tw});
    EXPECT_EQ(inkIn(image, QRect(11, 0, 2, 40)), 80);  // the 2 twips past the print width
    EXPECT_EQ(inkIn(image, QRect(14, 0, 26, 40)), 0);
}

TEST(PageRendering, ImageIsStretchedToFillItsBox) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QImage red(71, 78, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    const Box box{300_tw, 300_tw, 1500_tw, 600_tw};
    const QImage image = screenImage(firstPage(
        bandWith({Image{.name = QStringLiteral("Image1"), .box = box, .picture = path}})));

    const QRect pixels = pixelsOf(onPage(box), kScreenDpi);
    for (const QPoint corner : {pixels.topLeft(), pixels.topRight(), pixels.bottomLeft(),
                                pixels.bottomRight(), pixels.center()}) {
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();
    }
    for (const QPoint outside :
         {pixels.topLeft() - QPoint(1, 1), pixels.bottomRight() + QPoint(1, 1)}) {
        EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white));
    }
}

}  // namespace
