#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <optional>

#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "layout_run.h"
#include "pdf_export.h"
#include "pdf_tools.h"
#include "qstring_printer.h"
#include "render_probe.h"
#include "report_document.h"

namespace {

struct RenderingCase {
    const char* name;
    const LayoutDefinition& (*layout)();
    const char* pageSize;  // as pdfinfo gives it
    const char* formTitle;
    int copiesOnAPage;
    friend void PrintTo(const RenderingCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutRendering : public ::testing::TestWithParam<RenderingCase> {};

// The emblem comes from the program's resources and fills each of its boxes in colour.
TEST_P(LayoutRendering, EveryImageBoxShowsTheEmblemInColour) {
    const LayoutDefinition& layout = GetParam().layout();
    const LayoutRun run(layout, {1});
    constexpr double dpi = 96;
    const SheetSize sheet = sheetSize(layout.page);
    const QImage image = renderPage(
        run.page(0), dpi, {qRound(sheet.width.toDevice(dpi)), qRound(sheet.height.toDevice(dpi))});
    int boxes = 0;
    for (const Section& section : layout.sections) {
        for (const Control& control : section.controls) {
            const auto* picture = std::get_if<Image>(&control);
            if (!picture) {
                continue;
            }
            ++boxes;
            const Box onSheet{layout.page.margins.left + picture->box.left,
                              layout.page.margins.top + picture->box.top, picture->box.width,
                              picture->box.height};
            const QRect pixels = pixelsOf(onSheet, dpi);
            int coloured = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    coloured += image.pixelColor(x, y).hsvSaturation() > 100 ? 1 : 0;
                }
            }
            EXPECT_GT(coloured, pixels.width() * pixels.height() / 3)
                << picture->name.toStdString();
        }
    }
    EXPECT_EQ(boxes, 2);
}

// Saved as PDF, the pages lie on the layout's sheet and keep their texts, accents included.
TEST_P(LayoutRendering, SavedPdfTakesTheLayoutsSheetAndKeepsItsTexts) {
    const LayoutRun voucherRun(GetParam().layout(), {1, 2, 3});
    const ReportDocument document(GetParam().layout(), voucherRun.data1());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vales.pdf"));
    ASSERT_TRUE(writePdf(document, pdf));

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(document.pageCount()));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Page size")), QString::fromLatin1(GetParam().pageSize));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("ActiveReports Document"));
    const QString firstPage = pdfPageText(pdf, 1).simplified();
    EXPECT_EQ(firstPage.count(QString::fromUtf8(GetParam().formTitle)), GetParam().copiesOnAPage)
        << firstPage.toStdString();
}

// The bottom letterhead's 16 pt line stands in a box lower than the line: its first line
// still prints whole, so the Q of "QUIRANDELO" keeps the tail below its baseline.
TEST(FleetVoucherLetterhead, BottomLineKeepsTheTailOfItsQ) {
    const LayoutRun run(arList2(), {1});
    const DisplayList page = run.page(0);
    std::optional<TextItem> letterhead;
    for (const LabelText& label : labelTexts(sectionNamed(arList2(), "ghNum"), page)) {
        if (label.name == "Label133") {
            letterhead = label.text;
        }
    }
    ASSERT_TRUE(letterhead);
    ASSERT_EQ(letterhead->lines.size(), 1u);
    const TextLine& line = letterhead->lines[0];
    const QFontMetricsF metrics(letterhead->font);

    // One pixel to the twip, under the Q from its baseline to the line's foot. The tail runs
    // down to the right; the next line's letters reach in at the left.
    const int q = static_cast<int>(line.text.indexOf(QStringLiteral("QUIRANDELO")));
    const TwipsPoint qAtBaseline{
        letterhead->origin.x + line.x + Twips{qRound(metrics.horizontalAdvance(line.text.left(q)))},
        letterhead->origin.y + line.baseline};
    const QSize belowBaseline(qRound(metrics.horizontalAdvance(QStringLiteral("Q"))),
                              qRound(metrics.descent()));
    const QImage image = renderPage(page, Twips::kPerInch, belowBaseline, qAtBaseline);
    const int half = belowBaseline.width() / 2;
    EXPECT_GT(inkIn(image, QRect(half, 8, half, belowBaseline.height() - 8)), 300);
}

INSTANTIATE_TEST_SUITE_P(Vouchers, LayoutRendering,
                         ::testing::Values(RenderingCase{"arList2", arList2, "595 x 842 pts (A4)",
                                                         "GUIA de Autorização de Abastecimento", 2},
                                           RenderingCase{"arList", arList, "595 x 842 pts (A4)",
                                                         "GUIA de Autorização de Abastecimento", 2},
                                           RenderingCase{"arGas", arGas, "842 x 595 pts (A4)",
                                                         "SOLICITAÇÃO PARA ENTREGA DE GÁS / ÁGUA",
                                                         4}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
