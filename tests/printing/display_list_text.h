#pragma once

#include <QString>

#include "display_list.h"

// A page's display list written out as plain text, one drawing item a line in drawing order
// (a text's laid-out lines indented below it), every length in twips on the sheet: what a
// reviewer reads in the diff of an approved page.
QString displayListText(const DisplayList& page);
