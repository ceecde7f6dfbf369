#pragma once

#include <cstddef>
#include <vector>

#include "layout_model/layout_definition.h"
#include "record_set.h"

// One band placed on a page: which section, the row its fields read, and how far below the
// sheet's top edge it starts. Every band's left edge is at the layout's left margin.
struct PlacedBand {
    std::size_t section;
    std::size_t row;
    Twips top;

    bool operator==(const PlacedBand&) const = default;
};

struct Page {
    std::vector<PlacedBand> bands;  // in printing order
};

// Turns the rows into pages: group headers at each new value of their field, group footers
// after each run, a detail band per row, bands one below the other from the top margin; a
// band that does not fit begins a new page, as does the next band that takes room after one
// marked "new page after". Bands of height 0 take no room. No rows give no pages.
// Throws DataSourceError when a grouping field names no column of the rows.
std::vector<Page> paginate(const LayoutDefinition& layout, const RecordSet& records);
