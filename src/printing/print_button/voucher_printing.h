#pragma once

#include <QString>

// The print query: every stored voucher, in ascending number order.
inline const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");

// Which of the main window's three option buttons is chosen.
struct VoucherFormChoice {
    bool administration;  // "Comb. Administração"
    bool warehouse;       // "Comb. Almoxarife"
    bool gasAndWater;     // "Gás e água"
};

// Creates the chosen layout, binds its data control to the voucher database and the print
// query, and opens its preview, which keeps the layout alive from then on. Returns false
// when no form is chosen; throws when the layout cannot be shown.
bool showChosenVoucherLayout(const VoucherFormChoice& choice);
