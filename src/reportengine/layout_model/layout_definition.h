#pragma once

#include <QString>
#include <vector>

#include "layout_model/page_settings.h"
#include "layout_model/preview_settings.h"
#include "layout_model/section.h"
#include "layout_model/text_style.h"

// One printed form, whole, as data: every instance of the layout is made fresh from it.
// Its one data control lies among the controls of a section, as on the form.
struct LayoutDefinition {
    QString name;
    PageSettings page;
    std::vector<Section> sections;  // in printing order
    TextStyle normalStyle;          // the style "Normal"
    PreviewSettings preview;
};
