#pragma once

#include "data_source_error.h"
#include "layout_model/controls.h"
#include "record_set.h"

// Opens the data control's database file read-only on a connection of its own (the
// program's connection may stay open meanwhile), runs its record source as given and reads
// every row. Throws DataSourceError.
RecordSet readRecordSource(const DataControl& data);
