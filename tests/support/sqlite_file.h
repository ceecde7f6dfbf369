#pragma once

#include <string>
#include <vector>

// Reading and writing a database file through a connection of the test's own, as another
// program would. Both fail the current test on an error.
void execSql(const std::string& path, const std::string& sql);
// The values of the first column of a query, as text.
std::vector<std::string> firstColumn(const std::string& path, const std::string& sql);
// Sets the file to write-ahead mode and runs SQL there, leaving its commits in the log, as a
// program that ended without checkpointing would.
void leaveInWriteAheadLog(const std::string& path, const std::string& sql);
