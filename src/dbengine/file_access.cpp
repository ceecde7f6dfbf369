#include "file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string reason(int error) {
    const char* description = strerrordesc_np(error);
    return description ? description : "error " + std::to_string(error);
}

// One thing that cannot be written, with the file system's reason when it gave one.
std::string refusal(const char* what, const std::string& path, std::optional<int> error) {
    std::string sentence = std::string(what) + " cannot be written: " + path;
    if (error) {
        sentence += " (" + reason(*error) + ")";
    }
    return sentence;
}

// Why access(2) says the user may not write the path; none when it says they may.
std::optional<int> writeDenied(const fs::path& path, int mode = W_OK) {
    if (faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) {
        return std::nullopt;
    }
    return errno;
}

}  // namespace

std::string whyUnopened(const std::string& path, const std::string& sqliteMessage) {
    std::string sentence = "the database file cannot be opened: " + path;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code unreadable;
        sentence += ", a link to " + fs::read_symlink(path, unreadable).string();
    }
    std::string why = sqliteMessage;
    if (stat(path.c_str(), &status) != 0) {
        why = reason(errno);
    } else if (S_ISDIR(status.st_mode)) {
        why = reason(EISDIR);
    } else if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) {
        why = reason(errno);
    }
    return sentence + " (" + why + ")";
}

std::optional<std::string> whyUnwritable(const std::string& path, const std::string& opened,
                                         bool openedReadOnly) {
    std::vector<std::string> refusals;
    if (openedReadOnly) {
        const auto denied = writeDenied(path);
        refusals.push_back(refusal("the database file", path, denied) +
                           (denied ? "" : " (the file system opens it read-only)"));
    }
    const fs::path folder = fs::path(opened).parent_path();
    if (const auto denied = writeDenied(folder, W_OK | X_OK)) {
        refusals.push_back(refusal("the database's folder", folder.string(), denied));
    }
    for (const auto& [suffix, what] : {std::pair{"-wal", "the database's write-ahead log"},
                                       std::pair{"-shm", "the database's write-ahead index"}}) {
        const fs::path beside = opened + suffix;
        struct stat status {};
        if (lstat(beside.c_str(), &status) != 0) {
            continue;
        }
        if (const auto denied = writeDenied(beside)) {
            refusals.push_back(refusal(what, beside.string(), denied));
        }
    }
    if (refusals.empty()) {
        return std::nullopt;
    }
    std::string all = refusals.front();
    for (std::size_t i = 1; i < refusals.size(); ++i) {
        all += "; " + refusals[i];
    }
    return all;
}

std::optional<std::string> whyTheFolderTakesNoFile(const std::string& opened) {
    const fs::path folder = fs::path(opened).parent_path();
    std::string trial = (folder / ".write-check-XXXXXX").string();
    const int descriptor = mkostemp(trial.data(), O_CLOEXEC);
    std::optional<int> error;
    if (descriptor < 0) {
        error = errno;
    } else {
        // A journal is never empty, and a full file system may take a name but not a byte. A
        // share may report a failed write only as the file closes.
        if (write(descriptor, "", 1) != 1) {
            error = errno;
        }
        if (close(descriptor) != 0 && !error) {
            error = errno;
        }
        if (unlink(trial.c_str()) != 0 && !error) {
            error = errno;
        }
    }
    if (!error) {
        return std::nullopt;
    }
    return refusal("the database's folder", folder.string(), error);
}
