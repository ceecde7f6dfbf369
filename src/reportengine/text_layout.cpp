#include "text_layout.h"

#include <QtMath>
#include <algorithm>

namespace {

// Room for the rounding of glyph advances, so that a text measured exactly as wide as its
// frame still fits.
constexpr double kWidthTolerance = 0.01;
// Fonts are measured at one twip per pixel.
constexpr double kMeasuringDpi = Twips::kPerInch;

QFont fontFor(const TextStyle& style) {
    QFont font(style.fontName);
    font.setPixelSize(qRound(Twips::fromPoints(style.size).toDevice(kMeasuringDpi)));
    font.setBold(style.weight == FontWeight::Bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::vector<QString> breakIntoLines(const QString& text, const QFontMetricsF& metrics,
                                    double width) {
    std::vector<QString> lines;
    QString current;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype spacesStart = pos;
        while (pos < text.size() && text[pos] == u' ') {
            ++pos;
        }
        const qsizetype wordStart = pos;
        while (pos < text.size() && text[pos] != u' ') {
            ++pos;
        }
        if (wordStart == pos) {
            break;  // trailing spaces
        }
        const QString candidate = current + text.mid(spacesStart, pos - spacesStart);
        if (current.isEmpty() || metrics.horizontalAdvance(candidate) <= width + kWidthTolerance) {
            current = candidate;
        } else {
            lines.push_back(current);
            current = text.mid(wordStart, pos - wordStart);
        }
    }
    if (!current.isEmpty()) {
        lines.push_back(current);
    }
    return lines;
}

}  // namespace

TextLayouter::TextLayouter(const TextStyle& style) : font_(fontFor(style)), metrics_(font_) {}

TextLayouter::Block TextLayouter::layOut(const QString& text, Alignment alignment, Twips frameWidth,
                                         Twips frameHeight) const {
    const double width = frameWidth.toDevice(kMeasuringDpi);
    const double height = frameHeight.toDevice(kMeasuringDpi);
    Block block;
    block.clipHeight = frameHeight;
    const std::vector<QString> lines = breakIntoLines(text, metrics_, width);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double top = static_cast<double>(i) * metrics_.lineSpacing();
        if (top >= height) {
            block.clipped = true;
            break;
        }
        const double lineWidth = metrics_.horizontalAdvance(lines[i]);
        // An over-wide line starts at the left edge even when centred: it is cut at the right.
        const double x =
            alignment == Alignment::Centre ? std::max(0.0, (width - lineWidth) / 2) : 0;
        const Twips baseline = Twips::fromDevice(top + metrics_.ascent(), kMeasuringDpi);
        block.lines.push_back({lines[i], Twips::fromDevice(x, kMeasuringDpi), baseline});
        // The line is drawn at its rounded baseline, so its foot lies below that one.
        const Twips foot = baseline + Twips::coveringDevice(metrics_.descent(), kMeasuringDpi);
        if (i == 0) {
            block.clipHeight = std::max(frameHeight, foot);
        }
        if (lineWidth > width + kWidthTolerance || foot > block.clipHeight) {
            block.clipped = true;
        }
    }
    return block;
}
