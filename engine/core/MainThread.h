// The main thread's work queue, pumped once a frame. Background work hands its
// results back through Post, so game code only ever runs on the main thread.
#pragma once

#include <functional>

namespace Engine {

class MainThread {
public:
    // Any thread. The action runs at the next pump.
    static void Post(std::function<void()> action);
    // Runs what was queued before the pump began; actions posted meanwhile wait
    // for the next pump. An action that throws is logged and the rest still run.
    static void Pump();

    // The main thread is the one that called MarkMainThread or, failing that, first pumped.
    static void MarkMainThread();
    static bool IsMainThread();

    // Pumps about once a millisecond until done() holds or the timeout passes;
    // returns done(). For tests and the rare synchronous wait.
    static bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);

    // Drops queued actions and forgets the main thread.
    static void ResetForTests();
};

}  // namespace Engine
