#include "voucher_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

VoucherFile::VoucherFile(const std::vector<long long>& numbers) {
    sqlite3* db = nullptr;
    sqlite3_open(path().toUtf8().constData(), &db);
    std::string sql =
        "CREATE TABLE Tabela (Num INTEGER, Texto1 TEXT, Texto2 TEXT, Texto3 TEXT, Texto4 TEXT);";
    for (const long long number : numbers) {
        sql += "INSERT INTO Tabela VALUES (" + std::to_string(number) +
               ", 'PREFEITURA', 'R$ 2,00', 'VALE', 'DIA');";
    }
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "cannot build the voucher file: " << (error ? error : "?");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}
