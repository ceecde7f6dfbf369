#include "previous_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

bool anotherInstanceIsRunning() {
    // Kept open, and so locked, until the process ends.
    static const int executable = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (executable < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open the program file");
    }
    if (::flock(executable, LOCK_EX | LOCK_NB) == 0) {
        return false;
    }
    if (errno == EWOULDBLOCK) {
        return true;
    }
    throw std::system_error(errno, std::generic_category(), "cannot lock the program file");
}
