/*
 * Runs the frame loop either in fixed steps of virtual time or in real time paced to a frame rate.
 * Both drivers test ShouldStop before each frame, run Application::Frame and then the optional
 * afterFrame, and send the quit notice after the loop. A signal only stores its number, which
 * ShouldStop turns into a quit request between frames.
 */
#include "engine/app/Drivers.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "engine/app/Application.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

extern "C" void OnQuitSignal(int signal) {
    receivedSignal.store(signal);
    // Back to the default action, so a second signal of the same kind ends a process whose loop
    // hangs.
    std::signal(signal, SIG_DFL);
}

// The driver's check before every frame.
bool ShouldStop() {
    if (receivedSignal.load() != 0) Application::Quit();
    return Application::QuitRequested();
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
    receivedSignal.store(0);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

QuitOnSignals::~QuitOnSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    receivedSignal.store(0);
}

int QuitOnSignals::Received() { return receivedSignal.load(); }

long VirtualTimeDriver::Run(double seconds, const std::function<void()>& afterFrame) {
    if (!Clock::HasOverride()) Clock::SetOverride(Clock::Now());
    // Rounded to the nearest whole frame: 1 s in steps of 0.3 s gives 3 frames.
    const long frames = std::lround(seconds / step_);
    long done = 0;
    while (done < frames && !ShouldStop()) {
        Clock::Advance(TimeSpan::FromSeconds(step_));
        Application::Frame(step_, step_);
        ++done;
        if (afterFrame) afterFrame();
    }
    Application::NotifyQuit();
    return done;
}

long RealTimeDriver::Run(double seconds, const std::function<void()>& afterFrame) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    long done = 0;
    while (!ShouldStop()) {
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        auto now = clock::now();
        if (now - last < budget) std::this_thread::sleep_for(budget - (now - last));
        // Read again after the sleep, so that dt covers the wait as well as the work.
        now = clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Application::Frame(dt, dt);
        ++done;
        if (afterFrame) afterFrame();
        // With 0 or less the loop runs until a quit request.
        if (seconds > 0 && std::chrono::duration<double>(now - start).count() >= seconds) break;
    }
    Application::NotifyQuit();
    return done;
}

}  // namespace Engine
