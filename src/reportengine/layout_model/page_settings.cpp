#include "page_settings.h"

#include <stdexcept>

namespace {

// The sheet standing upright.
SheetSize uprightSheet(Paper paper) {
    switch (paper) {
        case Paper::A4:
            return {11906_tw, 16838_tw};  // 210 x 297 mm
    }
    throw std::invalid_argument("unknown paper");
}

}  // namespace

QPageSize::PageSizeId pageSizeId(Paper paper) {
    switch (paper) {
        case Paper::A4:
            return QPageSize::A4;
    }
    throw std::invalid_argument("unknown paper");
}

SheetSize sheetSize(const PageSettings& page) {
    const SheetSize upright = uprightSheet(page.paper);
    if (page.orientation == Orientation::Landscape) {
        return {upright.height, upright.width};
    }
    return upright;
}
