#include "layout_kit.h"

namespace layout_kit {

std::vector<Section> pagePerNumberSections(Twips ghNumHeight, std::vector<Control> ghNum,
                                           DataControl data) {
    return {
        Section{.name = QStringLiteral("PageHeader"), .kind = SectionKind::PageHeader},
        Section{.name = QStringLiteral("ghNum"),
                .kind = SectionKind::GroupHeader,
                .height = ghNumHeight,
                .groupField = QStringLiteral("Num"),
                .newPageAfter = true,
                .canGrow = true,
                .controls = std::move(ghNum)},
        Section{.name = QStringLiteral("Detail"),
                .kind = SectionKind::Detail,
                .canGrow = true,
                .controls = {std::move(data)}},
        Section{.name = QStringLiteral("GroupFooter1"),
                .kind = SectionKind::GroupFooter,
                .canGrow = true},
        Section{.name = QStringLiteral("PageFooter"), .kind = SectionKind::PageFooter},
    };
}

}  // namespace layout_kit
