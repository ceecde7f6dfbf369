#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "display_list.h"
#include "layout_model/layout_definition.h"
#include "page_composer.h"
#include "pagination.h"
#include "record_set.h"

// One run of a layout over its data control's rows: the pages, whose display lists are made
// when asked for, so that any number of pages costs little memory. The preview, the printer
// and a PDF all draw from the same document.
class ReportDocument {
public:
    // Reads the rows and paginates. A data control that fails leaves a document without
    // pages whose notice says what failed, as does a record source without rows.
    ReportDocument(const LayoutDefinition& layout, const DataControl& data);
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The display list of a page, counted from 0.
    DisplayList page(int index) const;

    const PageSettings& pageSettings() const { return layout_.page; }
    // The sheet, its orientation and the layout's margins, in full-page mode: pages are drawn
    // from the sheet's corner, and the margins only tell a dialog where the bands lie.
    QPageLayout pageLayout() const;
    // Why there are no pages, for the operator; empty when there are pages.
    const QString& notice() const { return notice_; }

private:
    LayoutDefinition layout_;
    RecordSet records_;
    PageList pages_;
    std::optional<PageComposer> composer_;
    QString notice_;
};
