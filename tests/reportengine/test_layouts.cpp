#include "test_layouts.h"

namespace {

Field numberField(const QString& name, Box box) {
    return Field{.name = name,
                 .box = box,
                 .dataField = QStringLiteral("num"),
                 .outputFormat = QStringLiteral("000"),
                 .style = {.size = 14, .weight = FontWeight::Bold},
                 .border = {.bottom = BorderStyle::Solid}};
}

DataControl data1(Box box) {
    return DataControl{.name = QStringLiteral("Data1"), .box = box};
}

}  // namespace

Label label(const QString& caption, Box box, StyleEntries style) {
    return Label{.name = caption, .box = box, .caption = caption, .style = style};
}

LayoutDefinition pagePerNumberLayout() {
    Section header{.name = QStringLiteral("ghNum"),
                   .kind = SectionKind::GroupHeader,
                   .height = 15030_tw,
                   .groupField = QStringLiteral("Num"),
                   .newPageAfter = true,
                   .canGrow = true};
    header.controls = {
        Shape{.name = QStringLiteral("Shape1"),
              .box = {135_tw, 0_tw, 10350_tw, 6900_tw},
              .lineWeight = 3},
        numberField(QStringLiteral("Field21"), {8504_tw, 1134_tw, 1559_tw, 425_tw}),
        label(QStringLiteral("GUIA de Autorização"), {992_tw, 1134_tw, 6945_tw, 567_tw},
              {.size = 14, .weight = FontWeight::Bold, .alignment = Alignment::Centre}),
        Shape{.name = QStringLiteral("Shape2"),
              .box = {142_tw, 8079_tw, 10346_tw, 6945_tw},
              .lineWeight = 3},
        numberField(QStringLiteral("Field22"), {8504_tw, 9213_tw, 1559_tw, 425_tw}),
    };
    Section detail{.name = QStringLiteral("Detail"), .kind = SectionKind::Detail, .canGrow = true};
    detail.controls = {data1({1937_tw, 142_tw, 850_tw, 330_tw})};
    return LayoutDefinition{
        .name = QStringLiteral("arTeste"),
        .page = {.margins = {620_tw, 620_tw, 720_tw, 550_tw}, .PrintWidth = 10485_tw},
        .sections = {Section{.name = QStringLiteral("PageHeader"), .kind = SectionKind::PageHeader},
                     header, detail,
                     Section{.name = QStringLiteral("GroupFooter1"),
                             .kind = SectionKind::GroupFooter,
                             .canGrow = true},
                     Section{.name = QStringLiteral("PageFooter"),
                             .kind = SectionKind::PageFooter}},
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Maximised,
                    .clientWidth = 15120_tw,
                    .clientHeight = 10950_tw}};
}

LayoutDefinition twoBandsPerPageLayout() {
    Section detail{.name = QStringLiteral("Detail"),
                   .kind = SectionKind::Detail,
                   .height = 5565_tw,
                   .keepTogether = true};
    detail.controls = {
        data1({378_tw, 0_tw, 850_tw, 425_tw}),
        Shape{.name = QStringLiteral("Shape1"), .box = {0_tw, 0_tw, 6992_tw, 4961_tw}},
        numberField(QStringLiteral("Field21"), {5528_tw, 898_tw, 1275_tw, 425_tw}),
        Shape{.name = QStringLiteral("Shape8"), .box = {8220_tw, 0_tw, 6993_tw, 4961_tw}},
        numberField(QStringLiteral("Field22"), {13701_tw, 898_tw, 1275_tw, 425_tw}),
    };
    return LayoutDefinition{.name = QStringLiteral("arTesteDuplo"),
                            .page = {.orientation = Orientation::Landscape,
                                     .margins = {1000_tw, 500_tw, 500_tw, 200_tw},
                                     .PrintWidth = 15210_tw},
                            .sections = {detail},
                            .preview = {.caption = QStringLiteral("ActiveReport1"),
                                        .clientWidth = 15120_tw,
                                        .clientHeight = 10950_tw}};
}

RecordSet voucherRows(const std::vector<long long>& numbers) {
    RecordSet records({QStringLiteral("Num"), QStringLiteral("Texto1"), QStringLiteral("Texto2"),
                       QStringLiteral("Texto3"), QStringLiteral("Texto4")});
    for (const long long number : numbers) {
        const QVariant row[] = {QVariant::fromValue<qint64>(number), QStringLiteral("PREFEITURA"),
                                QStringLiteral("R$ 2,00"), QString(), QString()};
        records.appendRow(row);
    }
    return records;
}
