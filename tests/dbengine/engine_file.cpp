#include "engine_file.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sqlite_file.h"

namespace {

constexpr const char* kDescription = R"sql(
CREATE TABLE Items (N INTEGER NOT NULL, Label TEXT);
CREATE TABLE StoredQueries (Name TEXT PRIMARY KEY COLLATE NOCASE, Sql TEXT NOT NULL);
CREATE TABLE StoredQueryParameters (
    QueryName TEXT NOT NULL COLLATE NOCASE,
    Name      TEXT NOT NULL COLLATE NOCASE,
    Position  INTEGER NOT NULL,
    Type      TEXT NOT NULL
);
INSERT INTO StoredQueries VALUES
    ('AddItem', 'INSERT INTO Items (N, Label) VALUES (:n, :label)'),
    ('ClearItems', 'DELETE FROM Items');
INSERT INTO StoredQueryParameters VALUES ('AddItem', 'n', 1, 'Long'), ('AddItem', 'label', 2, 'Text');
)sql";

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

EngineFile::EngineFile() : folder_(makeTemporaryFolder()) {
    std::ofstream{path()};  // SQLite makes a database of an empty file at its first change
    exec(std::string("PRAGMA journal_mode = DELETE;") + kDescription);
}

EngineFile::~EngineFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void EngineFile::exec(const std::string& sql) const {
    execSql(path(), sql);
}

std::vector<std::string> EngineFile::column(const std::string& sql) const {
    return firstColumn(path(), sql);
}
