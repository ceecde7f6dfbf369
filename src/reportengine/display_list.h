#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <variant>
#include <vector>

#include "layout_model/geometry.h"

// What one page shows, as drawing items in absolute twips from the sheet's top-left corner,
// in drawing order. Everything is decided here; a painter only draws it.

// The thin line of every border line and line; line weight 3 is three of these.
inline constexpr Twips kThinLine = 15_tw;

// One line of laid-out text: where it starts and where its baseline lies, in the text's frame.
struct TextLine {
    QString text;
    Twips x;
    Twips baseline;

    bool operator==(const TextLine&) const = default;
};

// A label's or field's text, already broken into lines. Its frame is the box turned by the
// angle: the origin is the box corner where the text's top-left lies, x runs along the lines
// and y across them (at angle 900 the origin is the box's bottom-left corner, x runs upwards
// and y to the right).
struct TextItem {
    QFont font;  // sized in twips: one pixel of the font is one twip
    TwipsPoint origin;
    int angle = 0;  // tenths of a degree, counter-clockwise: 0 or 900
    Twips frameWidth;
    Twips frameHeight;
    // How far down the frame the text may reach before it is cut: the frame's height, or the
    // foot of the first line where the frame is lower than one line, so that a first line
    // always prints whole (a letterhead in a tight box keeps its descenders).
    Twips clipHeight;
    std::vector<TextLine> lines;
    bool clipped = false;  // some line reaches past the frame's width or the clip height
};

// A rectangle's outline inside the box, white within.
struct RectItem {
    Box box;
    Twips lineWidth;
    QColor color;
};

struct LineItem {
    TwipsPoint from;
    TwipsPoint to;
    Twips lineWidth;
    QColor color;
};

// A picture stretched to the box. Every item showing one picture shares one QImage, so that
// a PDF embeds it once however many pages show it.
struct ImageItem {
    Box box;
    QImage image;
};

using DisplayItem = std::variant<TextItem, RectItem, LineItem, ImageItem>;
using DisplayList = std::vector<DisplayItem>;
