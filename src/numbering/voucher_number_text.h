#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Reads a voucher number as the operator types it, and as the list writes it. Accepted:
//  - a whole number in decimal digits, from -2147483648 to 2147483647;
//  - leading zeros ("0007" is 7, as the list writes numbers);
//  - one sign, "-" or "+", directly ahead of the digits;
//  - spaces around the number;
//  - dots between thousands, as written in Brazil ("10.000", "2.147.483.647"), in whole groups
//    of three digits after a first group that does not begin with zero.
// Refused, so that no number is ever guessed: an empty text, a fractional part ("1,5", also
// "1,0"), a dot that does not group thousands ("1.5", "1.0000"), spaces inside the number,
// exponents, hexadecimal, digits other than 0 to 9, and a number outside the range.
std::optional<std::int32_t> voucherNumberFromText(const QString& text);
