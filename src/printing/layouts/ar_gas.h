#pragma once

#include "layout_model/layout_definition.h"

// The gas and water delivery request: two copies side by side in one band per number, two
// bands to a landscape page.
const LayoutDefinition& arGas();
