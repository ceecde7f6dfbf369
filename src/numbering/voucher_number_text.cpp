#include "voucher_number_text.h"

#include <QRegularExpression>
#include <limits>

std::optional<std::int32_t> voucherNumberFromText(const QString& text) {
    static const QRegularExpression kWritten(
        QStringLiteral(R"(^([+-]?)([0-9]+|[1-9][0-9]{0,2}(?:\.[0-9]{3})+)$)"));
    const QRegularExpressionMatch match = kWritten.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The magnitude is added up digit by digit and given up as soon as it leaves the range, so
    // that any count of digits (leading zeros included) is read safely.
    constexpr std::int64_t kLargestMagnitude =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const QChar c : match.capturedView(2)) {
        if (c == u'.') {
            continue;
        }
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > kLargestMagnitude) {
            return std::nullopt;
        }
    }
    const std::int64_t number = match.capturedView(1) == u"-" ? -magnitude : magnitude;
    if (number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}
