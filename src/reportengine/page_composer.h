#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "display_list.h"
#include "layout_model/layout_definition.h"
#include "pagination.h"
#include "record_set.h"
#include "text_layout.h"

// Turns placed bands into a page's display list. What does not depend on the row (labels,
// shapes, lines, pictures, border lines) is laid out once per section when the composer is
// made; only the fields are laid out page by page.
class PageComposer {
public:
    // Keeps references to both; they must outlive the composer. Throws DataSourceError
    // when a field names no column of the records.
    PageComposer(const LayoutDefinition& layout, const RecordSet& records);

    DisplayList compose(const Page& page) const;

private:
    struct FieldSlot {
        Box box;
        std::size_t column;
        QString outputFormat;
        Alignment alignment;
        std::shared_ptr<const TextLayouter> layouter;
    };
    using Entry = std::variant<DisplayItem, FieldSlot>;

    std::vector<Entry> bandEntries(const Section& section) const;
    TextItem fieldText(const FieldSlot& slot, std::size_t row) const;

    const LayoutDefinition& layout_;
    const RecordSet& records_;
    std::vector<std::vector<Entry>> sections_;  // in band coordinates, in drawing order
};
