#pragma once

#include <QString>
#include <vector>

#include "layout_model/controls.h"

enum class SectionKind { PageHeader, GroupHeader, Detail, GroupFooter, PageFooter };

// A horizontal band as wide as the layout's print width. A group header opens each run of
// consecutive rows sharing one value of its grouping field; the group footers after the
// detail close them, innermost first.
struct Section {
    QString name;
    SectionKind kind = SectionKind::Detail;
    Twips height;
    QString groupField;         // group headers only
    bool newPageAfter = false;  // the next band that takes room begins a new page
    bool canGrow = false;       // read by nothing: no control grows, so a band keeps its height
    bool keepTogether = false;  // read by nothing: no band is ever split across pages
    bool visible = true;
    std::vector<Control> controls;  // in drawing order: each later one over the earlier
};
