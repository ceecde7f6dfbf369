#pragma once

#include <QString>
#include <cstdint>

// Writes a whole number through a picture of zeros ("000", "0000"): at least as many digits
// as the picture has, zero-filled on the left, a longer number written whole, and a negative
// number with its minus sign ahead of the zero-filled digits ("-0003").
QString formatNumberPicture(std::int64_t value, const QString& picture);
