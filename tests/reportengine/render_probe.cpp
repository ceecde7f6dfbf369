#include "render_probe.h"

#include <QPainter>

#include "page_painter.h"

QImage renderPage(const DisplayList& page, double dotsPerInch, QSize pixels, TwipsPoint from) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-from.x.toDevice(dotsPerInch), -from.y.toDevice(dotsPerInch));
    paintPage(painter, page, dotsPerInch);
    return image;
}

int inkIn(const QImage& image, const QRect& pixels) {
    int ink = 0;
    const QRect inside = pixels.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return ink;
}

QRect pixelsOf(const Box& box, double dotsPerInch) {
    const auto px = [dotsPerInch](Twips t) { return qRound(t.toDevice(dotsPerInch)); };
    return QRect(QPoint(px(box.left), px(box.top)),
                 QPoint(px(box.right()) - 1, px(box.bottom()) - 1));
}
