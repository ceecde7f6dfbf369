#pragma once

#include <QPrinter>
#include <QString>

// Hands a finished print file to the CUPS queue of the printer, as one job bearing the
// printer's document name, with every option the print dialog left on the printer (its
// copies, collation, duplex and job options) and the page size, orientation and one page per
// sheet of the printer's page layout, named in terms that outrank the queue's own defaults.
// Returns true when the queue took the job, even one it holds to print later; false when the
// print system did not take it (a queue that refuses jobs, a queue or scheduler gone).
bool submitToQueue(QPrinter& printer, const QString& file);
