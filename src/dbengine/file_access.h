#pragma once

#include <optional>
#include <string>

// What the file system lets the user do with a database file and what SQLite keeps beside it,
// each told as one sentence that names the path and, where the file system gave one, its
// reason. The reasons are the C library's own English descriptions, whatever the desktop's
// language, so that a technician can look them up.

// Why SQLite could not open the file at the path: what lies there (nothing, a folder, a link
// and where it leads) and the file system's reason, such as a folder on the way that the user
// may not search; SQLite's own message where the file system has nothing to say.
std::string whyUnopened(const std::string& path, const std::string& sqliteMessage);

// Everything that keeps the user from writing the database at the path, which SQLite has
// opened as `opened` (past any link), beside which it keeps its rollback journal and a
// write-ahead file's log and index: the file itself, when SQLite had to open it read-only (the
// file system's answer, which access(2) does not always know: an append-only file, a share
// whose server refuses on its own terms); its folder; the log and index. All of them at once,
// so that one start names every fix; none when the database can be written. Reads and writes
// nothing.
std::optional<std::string> whyUnwritable(const std::string& path, const std::string& opened,
                                         bool openedReadOnly);

// Whether the folder of the database that SQLite opened as `opened` can take a new file, as the
// file system answers and not as access(2) predicts (a full file system, a share's server): a
// small file is made there and removed. Why not, when it cannot.
std::optional<std::string> whyTheFolderTakesNoFile(const std::string& opened);
