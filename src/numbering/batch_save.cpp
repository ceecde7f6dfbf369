// "Gravar >": stores every listed row, top row first, one transaction per row.

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "click_handler.h"
#include "form1.h"
#include "report_list_view.h"
#include "window_services.h"

namespace {

constexpr int kPauseAfterEachRowMs = 30;

// The bar counts passes from 0 to `passes`. A range of 0 to 0 would turn it into a busy
// indicator; an empty batch shows an empty bar instead.
void countPassesOn(QProgressBar& bar, int passes) {
    bar.setRange(0, std::max(passes, 1));
}

}  // namespace

void Form1::Command3_Click() {
    runClickHandler(
        this, services_,
        QStringLiteral(
            "A gravação foi interrompida. Os números que continuam na lista não foram gravados."),
        [this] {
            // Save_reg stores nothing while a range box is empty; going on would empty the list
            // without storing a row and open the way to printing as if all had been stored.
            if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
                throw EntryError(QStringLiteral(
                    "Os números não foram gravados: as caixas \"DE\" e \"A\" precisam estar "
                    "preenchidas. Preencha-as e clique de novo em \"Gravar >\"."));
            }
            VoucherListModel& rows = List1->items();
            const int passes = rows.count();
            countPassesOn(*pbr, passes);
            pbr->setValue(0);
            for (int pass = 1; pass <= passes; ++pass) {
                // The bar paints itself at once whenever the new value shows, without waiting for
                // the event loop, which does not run until the batch ends.
                pbr->setValue(pass);
                const VoucherListModel::Row& top = rows.row(0);
                Text7->setText(top.text);
                Text3->setText(top.subItems[0]);
                Text5->setText(top.subItems[1]);
                Text6->setText(top.subItems[2]);
                Text4->setText(top.subItems[3]);
                Save_reg();
                rows.remove(0);
                services_.pause(kPauseAfterEachRowMs);
            }
            pbr->setValue(0);
            Command2->setEnabled(true);
            Command3->setEnabled(false);
        });
}
