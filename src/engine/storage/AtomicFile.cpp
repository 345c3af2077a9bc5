/*
 * Writes a file through a temporary neighbour, each step running after the one before has
 * succeeded. Steps report through errno, which becomes the caller's message, and a failed write,
 * sync or rename removes the temporary file. One process-wide setting can make a chosen step fail;
 * it sets errno as a system call would, so the same failure paths run.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::optional<AtomicFile::Step>& InjectedFailure() {
    static std::optional<AtomicFile::Step> step;
    return step;
}

bool Injected(AtomicFile::Step step) {
    // An empty optional differs from every step, so nothing fails until one is set. The setting
    // then stays until it is changed.
    if (InjectedFailure() != step)
        return false;
    errno = EIO;
    return true;
}

// Closes the descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // close() can report a late write error, so the write path checks it.
    bool Close() {
        const int fd = m_fd;
        // Cleared before closing, so the destructor cannot close the same number again, even when
        // close() fails.
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    if (InjectedFailure() == AtomicFile::Step::Write) {
        // A disk that fills up halfway.
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        // Of 9 bytes, 4 are written; a single byte gives an empty half and skips the call.
        if (!half.empty() && ::write(fd, half.data(), half.size()) < 0)
            return false;
        errno = ENOSPC;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write() may take fewer bytes than asked: 4 of 10 leaves 6 for the next pass.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path) {
    if (error)
        *error = what + " '" + path.string() + "': " + std::strerror(errno);
    return false;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    // Appended to the whole name, which keeps the file in the target's folder; rename() cannot
    // move between filesystems.
    temp += ".tmp";
    return temp;
}

void AtomicFile::FailStepForTests(std::optional<Step> step) {
    InjectedFailure() = step;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                       unsigned mode) {
    const std::filesystem::path temp = TempPathFor(target);
    auto discardTemp = [&] { ::unlink(temp.c_str()); };

    Descriptor file(
        Injected(Step::Create) ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (file.get() < 0)
        return Fail(error, "cannot create", temp);
    if (!WriteAll(file.get(), bytes)) {
        // Comes before discardTemp(), as unlink() may change the errno that the message needs.
        Fail(error, "cannot write", temp);
        discardTemp();
        return false;
    }
    // The data must be on disk before the rename gives it the target's name. Close() comes last
    // because fsync() needs the descriptor open.
    if (Injected(Step::Sync) || ::fsync(file.get()) != 0 || !file.Close()) {
        Fail(error, "cannot sync", temp);
        discardTemp();
        return false;
    }
    if (Injected(Step::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) {
        Fail(error, "cannot rename over", target);
        discardTemp();
        return false;
    }

    // Without this the rename itself may be lost in a power cut.
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL and EROFS mean that the folder does not support syncing, so they count as success.
    const bool synced = !Injected(Step::SyncFolder) && dir.get() >= 0 &&
                        (::fsync(dir.get()) == 0 || errno == EINVAL || errno == EROFS);
    if (!synced)
        return Fail(error, "cannot sync folder", folder);
    return true;
}

}  // namespace engine
