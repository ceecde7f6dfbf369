#pragma once

#include <QPageSize>
#include <QString>

#include "twips.h"

enum class Paper { A4 };
enum class Orientation { Portrait, Landscape };

struct Margins {
    Twips left;    // from the sheet's left edge to every band's left edge
    Twips right;   // kept free at the sheet's right edge
    Twips top;     // from the sheet's top edge to a page's first band
    Twips bottom;  // kept free at the sheet's bottom edge
};

struct PageSettings {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    Twips PrintWidth;  // the width of every band
    QString printJobName = QStringLiteral("Relatório");
};

struct SheetSize {
    Twips width;
    Twips height;
};

// The paper as the print system names it.
QPageSize::PageSizeId pageSizeId(Paper paper);

// The sheet as it lies for the page settings' orientation.
SheetSize sheetSize(const PageSettings& page);
