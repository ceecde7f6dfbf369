#pragma once

#include <memory>

#include "layout_model/layout_definition.h"

// A layout instance: made fresh from a layout definition, bound to its rows through its
// data control, and shown. The preview window keeps the instance alive while it is
// open, so the caller may drop its reference as soon as Show returns; closing the window
// ends the instance.
class Report : public std::enable_shared_from_this<Report> {
public:
    // Throws std::invalid_argument when the definition has no data control.
    static std::shared_ptr<Report> create(const LayoutDefinition& definition);

    // The layout's one data control, whose DatabaseName and RecordSource the caller sets
    // before Show.
    DataControl& dataControl() { return dataControl_; }
    const DataControl& dataControl() const { return dataControl_; }

    // Runs the layout over the data control's rows and opens the preview window, not modal, returning at
    // once. A data control that fails, or yields no row, opens the preview without pages and
    // with the reason in it.
    void Show();

private:
    explicit Report(const LayoutDefinition& definition);

    DataControl dataControl_;
    const LayoutDefinition definition_;
};
