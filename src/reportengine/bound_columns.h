#pragma once

#include <QStringList>

#include "layout_model/layout_definition.h"

// The columns a layout reads from its rows: the data field of each visible field and the
// grouping field of each visible group header, as the layout spells them.
QStringList boundColumns(const LayoutDefinition& layout);
