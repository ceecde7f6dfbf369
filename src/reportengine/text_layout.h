#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "display_list.h"
#include "layout_model/text_style.h"

// Lays text out for every device alike: the font is measured unhinted at one twip per pixel
// (20 pixels to the point), so that the preview, the printer and a PDF break each line at
// the same place.
class TextLayouter {
public:
    explicit TextLayouter(const TextStyle& style);

    const QFont& font() const { return font_; }

    struct Block {
        std::vector<TextLine> lines;
        Twips clipHeight;      // see TextItem::clipHeight
        bool clipped = false;  // some line reaches past the frame's width or the clip height
    };
    // Breaks the text into lines at spaces so that no line is wider than the frame (a word
    // wider than the frame stays whole), stacks them at single line spacing from the frame's
    // top, aligns each, and keeps the lines that start within the frame's height.
    Block layOut(const QString& text, Alignment alignment, Twips frameWidth,
                 Twips frameHeight) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
};
