#pragma once

#include <cstddef>
#include <string>

// A small file system of the test's own, to meet a full disk for real: a tmpfs of the given
// size, open to every user, mounted on a temporary folder. The calling thread first takes a
// mount namespace of its own, so that only it and the processes it starts see the file system,
// and nothing outlives the test process. Mounting needs root; unavailable() says why it could
// not be made.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const std::string& unavailable() const { return unavailable_; }
    const std::string& path() const { return path_; }

    // Fills every byte left with a file of its own, `filler`; returns whether it could.
    bool fill() const;
    // Gives the bytes back.
    void empty() const;

private:
    std::string path_;
    std::string unavailable_;
    bool mounted_ = false;
};
