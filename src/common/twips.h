#pragma once

#include <compare>

// Every place and size of the main window and of the printed layouts is given in twips
// (1440 to the inch). This is the one type that carries such a length, and the one place
// where it becomes device units.
struct Twips {
    int value = 0;

    constexpr auto operator<=>(const Twips&) const = default;
    constexpr Twips operator+(Twips other) const { return {value + other.value}; }
    constexpr Twips operator-(Twips other) const { return {value - other.value}; }
    constexpr Twips operator*(int factor) const { return {value * factor}; }

    static constexpr int kPerInch = 1440;
    // A 96 dpi screen pixel is 15 twips.
    static constexpr int kPerScreenPixel = 15;

    // Device units per twip at the given resolution (dots per inch): the scale a painter
    // working in twips takes to draw on a device.
    static constexpr double deviceScale(double dotsPerInch) { return dotsPerInch / kPerInch; }
    // Device units at the given resolution, unrounded.
    constexpr double toDevice(double dotsPerInch) const { return value * deviceScale(dotsPerInch); }
    // Whole screen pixels, 15 twips to one.
    constexpr int toScreenPixels() const { return value / kPerScreenPixel; }
};

constexpr Twips operator""_tw(unsigned long long value) {
    return {static_cast<int>(value)};
}
