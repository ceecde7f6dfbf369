#pragma once

#include <QImage>
#include <QRect>

#include "display_list.h"
#include "layout_model/geometry.h"

// Renders a page's display list on a white image, or a region of it: the image's top-left
// pixel shows the sheet point `from`.
QImage renderPage(const DisplayList& page, double dotsPerInch, QSize pixels, TwipsPoint from = {});

// How many dark pixels lie in a rectangle of the image.
int inkIn(const QImage& image, const QRect& pixels);

// The pixel rectangle that a box of the sheet covers at a resolution.
QRect pixelsOf(const Box& box, double dotsPerInch);
