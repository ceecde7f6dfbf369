#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "display_list.h"
#include "layout_model/layout_definition.h"
#include "page_composer.h"
#include "pagination.h"
#include "record_set.h"
#include "report.h"
#include "temp_database.h"

// The texts every stored row carries, as the main window stores them.
struct RowTexts {
    QString texto1 = QStringLiteral("PREFEITURA DO MUNICÍPIO DE QUIRANDELO");
    QString texto2 = QStringLiteral("R$ 2,00");
    QString texto3;
    QString texto4;
};

// A layout run as the print button starts one: a fresh instance of the layout whose data
// control reads a copy of the voucher database, holding the given numbers, through the print
// query; then its rows paginated and its pages laid out.
class LayoutRun {
public:
    LayoutRun(const LayoutDefinition& layout, const std::vector<long long>& numbers,
              const RowTexts& texts = {});
    LayoutRun(const LayoutRun&) = delete;
    LayoutRun& operator=(const LayoutRun&) = delete;

    // The instance's data control, bound to the voucher database and the print query.
    const DataControl& data1() const { return report_->dataControl(); }
    std::size_t pageCount() const { return pages_.size(); }
    DisplayList page(std::size_t index) const;
    // Where the bands that take room start on a page, in twips below the sheet's top edge.
    std::vector<int> bandTops(std::size_t index) const;

private:
    const LayoutDefinition& layout_;
    TempDatabase database_;
    std::shared_ptr<Report> report_;
    RecordSet records_;
    PageList pages_;
    std::optional<PageComposer> composer_;
};

// The voucher numbers a page prints, in drawing order: the texts made of digits alone.
std::vector<QString> numbersOn(const DisplayList& page);

// Every line of text a page prints.
std::vector<QString> linesOn(const DisplayList& page);

// The text each captioned label of a band draws, with the label's name, for a page that holds
// that one band: the page's text items follow the band's captioned labels and fields in
// drawing order.
struct LabelText {
    QString name;
    TextItem text;
};
std::vector<LabelText> labelTexts(const Section& band, const DisplayList& page);

const Section& sectionNamed(const LayoutDefinition& layout, const QString& name);

// A control by name, with the section it lies in.
struct FoundControl {
    const Section* section;
    const Control* control;
};
FoundControl controlNamed(const LayoutDefinition& layout, const QString& name);
