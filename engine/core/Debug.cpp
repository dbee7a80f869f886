/*
 * Sends each log call through Write, which hands the message to the installed sink or, with none,
 * to standard error. One mutex guards the process-wide sink, which SetSink swaps, returning the
 * old one. LogCapture uses that swap to collect entries under its own mutex until it is destroyed.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {

// A function-local static is built on first use, so logging also works from another file's static
// initialisers.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    // The sink is copied under the lock but called after its release, so a sink that logs or calls
    // SetSink does not deadlock on the mutex.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(type, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Debug::SetSink([this](LogType type, std::string_view message) {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{type, std::string(message)});
    });
}

// Nested captures must end in reverse order, since each puts back the sink it replaced.
LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

std::size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e.type == type) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
