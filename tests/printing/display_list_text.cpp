#include "display_list_text.h"

#include <QCryptographicHash>
#include <QTextStream>

#include "overloaded.h"

namespace {

QString point(TwipsPoint p) {
    return QStringLiteral("%1,%2").arg(p.x.count()).arg(p.y.count());
}

QString box(const Box& b) {
    return QStringLiteral("%1 %2x%3")
        .arg(point({b.left, b.top}))
        .arg(b.width.count())
        .arg(b.height.count());
}

QString pen(Twips width, const QColor& color) {
    return QStringLiteral("width %1 %2").arg(width.count()).arg(color.name());
}

QString font(const QFont& f) {
    QString text = QStringLiteral("%1 %2px").arg(f.family()).arg(f.pixelSize());
    for (const auto& [set, name] : {std::pair{f.bold(), "bold"}, std::pair{f.italic(), "italic"},
                                    std::pair{f.underline(), "underline"}}) {
        if (set) {
            text += u' ' + QLatin1String(name);
        }
    }
    return text;
}

// The picture by its size and a digest of its pixels: another picture, or the same one
// scaled or recoloured, reads differently.
QString picture(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(pixels.constBits(), pixels.sizeInBytes()), QCryptographicHash::Sha1);
    return QStringLiteral("%1x%2 sha1 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(digest.toHex()));
}

void write(QTextStream& out, const TextItem& item) {
    out << "text " << font(item.font) << ", angle " << item.angle << ", frame "
        << point(item.origin) << ' ' << item.frameWidth.count() << 'x' << item.frameHeight.count()
        << ", clip height " << item.clipHeight.count() << (item.clipped ? ", cut" : "") << '\n';
    for (const TextLine& line : item.lines) {
        out << "    " << line.x.count() << ',' << line.baseline.count() << " \"" << line.text
            << "\"\n";
    }
}

}  // namespace

QString displayListText(const DisplayList& page) {
    QString text;
    QTextStream out(&text);
    for (const DisplayItem& item : page) {
        std::visit(overloaded{
                       [&](const TextItem& t) { write(out, t); },
                       [&](const RectItem& r) {
                           out << "rect " << box(r.box) << ' ' << pen(r.lineWidth, r.color) << '\n';
                       },
                       [&](const LineItem& l) {
                           out << "line " << point(l.from) << " to " << point(l.to) << ' '
                               << pen(l.lineWidth, l.color) << '\n';
                       },
                       [&](const ImageItem& i) {
                           out << "image " << box(i.box) << " picture " << picture(i.image) << '\n';
                       },
                   },
                   item);
    }
    return text;
}
