#pragma once

#include <QtGlobal>
#include <QtMath>
#include <compare>
#include <concepts>

// Every place and size of the main window and of the printed layouts is given in twips
// (1440 to the inch). This is the one type that carries such a length, and the one place
// where it becomes device units. Only arithmetic that keeps a length a length compiles:
// lengths add and subtract, and scale by whole numbers.
class Twips {
public:
    constexpr Twips() = default;
    constexpr explicit Twips(int count) : count_(count) {}

    // The bare number, for a painter already scaled to twips and for tables of figures.
    constexpr int count() const { return count_; }

    constexpr auto operator<=>(const Twips&) const = default;
    constexpr Twips operator+(Twips other) const { return Twips{count_ + other.count_}; }
    constexpr Twips operator-(Twips other) const { return Twips{count_ - other.count_}; }
    // Scaled by a plain int only: a fraction or a wider integer would be cut unseen.
    constexpr Twips operator*(std::same_as<int> auto factor) const {
        return Twips{count_ * factor};
    }
    friend constexpr Twips operator*(std::same_as<int> auto factor, Twips length) {
        return length * factor;
    }
    // Whole twips, the remainder dropped.
    constexpr Twips operator/(std::same_as<int> auto divisor) const {
        return Twips{count_ / divisor};
    }

    static constexpr int kPerInch = 1440;
    // A 96 dpi screen pixel is 15 twips.
    static constexpr int kPerScreenPixel = 15;

    // Device units per twip at the given resolution (dots per inch): the scale a painter
    // working in twips takes to draw on a device.
    static constexpr double deviceScale(double dotsPerInch) { return dotsPerInch / kPerInch; }
    // Device units at the given resolution, unrounded.
    constexpr double toDevice(double dotsPerInch) const {
        return count_ * deviceScale(dotsPerInch);
    }
    // Whole screen pixels, 15 twips to one.
    constexpr int toScreenPixels() const { return count_ / kPerScreenPixel; }

    // The nearest whole twips to a length measured in device units at the given resolution.
    static constexpr Twips fromDevice(double units, double dotsPerInch) {
        return Twips{qRound(units / deviceScale(dotsPerInch))};
    }
    // The fewest whole twips that cover a length measured in device units: what must stay
    // visible of a glyph is never rounded away.
    static Twips coveringDevice(double units, double dotsPerInch) {
        return Twips{qCeil(units / deviceScale(dotsPerInch))};
    }
    // The nearest whole twips to a typographic length in points.
    static constexpr Twips fromPoints(double points) {
        return Twips{qRound(points * kPerInch / 72)};
    }

private:
    int count_ = 0;
};

constexpr Twips operator""_tw(unsigned long long count) {
    return Twips{static_cast<int>(count)};
}
