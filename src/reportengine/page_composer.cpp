#include "page_composer.h"

#include <algorithm>
#include <stdexcept>

#include "number_picture.h"
#include "overloaded.h"
#include "shared_images.h"

namespace {

const QColor kInk(Qt::black);

Box moved(Box box, Twips dx, Twips dy) {
    return {box.left + dx, box.top + dy, box.width, box.height};
}
TwipsPoint moved(TwipsPoint p, Twips dx, Twips dy) {
    return {p.x + dx, p.y + dy};
}

DisplayItem moved(const DisplayItem& item, Twips dx, Twips dy) {
    return std::visit(overloaded{
                          [&](TextItem text) -> DisplayItem {
                              text.origin = moved(text.origin, dx, dy);
                              return text;
                          },
                          [&](RectItem rect) -> DisplayItem {
                              rect.box = moved(rect.box, dx, dy);
                              return rect;
                          },
                          [&](LineItem line) -> DisplayItem {
                              line.from = moved(line.from, dx, dy);
                              line.to = moved(line.to, dx, dy);
                              return line;
                          },
                          [&](ImageItem image) -> DisplayItem {
                              image.box = moved(image.box, dx, dy);
                              return image;
                          },
                      },
                      item);
}

// The text's frame inside the box: at 900 the text is turned a quarter turn
// counter-clockwise, its lines running up the box from its bottom-left corner.
TextItem textFrame(const Box& box, int angle) {
    TextItem item;
    item.angle = angle;
    if (angle == 0) {
        item.origin = {box.left, box.top};
        item.frameWidth = box.width;
        item.frameHeight = box.height;
    } else if (angle == 900) {
        item.origin = {box.left, box.bottom()};
        item.frameWidth = box.height;
        item.frameHeight = box.width;
    } else {
        throw std::invalid_argument("a text angle is 0 or 900");
    }
    return item;
}

TextItem laidOutText(const QString& text, const Box& box, int angle, Alignment alignment,
                     const TextLayouter& layouter) {
    TextItem item = textFrame(box, angle);
    item.font = layouter.font();
    auto block = layouter.layOut(text, alignment, item.frameWidth, item.frameHeight);
    item.lines = std::move(block.lines);
    item.clipHeight = block.clipHeight;
    item.clipped = block.clipped;
    return item;
}

void addBorderLines(std::vector<DisplayItem>& items, const Box& box, const BorderLines& border) {
    const TwipsPoint topLeft{box.left, box.top};
    const TwipsPoint topRight{box.right(), box.top};
    const TwipsPoint bottomLeft{box.left, box.bottom()};
    const TwipsPoint bottomRight{box.right(), box.bottom()};
    const auto add = [&](BorderStyle style, TwipsPoint from, TwipsPoint to) {
        if (style == BorderStyle::Solid) {
            items.push_back(LineItem{from, to, kThinLine, kInk});
        }
    };
    add(border.top, topLeft, topRight);
    add(border.left, topLeft, bottomLeft);
    add(border.right, topRight, bottomRight);
    add(border.bottom, bottomLeft, bottomRight);
}

// An output format of zeros is a number picture; any other leaves the value as it is.
bool isNumberPicture(const QString& format) {
    return !format.isEmpty() &&
           std::all_of(format.begin(), format.end(), [](QChar c) { return c == u'0'; });
}

QString formatted(const QVariant& value, const QString& outputFormat) {
    if (value.isNull()) {
        return {};
    }
    if (isNumberPicture(outputFormat)) {
        bool whole = false;
        const qlonglong number = value.toLongLong(&whole);
        if (whole) {
            return formatNumberPicture(number, outputFormat);
        }
        bool numeric = false;
        const double real = value.toDouble(&numeric);
        if (numeric) {
            return formatNumberPicture(qRound64(real), outputFormat);
        }
    }
    return value.toString();
}

}  // namespace

PageComposer::PageComposer(const LayoutDefinition& layout, const RecordSet& records)
    : layout_(layout), records_(records) {
    sections_.reserve(layout.sections.size());
    for (const Section& section : layout.sections) {
        sections_.push_back(bandEntries(section));
    }
}

std::vector<PageComposer::Entry> PageComposer::bandEntries(const Section& section) const {
    // Controls sharing a style share one layouter (its font and metrics).
    std::vector<std::pair<TextStyle, std::shared_ptr<const TextLayouter>>> layouters;
    const auto layouterFor = [&](const TextStyle& style) {
        const auto known = std::find_if(layouters.begin(), layouters.end(),
                                        [&](const auto& entry) { return entry.first == style; });
        if (known != layouters.end()) {
            return known->second;
        }
        return layouters.emplace_back(style, std::make_shared<const TextLayouter>(style)).second;
    };

    std::vector<Entry> entries;
    std::vector<DisplayItem> items;
    const auto flush = [&] {
        for (auto& item : items) {
            entries.emplace_back(std::move(item));
        }
        items.clear();
    };
    for (const Control& control : section.controls) {
        if (!isVisible(control)) {
            continue;
        }
        std::visit(
            overloaded{
                [&](const Label& c) {
                    const TextStyle style = c.style.over(layout_.normalStyle);
                    if (!c.caption.isEmpty()) {
                        items.push_back(laidOutText(c.caption, c.box, c.angle, style.alignment,
                                                    *layouterFor(style)));
                    }
                    addBorderLines(items, c.box, c.border);
                },
                [&](const Field& c) {
                    const TextStyle style = c.style.over(layout_.normalStyle);
                    flush();
                    entries.emplace_back(FieldSlot{c.box, records_.columnIndex(c.dataField),
                                                   c.outputFormat, style.alignment,
                                                   layouterFor(style)});
                    addBorderLines(items, c.box, c.border);
                },
                [&](const Shape& c) {
                    items.push_back(RectItem{c.box, kThinLine * c.lineWeight, c.lineColor});
                },
                [&](const Line& c) {
                    items.push_back(LineItem{c.from, c.to, kThinLine * c.lineWeight, c.lineColor});
                },
                [&](const Image& c) {
                    items.push_back(ImageItem{c.box, sharedImage(c.picture)});
                },
                [](const DataControl&) {},  // names the records; never drawn
            },
            control);
    }
    flush();
    return entries;
}

TextItem PageComposer::fieldText(const FieldSlot& slot, std::size_t row) const {
    return laidOutText(formatted(records_.value(row, slot.column), slot.outputFormat), slot.box, 0,
                       slot.alignment, *slot.layouter);
}

DisplayList PageComposer::compose(const Page& page) const {
    DisplayList list;
    const Twips left = layout_.page.margins.left;
    for (const PlacedBand& band : page.bands) {
        for (const Entry& entry : sections_[band.section]) {
            if (const auto* item = std::get_if<DisplayItem>(&entry)) {
                list.push_back(moved(*item, left, band.top));
            } else {
                const auto& slot = std::get<FieldSlot>(entry);
                list.push_back(moved(fieldText(slot, band.row), left, band.top));
            }
        }
    }
    return list;
}
