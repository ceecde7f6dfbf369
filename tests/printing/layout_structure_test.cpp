#include <gtest/gtest.h>

#include <QFile>

#include "layout_run.h"
#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "qstring_printer.h"
#include "render_probe.h"

namespace {

using LayoutOf = const LayoutDefinition& (*)();

// A section as a test reads it: its name and its controls' names in drawing order.
struct Band {
    QString name;
    QStringList controls;

    bool operator==(const Band&) const = default;
    friend void PrintTo(const Band& band, std::ostream* out) {
        *out << band.name.toStdString() << " (" << band.controls.size()
             << "): " << band.controls.join(u' ').toStdString();
    }
};

Band band(const char* name, const char* controls) {
    return {QString::fromLatin1(name),
            QString::fromLatin1(controls).split(u' ', Qt::SkipEmptyParts)};
}

struct StructureCase {
    const char* name;
    LayoutOf layout;
    std::vector<Band> bands;
    std::size_t formControls;  // in the band that carries the form
    friend void PrintTo(const StructureCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutStructure : public ::testing::TestWithParam<StructureCase> {};

TEST_P(LayoutStructure, SectionsHoldTheirControlsInDrawingOrder) {
    const LayoutDefinition& layout = GetParam().layout();
    std::vector<Band> bands;
    for (const Section& section : layout.sections) {
        Band& read = bands.emplace_back(Band{section.name, {}});
        for (const Control& control : section.controls) {
            read.controls.append(std::visit([](const auto& c) { return c.name; }, control));
        }
    }
    EXPECT_EQ(bands, GetParam().bands);
    std::size_t most = 0;
    for (const Band& read : bands) {
        most = std::max(most, static_cast<std::size_t>(read.controls.size()));
    }
    EXPECT_EQ(most, GetParam().formControls);
}

// The layout gives each instance its own data control, unbound until the print button binds it.
TEST_P(LayoutStructure, AnInstanceCarriesAnUnboundInvisibleData1) {
    const auto report = Report::create(GetParam().layout());
    EXPECT_EQ(report->dataControl().name, QStringLiteral("Data1"));
    EXPECT_FALSE(report->dataControl().visible);
    EXPECT_EQ(report->dataControl().connection, ConnectionKind::Access);
    EXPECT_TRUE(report->dataControl().DatabaseName.isEmpty());
    EXPECT_TRUE(report->dataControl().RecordSource.isEmpty());
}

// The preview window's icon, when the layout names one, comes with the program.
TEST_P(LayoutStructure, PreviewIconIsAmongTheProgramsResources) {
    const QString& icon = GetParam().layout().preview.icon;
    if (!icon.isEmpty()) {
        EXPECT_TRUE(QFile::exists(icon)) << icon.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vouchers, LayoutStructure,
    ::testing::Values(
        StructureCase{
            "arList2",
            arList2,
            {band("PageHeader", ""),
             band("ghNum",
                  "Shape1 Field21 Label9 Label10 Label11 Image1 Label14 Label16 Label17 Label18 "
                  "Label19 Label21 Label22 Label23 Label24 Label26 Label27 Label28 Label29 Label30 "
                  "Label31 Label33 Line1 Label59 Label60 Label82 Label85 Label87 Label88 Label97 "
                  "Label98 Label99 Label100 Label131 Shape2 Field22 Label132 Label133 Label134 "
                  "Image2 Label135 Label136 Label137 Label138 Label139 Label140 Label141 Label142 "
                  "Label143 Label144 Label145 Label146 Label147 Label148 Label149 Label150 "
                  "Label151 Label152 Label153 Label154 Label160 Label161 Label162 Label163 "
                  "Label164 Label165 Label166"),
             band("Detail", "Data1"), band("GroupFooter1", ""), band("PageFooter", "")},
            67},
        StructureCase{
            "arList",
            arList,
            {band("PageHeader", ""),
             band("ghNum",
                  "Shape1 Field21 Label9 Label10 Label11 Label12 Image1 Label14 Label15 Label16 "
                  "Label17 Label18 Label19 Label20 Label21 Label22 Label23 Label24 Label25 Label26 "
                  "Label27 Label28 Label29 Line1 Label59 Label135 Label136 Label148 Label149 "
                  "Label151 Label152 Label88 Label98 Label87 Label97 Label86 Label131 Shape2 "
                  "Field22 Label153 Label154 Label155 Label156 Image2 Label157 Label158 Label159 "
                  "Label160 Label161 Label162 Label163 Label164 Label165 Label166 Label167 "
                  "Label168 Label169 Label170 Label171 Label172 Label173 Label174 Label175 "
                  "Label176 Label177 Label178 Label179 Label180 Label181 Label182 Label183 "
                  "Label184 Label185"),
             band("Detail", "Data1"), band("GroupFooter1", ""), band("PageFooter", "")},
            73},
        StructureCase{
            "arGas",
            arGas,
            {band("Detail",
                  "Data1 Shape1 Field21 Label9 Label10 Label11 Image1 Label12 Label13 Label14 "
                  "Label15 Label16 Shape7 Line1 Label17 Line2 Line3 Line4 Label18 Label19 Label20 "
                  "Label21 Label22 Label23 Label24 Label25 Shape8 Shape9 Line5 Label26 Line6 Line7 "
                  "Line8 Label27 Label28 Label29 Label30 Label31 Label32 Label33 Field22 Label34 "
                  "Label35 Label36 Image2 Label37 Label38 Label39 Label40 Label41 Label42")},
            51}),
    [](const auto& test) { return std::string(test.param.name); });

// A frame that reaches a few twips past the print width is drawn whole: nothing clips a band
// to its width.
struct FrameCase {
    const char* layoutName;
    LayoutOf layout;
    const char* frame;
    friend void PrintTo(const FrameCase& c, std::ostream* out) {
        *out << c.layoutName << '_' << c.frame;
    }
};

class FramePastThePrintWidth : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePastThePrintWidth, IsDrawnWhole) {
    const LayoutDefinition& layout = GetParam().layout();
    const Box frame = std::get<Shape>(*controlNamed(layout, GetParam().frame).control).box;
    const Twips bandEnd = layout.page.margins.left + layout.page.PrintWidth;
    const Twips frameEnd = layout.page.margins.left + frame.right();
    ASSERT_GT(frameEnd, bandEnd);

    // One pixel per twip, 40 rows halfway down the frame on the first page's first band.
    const LayoutRun run(layout, {1});
    const TwipsPoint from{bandEnd - 10_tw,
                          layout.page.margins.top + frame.top + frame.height / 2};
    const QImage image = renderPage(run.page(0), Twips::kPerInch, {40, 40}, from);
    const int past = (frameEnd - bandEnd).count();
    EXPECT_EQ(inkIn(image, QRect(10, 0, past, 40)), past * 40);
    EXPECT_EQ(inkIn(image, QRect(10 + past + 1, 0, 40, 40)), 0);
}

INSTANTIATE_TEST_SUITE_P(Vouchers, FramePastThePrintWidth,
                         ::testing::Values(FrameCase{"arList2", arList2, "Shape2"},
                                           FrameCase{"arGas", arGas, "Shape8"}));

}  // namespace
