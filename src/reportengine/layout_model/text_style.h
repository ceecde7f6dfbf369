#pragma once

#include <QString>
#include <optional>

enum class FontWeight { Regular, Bold };
enum class Alignment { Left, Centre };

// A complete text style. Its defaults are those of the style "Normal" that every layout
// carries: Arial, 10 pt, regular, not italic, not underlined, left-aligned (always black).
struct TextStyle {
    QString fontName = QStringLiteral("Arial");
    double size = 10;  // points; halves occur
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    bool underline = false;
    Alignment alignment = Alignment::Left;

    bool operator==(const TextStyle&) const = default;
};

// The style entries one label or field sets; every entry it leaves out comes from "Normal".
struct StyleEntries {
    std::optional<double> size;
    std::optional<FontWeight> weight;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<Alignment> alignment;

    TextStyle over(const TextStyle& normal) const;
};
