#include "voucher_printing.h"

#include "ar_gas.h"
#include "ar_list.h"
#include "ar_list2.h"
#include "module1.h"
#include "report.h"

bool showChosenVoucherLayout(const VoucherFormChoice& choice) {
    const QString databasePath = Module1::databasePath();
    const QString recordSource = kPrintQuery;
    // The buttons are tested in this order; the first chosen one decides.
    const LayoutDefinition* definition = choice.administration ? &arList2()
                                         : choice.warehouse    ? &arList()
                                         : choice.gasAndWater  ? &arGas()
                                                               : nullptr;
    if (definition == nullptr) {
        return false;
    }
    std::shared_ptr<Report> layout = Report::create(*definition);
    DataControl& Data1 = layout->dataControl();
    Data1.DatabaseName = databasePath;
    Data1.RecordSource = recordSource;
    layout->Show();
    return true;
}
