#include "bound_columns.h"

QStringList boundColumns(const LayoutDefinition& layout) {
    QStringList columns;
    for (const Section& section : layout.sections) {
        if (section.visible && section.kind == SectionKind::GroupHeader) {
            columns.append(section.groupField);
        }
        for (const Control& control : section.controls) {
            if (const auto* field = std::get_if<Field>(&control); field && field->visible) {
                columns.append(field->dataField);
            }
        }
    }
    return columns;
}
