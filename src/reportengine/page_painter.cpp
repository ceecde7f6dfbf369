#include "page_painter.h"

namespace {

QPointF point(TwipsPoint p) {
    return {static_cast<double>(p.x.count()), static_cast<double>(p.y.count())};
}

QRectF rect(const Box& box) {
    return {static_cast<double>(box.left.count()), static_cast<double>(box.top.count()),
            static_cast<double>(box.width.count()), static_cast<double>(box.height.count())};
}

QPen linePen(const QColor& color, Twips width) {
    return QPen(color, width.count(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void drawLines(QPainter& painter, const TextItem& item, QPointF offset) {
    for (const TextLine& line : item.lines) {
        painter.drawText(offset + QPointF(line.x.count(), line.baseline.count()), line.text);
    }
}

void draw(QPainter& painter, const TextItem& item) {
    if (item.lines.empty()) {
        return;
    }
    painter.setFont(item.font);
    painter.setPen(Qt::black);
    const QRectF cut(0, 0, item.frameWidth.count(), item.clipHeight.count());
    if (item.angle == 0 && !item.clipped) {
        drawLines(painter, item, point(item.origin));
        return;
    }
    painter.save();
    painter.translate(point(item.origin));
    painter.rotate(-item.angle / 10.0);  // counter-clockwise on a y-down page
    if (item.clipped) {
        painter.setClipRect(cut, Qt::IntersectClip);
    }
    drawLines(painter, item, {});
    painter.restore();
}

void draw(QPainter& painter, const RectItem& item) {
    painter.setPen(linePen(item.color, item.lineWidth));
    painter.setBrush(Qt::white);
    // The outline lies inside the box, so the box's edges are the outline's outer edges.
    const double inset = item.lineWidth.count() / 2.0;
    painter.drawRect(rect(item.box).adjusted(inset, inset, -inset, -inset));
}

void draw(QPainter& painter, const LineItem& item) {
    painter.setPen(linePen(item.color, item.lineWidth));
    painter.drawLine(point(item.from), point(item.to));
}

void draw(QPainter& painter, const ImageItem& item) {
    painter.drawImage(rect(item.box), item.image);
}

}  // namespace

void paintPage(QPainter& painter, const DisplayList& page, double dotsPerInch) {
    painter.save();
    const double scale = Twips::deviceScale(dotsPerInch);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DisplayItem& item : page) {
        std::visit([&painter](const auto& drawable) { draw(painter, drawable); }, item);
    }
    painter.restore();
}
