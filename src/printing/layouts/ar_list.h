#pragma once

#include "layout_model/layout_definition.h"

// The vehicle-owner fuel authorization: one portrait page per number, two copies one above
// the other.
const LayoutDefinition& arList();
