#include "page_settings.h"

SheetSize sheetSize(const PageSettings& page) {
    // A4 is 210 x 297 mm.
    constexpr SheetSize a4Portrait{11906_tw, 16838_tw};
    if (page.orientation == Orientation::Landscape) {
        return {a4Portrait.height, a4Portrait.width};
    }
    return a4Portrait;
}
