#include "text_style.h"

TextStyle StyleEntries::over(const TextStyle& normal) const {
    TextStyle style = normal;
    style.size = size.value_or(normal.size);
    style.weight = weight.value_or(normal.weight);
    style.italic = italic.value_or(normal.italic);
    style.underline = underline.value_or(normal.underline);
    style.alignment = alignment.value_or(normal.alignment);
    return style;
}
