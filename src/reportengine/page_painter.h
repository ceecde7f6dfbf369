#pragma once

#include <QPainter>

#include "display_list.h"

// Draws a page's display list on any painter (the preview, a printer, a PDF, an image), with
// the sheet's top-left corner at the painter's current origin, at the given resolution in
// device units per inch. Text is drawn line by line where the layout put it, never rewrapped.
void paintPage(QPainter& painter, const DisplayList& page, double dotsPerInch);
