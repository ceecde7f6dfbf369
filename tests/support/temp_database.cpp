#include "temp_database.h"

#include <gtest/gtest.h>

#include <QFile>

#include "sqlite_file.h"

TempDatabase::TempDatabase() {
    if (!QFile::copy(QStringLiteral(VOUCHER_DATABASE_TEMPLATE), path())) {
        ADD_FAILURE() << "cannot copy the database template " << VOUCHER_DATABASE_TEMPLATE;
    }
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

void TempDatabase::exec(const std::string& sql) const {
    execSql(pathUtf8(), sql);
}

std::vector<std::string> TempDatabase::column(const std::string& sql) const {
    return firstColumn(pathUtf8(), sql);
}
