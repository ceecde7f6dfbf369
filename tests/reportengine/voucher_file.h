#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

// A small voucher database in a temporary folder: the table Tabela(Num, Texto1..Texto4)
// holding the given numbers in the given order, each with texts that no layout prints.
class VoucherFile {
public:
    explicit VoucherFile(const std::vector<long long>& numbers);

    QString path() const { return dir_.filePath(QStringLiteral("Rifa.mdb")); }

private:
    QTemporaryDir dir_;
};

// The query every voucher layout prints from.
inline const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");
