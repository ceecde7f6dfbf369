#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "layout_model/layout_definition.h"
#include "record_set.h"

// One band placed on a page: which section, the row its fields read, and how far below the
// sheet's top edge it starts. Every band's left edge is at the layout's left margin. Kept in
// 12 bytes, as a long report holds a few of them for every row.
struct PlacedBand {
    std::uint32_t section;
    std::uint32_t row;
    Twips top;

    bool operator==(const PlacedBand&) const = default;
};

struct Page {
    std::span<const PlacedBand> bands;  // in printing order
};

// The pages of a run, their bands held one after another in one block.
class PageList {
public:
    std::size_t size() const { return pageStarts_.size(); }
    bool empty() const { return pageStarts_.empty(); }
    // Valid while the list lives. Throws std::out_of_range for a page the list does not have.
    Page at(std::size_t index) const;

    // Room for a run's pages and bands, counted beforehand: a long run then never copies
    // its bands to a larger block as it grows, nor keeps the unused room a growing block has.
    void reserve(std::size_t pages, std::size_t bands);
    void beginPage() { pageStarts_.push_back(bands_.size()); }
    // Adds a band to the last page begun.
    void add(const PlacedBand& band) { bands_.push_back(band); }

private:
    std::vector<PlacedBand> bands_;
    std::vector<std::size_t> pageStarts_;
};

// Turns the rows into pages: group headers at each new value of their field, group footers
// after each run, a detail band per row, bands one below the other from the top margin; a
// band that does not fit begins a new page, as does the next band that takes room after one
// marked "new page after". Bands of height 0 take no room; those that draw nothing either are
// not kept. No rows give no pages.
// Throws DataSourceError when a grouping field names no column of the rows, or when there
// are more rows than a band can name.
PageList paginate(const LayoutDefinition& layout, const RecordSet& records);
