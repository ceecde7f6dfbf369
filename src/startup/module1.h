#pragma once

#include <QString>
#include <memory>

class Workspace;
class Database;
class QueryDef;

// The connection to the voucher database, held for the whole run. Start-up sets the
// workspace and the database; the main window's stored-query procedures set the query.
namespace Module1 {

inline Workspace* DefaultWorkspace = nullptr;
inline std::shared_ptr<Database> VoucherDatabase;
inline std::shared_ptr<QueryDef> CurrentQueryDef;

// The file name of the voucher database, which lies beside the program.
inline constexpr auto kDatabaseFileName = "Rifa.mdb";

// The full path of the voucher database: the folder of the program's executable (never the
// working folder) joined with the file name, built afresh at each use.
QString databasePath();

}  // namespace Module1
