// The engine log: four levels and a sink that tests can capture.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view message);

    // Replaces the sink; an empty sink restores the default (standard error).
    // Returns the previous one so callers can put it back.
    static Sink SetSink(Sink sink);
    static void Write(LogType type, std::string_view message);
};

// Captures everything logged while it lives (tests use it). Safe to log into
// from other threads.
class LogCapture {
public:
    struct Entry {
        LogType type;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::size_t Count(LogType type) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Debug::Sink previous_;
};

}  // namespace Engine
