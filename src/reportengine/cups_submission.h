#pragma once

#include <QPrinter>
#include <QString>

// The page set that the print dialog chose for a CUPS printer, "odd" or "even"; empty for
// every page. The dialog words it for the pages that the job holds, by their places among them,
// as the queue would apply it: it swaps odd and even itself for a range that begins on an even
// page.
QString dialogPageSet(const QPrinter& printer);

// Hands a finished print file to the CUPS queue of the printer, as one job bearing the
// printer's document name, with every option the print dialog left on the printer (its copies,
// collation, order, duplex and job options) but the page set, which the file's pages follow
// already, and with the page size, orientation and one page per sheet of the printer's page
// layout, named in terms that outrank the queue's own defaults. Returns true when the queue
// took the job, even one it holds to print later; false when the print system did not take it
// (a queue that refuses jobs, a queue or scheduler gone).
bool submitToQueue(QPrinter& printer, const QString& file);
