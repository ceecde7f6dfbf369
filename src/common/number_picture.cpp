#include "number_picture.h"

QString formatNumberPicture(std::int64_t value, const QString& picture) {
    const bool negative = value < 0;
    // Through unsigned arithmetic so that the lowest 64-bit value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString digits = QString::number(magnitude).rightJustified(picture.size(), u'0');
    return negative ? u'-' + digits : digits;
}
