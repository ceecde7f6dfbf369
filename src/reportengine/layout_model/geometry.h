#pragma once

#include "twips.h"

// A place on a band or a page, in twips from its top-left corner (x to the right, y down).
struct TwipsPoint {
    Twips x;
    Twips y;

    constexpr bool operator==(const TwipsPoint&) const = default;
};

// A control's box: left, top, width and height in twips from the top-left corner of its band.
struct Box {
    Twips left;
    Twips top;
    Twips width;
    Twips height;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    constexpr bool operator==(const Box&) const = default;
};
