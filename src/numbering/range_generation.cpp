// "Gerar >": empties the voucher table and lists one row per number of the typed range.

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "click_handler.h"
#include "form1.h"
#include "number_picture.h"
#include "report_list_view.h"
#include "voucher_number_text.h"

namespace {

const QString kAccepted = QStringLiteral(
    "Digite um número inteiro de -2.147.483.648 a 2.147.483.647, sem casas decimais, por "
    "exemplo 1, 100 ou 10.000.");

std::int32_t rangeNumber(const QLineEdit& box, const QString& refusal) {
    if (const auto number = voucherNumberFromText(box.text())) {
        return *number;
    }
    throw EntryError(refusal + QStringLiteral("\n\n") + kAccepted);
}

// Refuses a range longer than the list can hold, before any row is listed.
void checkRowCount(std::int32_t first, std::int32_t last) {
    // In 64 bits: the widest range holds 2^32 numbers.
    const std::int64_t count = std::int64_t{last} - first + 1;
    if (count > VoucherListModel::kMostRows) {
        const QString most = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                 .toString(static_cast<qlonglong>(VoucherListModel::kMostRows));
        throw EntryError(
            QStringLiteral("O intervalo de \"DE\" a \"A\" tem números demais: a lista aceita no "
                           "máximo %1 números de uma vez. Digite um intervalo menor.")
                .arg(most));
    }
}

}  // namespace

void Form1::Command1_Click() {
    runClickHandler(
        this, services_, QStringLiteral("A geração dos números foi interrompida."), [this] {
            Clear_table();
            // A generation that failed half-way may have left rows; they are not of this range.
            VoucherListModel& rows = List1->items();
            rows.clear();
            const std::int32_t first = rangeNumber(
                *Text1, QStringLiteral("O número inicial (caixa \"DE\") não é válido."));
            const std::int32_t last =
                rangeNumber(*Text2, QStringLiteral("O número final (caixa \"A\") não é válido."));
            checkRowCount(first, last);
            // No event is handled while the rows are listed, so the boxes are read once for all.
            const std::array<QString, VoucherListModel::kSubItemCount> subItems{
                Text3->text(), Text5->text(), Text6->text(), Text4->text()};
            // Counted in 64 bits, so that a range ending at the greatest number comes to an end.
            for (std::int64_t number = first; number <= last; ++number) {
                rows.append({formatNumberPicture(number, QStringLiteral("0000")), subItems});
                List1->ensureVisible(rows.count() - 1);
            }
            Command3->setEnabled(true);
            Command1->setEnabled(false);
        });
}
