#include "report_document.h"

#include "bound_columns.h"
#include "record_source.h"

ReportDocument::ReportDocument(const LayoutDefinition& layout, const DataControl& data)
    : layout_(layout) {
    try {
        records_ = readRecordSource(data, boundColumns(layout_));
        composer_.emplace(layout_, records_);
        pages_ = paginate(layout_, records_);
    } catch (const DataSourceError& error) {
        pages_ = {};
        notice_ = QStringLiteral("O relatório não pôde ser gerado.\n%1").arg(error.message());
        return;
    }
    if (pages_.empty()) {
        notice_ = QStringLiteral("Não há registros para imprimir.");
    }
}

DisplayList ReportDocument::page(int index) const {
    return composer_->compose(pages_.at(static_cast<std::size_t>(index)));
}

QPageLayout ReportDocument::pageLayout() const {
    const auto orientation = layout_.page.orientation == Orientation::Landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    constexpr double kPointsPerInch = 72;
    const Margins& margins = layout_.page.margins;
    QPageLayout sheet(
        QPageSize(pageSizeId(layout_.page.paper)), orientation,
        QMarginsF(margins.left.toDevice(kPointsPerInch), margins.top.toDevice(kPointsPerInch),
                  margins.right.toDevice(kPointsPerInch), margins.bottom.toDevice(kPointsPerInch)),
        QPageLayout::Point);
    sheet.setMode(QPageLayout::FullPageMode);
    return sheet;
}
