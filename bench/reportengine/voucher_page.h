#pragma once

#include <QString>
#include <QTemporaryDir>

#include "layout_model/layout_definition.h"

// A layout of a voucher page's weight: two copies of a voucher of 34 controls (frame, emblem,
// letterhead, title, number, captions and blanks, two-line texts, signature lines, a boxed
// authorization) and a cut mark, texts of 8 to 16 pt, one page per number.
LayoutDefinition voucherPageLayout();

// A voucher database with the numbers 1 to count in a temporary folder.
class NumberedVouchers {
public:
    explicit NumberedVouchers(int count);
    QString path() const { return dir_.filePath(QStringLiteral("Rifa.mdb")); }

private:
    QTemporaryDir dir_;
};

inline const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");
