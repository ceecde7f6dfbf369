#include "pagination.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data_source_error.h"

namespace {

struct SectionRoles {
    std::optional<std::size_t> pageHeader;
    std::optional<std::size_t> pageFooter;
    std::optional<std::size_t> detail;
    std::vector<std::size_t> groupHeaders;                 // outermost first
    std::vector<std::optional<std::size_t>> groupFooters;  // the footer of each group header
};

SectionRoles rolesOf(const std::vector<Section>& sections) {
    SectionRoles roles;
    std::vector<std::size_t> footers;  // innermost first, as listed after the detail
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].visible) {
            continue;
        }
        switch (sections[i].kind) {
            case SectionKind::PageHeader:
                roles.pageHeader = i;
                break;
            case SectionKind::PageFooter:
                roles.pageFooter = i;
                break;
            case SectionKind::Detail:
                roles.detail = i;
                break;
            case SectionKind::GroupHeader:
                roles.groupHeaders.push_back(i);
                break;
            case SectionKind::GroupFooter:
                footers.push_back(i);
                break;
        }
    }
    const std::size_t levels = roles.groupHeaders.size();
    roles.groupFooters.resize(levels);
    for (std::size_t k = 0; k < footers.size() && k < levels; ++k) {
        roles.groupFooters[levels - 1 - k] = footers[k];
    }
    return roles;
}

// What a run of pages takes, counted without keeping it.
struct PageCount {
    std::size_t pages = 0;
    std::size_t bands = 0;

    void beginPage() { ++pages; }
    void add(const PlacedBand&) { ++bands; }
};

// Places bands into `Pages`: a PageList, or a PageCount that only counts them.
template <typename Pages>
class Paginator {
public:
    Paginator(const LayoutDefinition& layout, const SectionRoles& roles, Pages& pages)
        : layout_(layout), roles_(roles), pages_(pages) {
        const Twips footerHeight =
            roles.pageFooter ? layout.sections[*roles.pageFooter].height : Twips{};
        pageFooterTop_ = sheetSize(layout.page).height - layout.page.margins.bottom - footerHeight;
        // A band that takes no room and draws nothing leaves no mark on its page, yet a long
        // run would hold it for every row.
        for (const Section& band : layout.sections) {
            leavesAMark_.push_back(band.height > Twips{} ||
                                   std::any_of(band.controls.begin(), band.controls.end(),
                                               isVisible));
        }
    }

    void place(std::size_t section, std::uint32_t row) {
        const Section& band = layout_.sections[section];
        const bool takesRoom = band.height > Twips{};
        if (!pageBegun_) {
            beginPage(row);
        } else if (takesRoom && roomTaken_ &&
                   (newPagePending_ || y_ + band.height > pageFooterTop_)) {
            endPage();
            beginPage(row);
        }
        add(section, row, y_);
        y_ = y_ + band.height;
        lastRow_ = row;
        if (takesRoom) {
            roomTaken_ = true;
            newPagePending_ = false;
        }
        newPagePending_ = newPagePending_ || band.newPageAfter;
    }

    void finish() {
        if (pageBegun_) {
            endPage();
        }
    }

private:
    void beginPage(std::uint32_t row) {
        pages_.beginPage();
        pageBegun_ = true;
        y_ = layout_.page.margins.top;
        roomTaken_ = false;
        newPagePending_ = false;
        if (roles_.pageHeader) {
            add(*roles_.pageHeader, row, y_);
            y_ = y_ + layout_.sections[*roles_.pageHeader].height;
        }
    }

    void endPage() {
        if (roles_.pageFooter) {
            add(*roles_.pageFooter, lastRow_, pageFooterTop_);
        }
    }

    void add(std::size_t section, std::uint32_t row, Twips top) {
        if (leavesAMark_[section]) {
            pages_.add({static_cast<std::uint32_t>(section), row, top});
        }
    }

    const LayoutDefinition& layout_;
    const SectionRoles& roles_;
    Twips pageFooterTop_;
    Pages& pages_;
    std::vector<bool> leavesAMark_;  // by section
    bool pageBegun_ = false;
    Twips y_;
    std::uint32_t lastRow_ = 0;
    bool roomTaken_ = false;  // a band other than the page header has taken room
    bool newPagePending_ = false;
};

// Places every row's bands in order into `pages`.
template <typename Pages>
void placeRows(const LayoutDefinition& layout, const SectionRoles& roles,
               const std::vector<std::size_t>& groupColumns, const RecordSet& records,
               Pages& pages) {
    const auto rowCount = static_cast<std::uint32_t>(records.rowCount());
    const std::size_t levels = roles.groupHeaders.size();
    Paginator paginator(layout, roles, pages);
    const auto closeGroups = [&](std::size_t fromLevel, std::uint32_t lastRow) {
        for (std::size_t level = levels; level-- > fromLevel;) {
            if (roles.groupFooters[level]) {
                paginator.place(*roles.groupFooters[level], lastRow);
            }
        }
    };
    for (std::uint32_t row = 0; row < rowCount; ++row) {
        // The outermost group whose value changed; every group inside it changes with it.
        std::size_t changed = 0;
        if (row > 0) {
            while (changed < levels && records.sameValue(row, row - 1, groupColumns[changed])) {
                ++changed;
            }
            closeGroups(changed, row - 1);
        }
        for (std::size_t level = changed; level < levels; ++level) {
            paginator.place(roles.groupHeaders[level], row);
        }
        if (roles.detail) {
            paginator.place(*roles.detail, row);
        }
    }
    if (rowCount > 0) {
        closeGroups(0, rowCount - 1);
    }
    paginator.finish();
}

}  // namespace

Page PageList::at(std::size_t index) const {
    const std::size_t start = pageStarts_.at(index);
    const std::size_t end = index + 1 < size() ? pageStarts_[index + 1] : bands_.size();
    return {std::span(bands_).subspan(start, end - start)};
}

void PageList::reserve(std::size_t pages, std::size_t bands) {
    pageStarts_.reserve(pages);
    bands_.reserve(bands);
}

PageList paginate(const LayoutDefinition& layout, const RecordSet& records) {
    if (records.rowCount() > std::numeric_limits<std::uint32_t>::max()) {
        throw DataSourceError(
            QStringLiteral("A fonte de dados do relatório tem registros demais."));
    }
    const SectionRoles roles = rolesOf(layout.sections);
    std::vector<std::size_t> groupColumns;
    for (const std::size_t header : roles.groupHeaders) {
        groupColumns.push_back(records.columnIndex(layout.sections[header].groupField));
    }
    // Counting first costs a pass over the rows, far less than copying a growing block of
    // bands over and over, which took most of a long run's time.
    PageCount count;
    placeRows(layout, roles, groupColumns, records, count);
    PageList pages;
    pages.reserve(count.pages, count.bands);
    placeRows(layout, roles, groupColumns, records, pages);
    return pages;
}
