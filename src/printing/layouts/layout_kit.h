#pragma once

#include <QString>
#include <vector>

#include "layout_model/layout_definition.h"

// Building blocks of the voucher layouts. Each makes one control from the values that set it
// apart from its kind, so that a layout reads as a table of its controls in drawing order.
namespace layout_kit {

inline constexpr BorderLines kNoBorder{};
inline constexpr BorderLines kBottomBorder{.bottom = BorderStyle::Solid};
inline constexpr BorderLines kTopBorder{.top = BorderStyle::Solid};
inline constexpr BorderLines kAllBorders{.top = BorderStyle::Solid,
                                         .left = BorderStyle::Solid,
                                         .right = BorderStyle::Solid,
                                         .bottom = BorderStyle::Solid};
// An open-topped box: its heading label draws the top edge.
inline constexpr BorderLines kOpenTopBorder{
    .left = BorderStyle::Solid, .right = BorderStyle::Solid, .bottom = BorderStyle::Solid};

// The number fields of every voucher: 14 pt bold, standing on their bottom border line.
inline constexpr StyleEntries kNumberStyle{
    .size = 14, .weight = FontWeight::Bold, .alignment = Alignment::Left};

inline const QString kEmblem = QStringLiteral(":/images/emblem.jpg");
inline const QString kAppIcon = QStringLiteral(":/icons/app.ico");

// Sections and controls keep the names the printed forms were designed with.
inline Label text(const char* name, Box box, const QString& caption, StyleEntries style,
                  BorderLines border = kNoBorder) {
    return Label{.name = QString::fromLatin1(name),
                 .box = box,
                 .caption = caption,
                 .style = style,
                 .border = border};
}

// Text turned to read upwards along its box.
inline Label upward(const char* name, Box box, const QString& caption) {
    return Label{.name = QString::fromLatin1(name), .box = box, .caption = caption, .angle = 900};
}

// An empty label that prints only its border lines: a blank to write on, a signature line,
// a box.
inline Label blank(const char* name, Box box, BorderLines border = kBottomBorder) {
    return Label{.name = QString::fromLatin1(name), .box = box, .border = border};
}

// The voucher number: column `num` through "000".
inline Field number(const char* name, Box box) {
    return Field{.name = QString::fromLatin1(name),
                 .box = box,
                 .dataField = QStringLiteral("num"),
                 .outputFormat = QStringLiteral("000"),
                 .style = kNumberStyle,
                 .border = kBottomBorder};
}

inline Shape frame(const char* name, Box box, int lineWeight) {
    return Shape{.name = QString::fromLatin1(name), .box = box, .lineWeight = lineWeight};
}

inline Line rule(const char* name, TwipsPoint from, TwipsPoint to) {
    return Line{.name = QString::fromLatin1(name), .from = from, .to = to};
}

inline Image emblem(const char* name, Box box) {
    return Image{.name = QString::fromLatin1(name), .box = box, .picture = kEmblem};
}

// Both texts are set on each instance before it is shown.
inline DataControl data1(Box box) {
    return DataControl{.name = QStringLiteral("Data1"), .box = box};
}

// The sections of a layout that gives every number a page of its own: the group header
// `ghNum` carries the whole form and ends its page; the other bands are 0 high.
std::vector<Section> pagePerNumberSections(Twips ghNumHeight, std::vector<Control> ghNum,
                                           DataControl data);

}  // namespace layout_kit
