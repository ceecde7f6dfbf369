#pragma once

#include <QStringList>

#include "data_source_error.h"
#include "layout_model/controls.h"
#include "record_set.h"

// Opens the data control's database file read-only on a connection of its own (the
// program's connection may stay open meanwhile), runs its record source as given and reads
// every row, keeping only the values of the columns named (without regard to case). Throws
// DataSourceError, also when the query has no column of one of the names.
RecordSet readRecordSource(const DataControl& data, const QStringList& keptColumns);
