#include "report.h"

#include <stdexcept>

#include "preview_window.h"
#include "report_document.h"

namespace {

DataControl dataControlOf(const LayoutDefinition& definition) {
    for (const Section& section : definition.sections) {
        for (const Control& control : section.controls) {
            if (const auto* data = std::get_if<DataControl>(&control)) {
                return *data;
            }
        }
    }
    throw std::invalid_argument("the layout " + definition.name.toStdString() +
                                " has no data control");
}

}  // namespace

std::shared_ptr<Report> Report::create(const LayoutDefinition& definition) {
    return std::shared_ptr<Report>(new Report(definition));
}

Report::Report(const LayoutDefinition& definition)
    : dataControl_(dataControlOf(definition)), definition_(definition) {}

void Report::Show() {
    auto document = std::make_shared<const ReportDocument>(definition_, dataControl_);
    auto* window = new PreviewWindow(std::move(document), definition_.preview, shared_from_this());
    window->open();
}
