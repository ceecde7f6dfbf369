#include "layout_run.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "bound_columns.h"
#include "record_source.h"

namespace {

const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");

std::string quoted(const QString& text) {
    return "'" + text.toStdString() + "'";
}

}  // namespace

LayoutRun::LayoutRun(const LayoutDefinition& layout, const std::vector<long long>& numbers,
                     const RowTexts& texts)
    : layout_(layout), report_(Report::create(layout)) {
    for (const long long number : numbers) {
        database_.exec("INSERT INTO Tabela VALUES (" + std::to_string(number) + ", " +
                       quoted(texts.texto1) + ", " + quoted(texts.texto2) + ", " +
                       quoted(texts.texto3) + ", " + quoted(texts.texto4) + ");");
    }
    report_->dataControl().DatabaseName = database_.path();
    report_->dataControl().RecordSource = kPrintQuery;
    records_ = readRecordSource(report_->dataControl(), boundColumns(layout_));
    pages_ = paginate(layout_, records_);
    composer_.emplace(layout_, records_);
}

DisplayList LayoutRun::page(std::size_t index) const {
    return composer_->compose(pages_.at(index));
}

std::vector<int> LayoutRun::bandTops(std::size_t index) const {
    std::vector<int> tops;
    for (const PlacedBand& band : pages_.at(index).bands) {
        if (layout_.sections[band.section].height > Twips{}) {
            tops.push_back(band.top.count());
        }
    }
    return tops;
}

std::vector<QString> numbersOn(const DisplayList& page) {
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    std::vector<QString> numbers;
    for (const QString& line : linesOn(page)) {
        if (digits.match(line).hasMatch()) {
            numbers.push_back(line);
        }
    }
    return numbers;
}

std::vector<QString> linesOn(const DisplayList& page) {
    std::vector<QString> lines;
    for (const DisplayItem& item : page) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            for (const TextLine& line : text->lines) {
                lines.push_back(line.text);
            }
        }
    }
    return lines;
}

std::vector<LabelText> labelTexts(const Section& band, const DisplayList& page) {
    std::vector<const TextItem*> items;
    for (const DisplayItem& item : page) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            items.push_back(text);
        }
    }
    std::vector<LabelText> labels;
    std::size_t next = 0;
    for (const Control& control : band.controls) {
        const auto* label = std::get_if<Label>(&control);
        const bool drawsText =
            std::holds_alternative<Field>(control) || (label && !label->caption.isEmpty());
        if (!drawsText) {
            continue;
        }
        if (next == items.size()) {
            ADD_FAILURE() << "the page draws fewer texts than the band holds";
            break;
        }
        if (label) {
            labels.push_back({label->name, *items[next]});
        }
        ++next;
    }
    EXPECT_EQ(next, items.size()) << "the page draws texts that the band does not hold";
    return labels;
}

const Section& sectionNamed(const LayoutDefinition& layout, const QString& name) {
    for (const Section& section : layout.sections) {
        if (section.name == name) {
            return section;
        }
    }
    throw std::invalid_argument("no section " + name.toStdString());
}

FoundControl controlNamed(const LayoutDefinition& layout, const QString& name) {
    for (const Section& section : layout.sections) {
        for (const Control& control : section.controls) {
            const bool named = std::visit([&](const auto& c) { return c.name == name; }, control);
            if (named) {
                return {&section, &control};
            }
        }
    }
    throw std::invalid_argument("no control " + name.toStdString());
}
