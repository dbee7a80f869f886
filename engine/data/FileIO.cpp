/*
 * Reads whole files and replaces them atomically through POSIX calls. A write fills a temporary
 * file beside the target and then renames it over the target, so a reader opening the path finds
 * either the old text or the new. A missing file is an ordinary result when reading or removing,
 * while other failures there throw std::runtime_error with the path and the system's message. The
 * temporary name depends only on the path, so writes to one path must not overlap.
 */
#include "engine/data/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

// Takes the error code by value, so building the message cannot change what is reported.
std::runtime_error Failure(std::string_view what, const std::string& path, int error) {
    return std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(error));
}

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now so that a failing close is seen (it can report a deferred write error).
    int Close() {
        const int r = ::close(fd_);
        // Forgotten even if close failed: Linux releases the number anyway, and a second close
        // could hit a file opened since by another thread.
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// Loops because write may accept less than asked: if 60 of 100 bytes are taken, data moves on by
// 60 and 40 remain.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Failure("Cannot write", path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::string DirectoryOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "save.txt" has no parent part; its directory is the current one.
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::optional<std::string> FileIO::ReadAllText(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw Failure("Cannot open", path, errno);
    }
    Descriptor file(fd);
    std::string text;
    struct stat info {};
    // Only a hint that saves reallocations. The loop reads until end of file, so a size that is
    // zero, outdated or unavailable does no harm.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Failure("Cannot read", path, errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Stays in the target's directory because rename cannot cross file systems.
std::string FileIO::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void FileIO::WriteAllTextAtomic(const std::string& path, std::string_view text, bool flush) {
    const std::string temporary = TemporaryPathFor(path);
    int fd;
    do {
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw Failure("Cannot create a temporary file for", path, errno);
    Descriptor file(fd);

    // Until the rename the target is untouched; on any failure the temporary goes.
    struct RemoveUnlessDone {
        const std::string& temporary;
        bool done = false;
        ~RemoveUnlessDone() {
            if (!done) ::unlink(temporary.c_str());
        }
    } cleanup{temporary};

    // Split so that the test hook runs while the temporary is half written: 7 bytes go out as 3,
    // then 4.
    const std::size_t half = text.size() / 2;
    WriteAll(fd, text.data(), half, path);
    {
        // Copied under the lock but called outside it, so a hook may call SetWriteHookForTests
        // without deadlock.
        std::function<void()> hook;
        {
            std::lock_guard lock(HookMutex());
            hook = Hook();
        }
        if (hook) hook();
    }
    WriteAll(fd, text.data() + half, text.size() - half, path);
    // Must precede the rename; otherwise a crash could leave the target's name on text that never
    // reached the disk.
    if (flush && ::fsync(fd) != 0) throw Failure("Cannot sync", path, errno);
    // Closed before the rename, so that an error reported only now still leaves the target
    // untouched.
    if (file.Close() != 0) throw Failure("Cannot write", path, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) throw Failure("Cannot replace", path, errno);
    // The temporary name is gone from here on. A failure below still throws, although the target
    // already holds the new text.
    cleanup.done = true;

    if (flush) {
        // Makes the rename itself durable. Some file systems cannot sync a directory (EINVAL).
        const std::string directory = DirectoryOf(path);
        Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0) throw Failure("Cannot open the directory of", path, errno);
        if (::fsync(dir.Get()) != 0 && errno != EINVAL) throw Failure("Cannot sync the directory of", path, errno);
    }
}

bool FileIO::Exists(const std::string& path) {
    std::error_code error;
    // This overload reports errors through the code, so a path that cannot be examined gives false
    // instead of an exception.
    return std::filesystem::exists(path, error);
}

bool FileIO::Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw Failure("Cannot remove", path, errno);
}

void FileIO::CreateDirectories(const std::string& path) {
    std::error_code error;
    // A directory that already exists is not an error.
    std::filesystem::create_directories(path, error);
    if (error) throw std::runtime_error("Cannot create the directory " + path + ": " + error.message());
}

// An empty function removes the hook.
void FileIO::SetWriteHookForTests(std::function<void()> hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace Engine
