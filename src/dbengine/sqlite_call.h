#pragma once

#include <sqlite3.h>

#include "db_error.h"

// Turns a failed SQLite call into the engine's failure, with SQLite's code and message.
inline void checkSqlite(sqlite3* db, int resultCode) {
    if (resultCode != SQLITE_OK && resultCode != SQLITE_DONE && resultCode != SQLITE_ROW) {
        throw DbError(resultCode, db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode));
    }
}
