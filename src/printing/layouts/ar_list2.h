#pragma once

#include "layout_model/layout_definition.h"

// The fleet fuel authorization: one portrait page per number, two copies one above the other.
const LayoutDefinition& arList2();
