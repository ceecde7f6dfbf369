#include "small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string failure(const char* step) {
    return std::string(step) + " failed: " + std::strerror(errno);
}

}  // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
    std::string folder = (std::filesystem::temp_directory_path() / "small-fs-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        unavailable_ = failure("mkdtemp");
        return;
    }
    path_ = folder;
    if (geteuid() != 0) {
        unavailable_ = "mounting a file system needs root";
        return;
    }
    if (unshare(CLONE_NEWNS) != 0) {
        unavailable_ = failure("unshare");
        return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        unavailable_ = failure("making the mounts private");
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        unavailable_ = failure("mounting a tmpfs");
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) {
        umount2(path_.c_str(), MNT_DETACH);
    }
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

bool SmallFileSystem::fill() const {
    const std::string filler = path_ + "/filler";
    const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    // Whole pages first, then single bytes, until the file system has none left.
    const std::vector<char> page(4096);
    while (write(descriptor, page.data(), page.size()) > 0) {
    }
    while (write(descriptor, page.data(), 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(descriptor);
    return full;
}

void SmallFileSystem::empty() const {
    unlink((path_ + "/filler").c_str());
}
