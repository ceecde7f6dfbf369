#pragma once

#include <QColor>
#include <QString>
#include <variant>

#include "layout_model/geometry.h"
#include "layout_model/text_style.h"

// The controls a section holds. Labels and fields draw no background, so nothing drawn
// before them is hidden; only a shape's white inside covers what lies under it.

enum class BorderStyle { None, Solid };

// A solid border is a thin black line along that edge of the box.
struct BorderLines {
    BorderStyle top = BorderStyle::None;
    BorderStyle left = BorderStyle::None;
    BorderStyle right = BorderStyle::None;
    BorderStyle bottom = BorderStyle::None;
};

enum class ShapeType { Rectangle };
enum class LineStyle { Solid };

// A fixed caption; an empty one with border lines prints only those lines (a rule, a blank
// to fill in, a box).
struct Label {
    QString name;
    Box box;
    bool visible = true;
    QString caption;
    int angle = 0;  // tenths of a degree, counter-clockwise: 0, or 900 to read upwards
    StyleEntries style;
    BorderLines border;
};

// The value of a column of the current row, written through its output format.
struct Field {
    QString name;
    Box box;
    bool visible = true;
    QString dataField;     // a column of the record source, matched without regard to case
    QString outputFormat;  // a number picture such as "000", or empty for the value as it is
    StyleEntries style;
    BorderLines border;
};

// A rectangle's outline filling the box, white inside.
struct Shape {
    QString name;
    Box box;
    bool visible = true;
    ShapeType shape = ShapeType::Rectangle;  // read by nothing: every shape is a rectangle
    QColor lineColor = Qt::black;
    LineStyle lineStyle = LineStyle::Solid;  // read by nothing: every line is solid
    int lineWeight = 1;                      // 1 is the thin line; 3 prints three times as thick
};

// A straight line between two points of the band.
struct Line {
    QString name;
    TwipsPoint from;  // (x1, y1)
    TwipsPoint to;    // (x2, y2)
    bool visible = true;
    LineStyle lineStyle = LineStyle::Solid;  // read by nothing: every line is solid
    int lineWeight = 1;
    QColor lineColor = Qt::black;
};

// A picture stretched to fill the box, each axis scaled by itself.
struct Image {
    QString name;
    Box box;
    bool visible = true;
    QString picture;  // file or resource path, e.g. ":/images/emblem.jpg"
};

enum class ConnectionKind { Access };

// Names the records a layout prints; never drawn. Both texts are empty in a layout
// definition and set on each instance before it is shown.
struct DataControl {
    QString name;
    Box box;
    bool visible = false;
    ConnectionKind connection = ConnectionKind::Access;  // read by nothing: the only kind there is
    QString DatabaseName;                                // the database file's full path
    QString RecordSource;  // the query whose rows are printed, run as given
};

using Control = std::variant<Label, Field, Shape, Line, Image, DataControl>;

inline bool isVisible(const Control& control) {
    return std::visit([](const auto& c) { return c.visible; }, control);
}
