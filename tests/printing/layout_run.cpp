#include "layout_run.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QRegularExpression>
#include <array>

#include "bound_columns.h"
#include "record_source.h"

namespace {

const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");

// Stores one row per number, each with the same texts, through a connection of its own.
void storeRows(const std::string& path, const std::vector<long long>& numbers,
               const RowTexts& texts) {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    const auto fail = [&] { ADD_FAILURE() << "storing the rows: " << sqlite3_errmsg(db); };
    const std::array<QByteArray, 4> utf8{texts.texto1.toUtf8(), texts.texto2.toUtf8(),
                                         texts.texto3.toUtf8(), texts.texto4.toUtf8()};
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO Tabela VALUES (?1, ?2, ?3, ?4, ?5)", -1, &insert,
                           nullptr) != SQLITE_OK) {
        fail();
    } else {
        for (const long long number : numbers) {
            sqlite3_bind_int64(insert, 1, number);
            int parameter = 2;
            for (const QByteArray& text : utf8) {
                sqlite3_bind_text(insert, parameter++, text.constData(), -1, SQLITE_STATIC);
            }
            if (sqlite3_step(insert) != SQLITE_DONE) {
                fail();
                break;
            }
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

LayoutRun::LayoutRun(const LayoutDefinition& layout, const std::vector<long long>& numbers,
                     const RowTexts& texts)
    : layout_(layout), report_(Report::create(layout)) {
    storeRows(database_.pathUtf8(), numbers, texts);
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
