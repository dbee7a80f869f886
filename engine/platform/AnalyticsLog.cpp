/*
 * Collects event names in memory and appends them in batches to a file as JSON lines. Queue stamps
 * and stores under the mutex; Write swaps the queue out under it, then formats and writes with the
 * mutex released, so queueing threads do not wait for the disk. Append does the file work and
 * reports failure by throwing, which ends in Write. The batch, text and cache in State are used by
 * Write without the lock, so two Writes, or a Write and ResetForTests, must not overlap.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

struct Queued {
    std::int64_t time;
    std::string name;
};

struct State {
    std::mutex mutex;
    std::vector<Queued> queue;
    // The batch being written and the text it becomes, kept for their capacity.
    std::vector<Queued> writing;
    std::string text;
    bool failureLogged = false;
    // Events of one frame mostly share their second: its local text is worked out once.
    std::time_t cachedSecond = std::numeric_limits<std::time_t>::min();
    // Belongs to cachedSecond, whose minimum value means that nothing is worked out yet.
    std::string cachedLocal;
};

State& S() {
    static State s;
    return s;
}

// The reference points into s and its text changes with the next new second, so Write copies it
// into the line.
const std::string& LocalText(State& s, std::int64_t fileTime) {
    const std::time_t seconds = DateTime::FromFileTime(fileTime).ToUnixSeconds();
    if (seconds != s.cachedSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        char buffer[96];
        // tm counts years from 1900 and months from 0, so 124 and 0 give 2024-01.
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        s.cachedSecond = seconds;
        s.cachedLocal = buffer;
    }
    return s.cachedLocal;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " \"" + path + "\": " + std::strerror(error));
}

int OpenForAppend(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot open", path, errno);
    return fd;
}

// Appends whole lines or nothing: a write that fails midway is cut back, so
// the file never holds half a line.
void Append(const std::string& text) {
    const std::string path = AnalyticsLog::FilePath();
    int fd = OpenForAppend(path);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(fd);
        Fail("cannot read the size of", path, error);
    }
    std::int64_t start = static_cast<std::int64_t>(status.st_size);
    const auto length = static_cast<std::int64_t>(text.size());
    // A batch larger than the limit still goes whole into an empty file. Otherwise the sum
    // decides: 1048000 bytes plus a batch of 600 is more than 1048576, so the file is moved first.
    if (S_ISREG(status.st_mode) && start > 0 && start + length > AnalyticsLog::MaxFileBytes) {
        ::close(fd);
        if (::rename(path.c_str(), AnalyticsLog::OldFilePath().c_str()) != 0) Fail("cannot move", path, errno);
        fd = OpenForAppend(path);
        // The path now names a new file, so a failed write is cut back to 0.
        start = 0;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of 0 sets no errno, so it is reported as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            // Cuts to the size before this batch, so lines of it that were written completely go
            // too.
            if (S_ISREG(status.st_mode) && ::ftruncate(fd, static_cast<off_t>(start)) != 0) {
                // The cut failed as well; the reader skips a broken line.
            }
            ::close(fd);
            Fail("cannot write", path, error);
        }
        written += static_cast<std::size_t>(n);
    }
    // close can report a write error that write did not.
    if (::close(fd) != 0) Fail("cannot write", path, errno);
}

}  // namespace

void AnalyticsLog::Queue(std::string eventName) {
    // Read before the lock is taken, so with several threads the queue order can differ slightly
    // from the times.
    const std::int64_t now = Clock::Now().ToFileTime();
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(Queued{now, std::move(eventName)});
}

std::size_t AnalyticsLog::QueuedCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void AnalyticsLog::Write() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.queue.empty()) return;
        // writing is empty here, as the previous Write cleared it, so the queue starts again empty
        // but with that vector's capacity.
        std::swap(s.queue, s.writing);
    }
    try {
        s.text.clear();
        AnalyticsEvent line;
        for (Queued& event : s.writing) {
            line.Time = event.time;
            line.TimeLocal = LocalText(s, event.time);
            // Moving the name out is fine even if Append fails: the error message needs only the
            // batch's size.
            line.Event = std::move(event.name);
            s.text += ToJsonText(line);
            s.text += '\n';
        }
        Append(s.text);
        s.failureLogged = false;
    } catch (const std::exception& e) {
        if (!s.failureLogged) {
            s.failureLogged = true;
            Debug::LogError("[AnalyticsLog] The analytics events cannot be written and are dropped (" +
                            std::to_string(s.writing.size()) + " now, later ones without a word until a " +
                            "write succeeds): " + e.what());
        }
    }
    // Runs after success and failure alike; without it the next swap would put old events back in
    // the queue.
    s.writing.clear();
}

std::string AnalyticsLog::FilePath() { return Paths::PersistentDataPath() + "/analytics.jsonl"; }

std::string AnalyticsLog::OldFilePath() { return Paths::PersistentDataPath() + "/analytics.1.jsonl"; }

void AnalyticsLog::ResetForTests() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
    s.writing.clear();
    s.failureLogged = false;
    s.cachedSecond = std::numeric_limits<std::time_t>::min();
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &AnalyticsLog::ResetForTests);
}  // namespace

}  // namespace Engine
