#include "record_column.h"

namespace {

bool isWholeNumber(const QVariant& value) {
    return value.typeId() == QMetaType::LongLong;
}

}  // namespace

void RecordColumn::append(const QVariant& value) {
    if (auto* numbers = std::get_if<std::vector<qint64>>(&values_)) {
        if (isWholeNumber(value)) {
            numbers->push_back(value.value<qint64>());
            return;
        }
        std::vector<QVariant> variants;
        variants.reserve(numbers->capacity());
        for (const qint64 number : *numbers) {
            variants.push_back(QVariant::fromValue(number));
        }
        values_ = std::move(variants);
    }
    std::get<std::vector<QVariant>>(values_).push_back(value);
}

QVariant RecordColumn::value(std::size_t row) const {
    if (const auto* numbers = std::get_if<std::vector<qint64>>(&values_)) {
        return QVariant::fromValue((*numbers)[row]);
    }
    return std::get<std::vector<QVariant>>(values_)[row];
}

bool RecordColumn::sameValue(std::size_t row, std::size_t other) const {
    if (const auto* numbers = std::get_if<std::vector<qint64>>(&values_)) {
        return (*numbers)[row] == (*numbers)[other];
    }
    const auto& variants = std::get<std::vector<QVariant>>(values_);
    return variants[row] == variants[other];
}
