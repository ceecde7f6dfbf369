#pragma once

#include "layout_model/layout_definition.h"
#include "record_set.h"

// Small layouts of the two shapes the vouchers take, to prove the engine on.

// Portrait: a group header on "Num" that ends its page, as high as a voucher page; a
// 0-high detail holding the data control; a 0-high group footer. The header carries
// number fields bound to "num" through "000".
LayoutDefinition pagePerNumberLayout();

// Landscape: one detail band of 5565 twips kept together, two of which fill a page.
LayoutDefinition twoBandsPerPageLayout();

// Rows of the print query's columns holding the given numbers.
RecordSet voucherRows(const std::vector<long long>& numbers);

// A label with only the settings a test cares about.
Label label(const QString& caption, Box box, StyleEntries style = {});
