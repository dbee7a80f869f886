// The device's analytics service. This platform has no analytics connection,
// so the events go to "analytics.jsonl" in the data directory, one JSON object
// a line, for balancing runs and testers to read; nothing leaves the device.
//
// Queue only stamps and keeps the name: the frame loop writes the queue once a
// frame at its end, and at pause and quit, so a killed process loses at most
// one frame of events. A write that would take the file past MaxFileBytes
// first moves it to "analytics.1.jsonl" (replacing the older one). A write
// that fails (no space, a directory that cannot be written) is logged, once
// until a write succeeds again, and its events are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/Record.h"

namespace Engine {

// One line of the file.
struct AnalyticsEvent {
    std::int64_t Time = 0;  // file time of the send
    std::string TimeLocal;  // the same instant as local "YYYY-MM-DD hh:mm:ss", for reading
    std::string Event;
};
ISLE_RECORD(AnalyticsEvent, Time, TimeLocal, Event);

class AnalyticsLog {
public:
    static constexpr std::int64_t MaxFileBytes = 1024 * 1024;

    // Stamps the event with the clock's time and queues it. Any thread.
    static void Queue(std::string eventName);
    // Appends the queued events to the file, in the order queued. Never throws.
    static void Write();
    static std::size_t QueuedCount();

    // <data directory>/analytics.jsonl and the older file beside it.
    static std::string FilePath();
    static std::string OldFilePath();

    // Forgets the queue without writing it, as a killed process would, and
    // the failure already logged.
    static void ResetForTests();
};

}  // namespace Engine
