#pragma once

#include <string>
#include <vector>

// A fresh database file of the engine's own making in a temporary folder: a table of items and
// the engine's catalogue of stored queries, with `AddItem` (parameters `n`, Long, and `label`,
// Text) and `ClearItems` (none).
class EngineFile {
public:
    EngineFile();
    ~EngineFile();
    EngineFile(const EngineFile&) = delete;
    EngineFile& operator=(const EngineFile&) = delete;

    const std::string& folder() const { return folder_; }
    std::string path() const { return folder_ + "/items.db"; }

    // Runs SQL on the file, or reads the first column of a query, as another program would.
    void exec(const std::string& sql) const;
    std::vector<std::string> column(const std::string& sql) const;

private:
    std::string folder_;
};
