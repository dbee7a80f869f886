/*
 * Simulates an ad service inside the process: loads, shows and their callbacks happen after set
 * delays, without a network. The static methods lock the one shared state, change it and queue
 * timed jobs; a single worker thread runs the jobs, which update the state and then call the
 * listeners. Listeners are therefore called on the worker, not on the thread that made the
 * request. Initialize comes first, since Cache and Show ignore types whose initialisation job has
 * not run. The configured mode decides whether a load succeeds, fails or stays open.
 */
#include "engine/services/AdMediation.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Resets.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

enum class LoadState { None, Loading, Loaded };

// Everything the stand-in knows. `mutex` guards the settings, the ads and the
// job queue; `listenerMutex` is held while a listener runs, so a setter that
// returns knows the old listener is done with. It is recursive because a
// listener may replace itself from inside its own callback.
struct Mediation {
    // Must not be held while taking listenerMutex. A listener runs under listenerMutex and may
    // call Cache or Show, which lock this one; taking the two in the opposite order could deadlock
    // with it.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // Sorted by due time, then by sequence number, so jobs due at the same instant run in the
    // order they were scheduled.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs;
    std::uint64_t nextSequence = 1;
    std::thread worker;
    bool stopping = false;
    // True while a job runs unlocked. The job has left the queue by then, so without this flag
    // Idle would report true before its callbacks were done.
    bool running = false;
    bool manualTime = false;
    Clock::time_point manualNow{};

    AdMediationBehaviour behaviour;
    std::string appKey;
    int initializedTypes = 0;
    // Holds the types switched off, so the initial 0 means that everything is cached
    // automatically.
    int autoCacheOffTypes = 0;
    bool testing = false;
    bool bannerAnimation = true;

    LoadState video = LoadState::None;
    bool videoShowing = false;
    Clock::time_point videoEnds{};
    LoadState banner = LoadState::None;
    bool bannerWanted = false;  // shown, or to be shown once loaded
    bool bannerVisible = false;
    std::uint64_t bannerRequest = 0;  // a destroy makes older answers stale

    std::recursive_mutex listenerMutex;
    IAdInitializationListener* initListener = nullptr;
    IRewardedVideoListener* videoListener = nullptr;
    IBannerListener* bannerListener = nullptr;

    ~Mediation() { Stop(); }

    // Lets a running job finish, leaves the others queued and ends the worker. The join happens
    // without the lock, because the worker needs it to see the flag and return. Must not be called
    // from a listener: that is the worker thread, which cannot join itself.
    void Stop() {
        std::thread finished;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            finished = std::move(worker);
        }
        wake.notify_all();
        if (finished.joinable()) finished.join();
        std::lock_guard lock(mutex);
        stopping = false;
    }

    // Holding `mutex`.
    Clock::time_point Now() const { return manualTime ? manualNow : Clock::now(); }

    // Holding `mutex`: nothing is due or being delivered.
    bool Idle() const {
        if (running) return false;
        if (jobs.empty()) return true;
        return manualTime && jobs.begin()->first.first > manualNow;
    }

    // Holding `mutex`.
    void Schedule(double delaySeconds, std::function<void()> job) {
        if (!(delaySeconds > 0)) delaySeconds = 0;       // NaN and negative delays answer at once
        if (delaySeconds > 86400) delaySeconds = 86400;  // a day: far enough, and no clock overflow
        const auto due =
            Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
        jobs.emplace(std::make_pair(due, nextSequence++), std::move(job));
        // Started by the first job, and again after Stop, which leaves an empty handle behind.
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
        wake.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (stopping) return;
            if (jobs.empty()) {
                wake.wait(lock);
                continue;
            }
            const auto first = jobs.begin();
            if (first->first.first > Now()) {
                if (manualTime) {
                    // Needed besides the signal after a job: switching to manual time can make the
                    // queue idle without a job having ended.
                    idle.notify_all();
                    wake.wait(lock);  // until the clock is moved
                } else {
                    // May wake early for a new job, a stop or a change of clock, so the loop then
                    // looks at everything afresh.
                    wake.wait_until(lock, first->first.first);
                }
                continue;
            }
            // Taken out of the queue before unlocking. The job runs without the lock because it
            // locks the mutex itself and may schedule further jobs.
            std::function<void()> job = std::move(first->second);
            jobs.erase(first);
            running = true;
            lock.unlock();
            job();
            lock.lock();
            running = false;
            if (Idle()) idle.notify_all();
        }
    }

    // Holding `mutex`.
    void CacheVideo() {
        if (!(initializedTypes & AdMediation::REWARDED_VIDEO) || video != LoadState::None) return;
        video = LoadState::Loading;
        switch (behaviour.Mode) {
            case AdMediationMode::ReadyAfterDelay:
                Schedule(behaviour.DelaySeconds, [this] {
                    {
                        std::lock_guard lock(mutex);
                        if (video != LoadState::Loading) return;
                        video = LoadState::Loaded;
                    }
                    Video([](IRewardedVideoListener& l) { l.OnRewardedVideoLoaded(false); });
                });
                break;
            case AdMediationMode::AlwaysFailing:
                Schedule(behaviour.DelaySeconds, [this] {
                    {
                        std::lock_guard lock(mutex);
                        if (video != LoadState::Loading) return;
                        video = LoadState::None;
                    }
                    Video([](IRewardedVideoListener& l) { l.OnRewardedVideoFailedToLoad(); });
                });
                break;
            case AdMediationMode::NeverReady:
                break;  // the request stays open for good
        }
    }

    // Holding `mutex`.
    void LoadBanner() {
        if (!(initializedTypes & AdMediation::BANNER_BOTTOM) || banner != LoadState::None) return;
        banner = LoadState::Loading;
        // Tells this load from a later one. If it starts as request 0, Destroy raises the counter
        // to 1 and a new load begins, the old job finds 0 against 1 and gives up, although the
        // state is Loading again.
        const std::uint64_t request = bannerRequest;
        switch (behaviour.Mode) {
            case AdMediationMode::ReadyAfterDelay:
                Schedule(behaviour.DelaySeconds, [this, request] {
                    bool shown = false;
                    {
                        std::lock_guard lock(mutex);
                        if (request != bannerRequest || banner != LoadState::Loading) return;
                        banner = LoadState::Loaded;
                        // A Show made during the load has only set bannerWanted; it takes effect
                        // here, and OnBannerShown follows OnBannerLoaded.
                        shown = bannerVisible = bannerWanted;
                    }
                    Banner([](IBannerListener& l) { l.OnBannerLoaded(AdMediation::BANNER_HEIGHT, false); });
                    if (shown) Banner([](IBannerListener& l) { l.OnBannerShown(); });
                });
                break;
            case AdMediationMode::AlwaysFailing:
                Schedule(behaviour.DelaySeconds, [this, request] {
                    {
                        std::lock_guard lock(mutex);
                        if (request != bannerRequest || banner != LoadState::Loading) return;
                        // bannerWanted is kept, so a later Cache that succeeds still shows the
                        // banner.
                        banner = LoadState::None;
                    }
                    Banner([](IBannerListener& l) { l.OnBannerFailedToLoad(); });
                });
                break;
            case AdMediationMode::NeverReady:
                break;
        }
    }

    // Not holding `mutex`: the listener may call back into the stand-in.
    template <class F>
    void Video(F call) {
        std::lock_guard lock(listenerMutex);
        if (videoListener) call(*videoListener);
    }
    template <class F>
    void Banner(F call) {
        std::lock_guard lock(listenerMutex);
        if (bannerListener) call(*bannerListener);
    }
};

Mediation& The() {
    static Mediation mediation;
    return mediation;
}

}  // namespace

// Returns before anything is initialised; the type bits are set by the job. Errors are passed to
// the listener but do not keep the bits from being set.
void AdMediation::Initialize(const std::string& appKey, int adTypes, IAdInitializationListener* listener) {
    Mediation& m = The();
    {
        std::lock_guard lock(m.listenerMutex);
        m.initListener = listener;
    }
    std::lock_guard lock(m.mutex);
    m.appKey = appKey;
    m.Schedule(0, [&m, adTypes] {
        std::vector<std::string> errors;
        {
            std::lock_guard lock(m.mutex);
            if (m.appKey.empty()) errors.emplace_back("The application key is empty");
            if (m.behaviour.Mode == AdMediationMode::AlwaysFailing)
                errors.emplace_back("No ad network could be initialised");
            m.initializedTypes |= adTypes;
            // Comes after the bits are set, since CacheVideo checks them. Banners are not loaded
            // here; they wait for Cache or Show.
            if ((adTypes & REWARDED_VIDEO) && !(m.autoCacheOffTypes & REWARDED_VIDEO)) m.CacheVideo();
        }
        std::lock_guard lock(m.listenerMutex);
        if (m.initListener) m.initListener->OnInitializationFinished(errors);
    });
}

bool AdMediation::IsInitialized(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    // All the asked types must be ready; asking for none gives false.
    return adTypes != 0 && (m.initializedTypes & adTypes) == adTypes;
}

void AdMediation::SetTesting(bool testing) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    m.testing = testing;
}

bool AdMediation::IsTesting() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return m.testing;
}

// Starts no load itself. The setting is read when initialisation finishes and when a video ends.
void AdMediation::SetAutoCache(int adTypes, bool autoCache) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    if (autoCache)
        m.autoCacheOffTypes &= ~adTypes;
    else
        m.autoCacheOffTypes |= adTypes;
}

bool AdMediation::IsAutoCache(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return (m.autoCacheOffTypes & adTypes) == 0;
}

void AdMediation::SetBannerAnimation(bool animate) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    m.bannerAnimation = animate;
}

bool AdMediation::IsBannerAnimation() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return m.bannerAnimation;
}

void AdMediation::SetRewardedVideoCallbacks(IRewardedVideoListener* listener) {
    Mediation& m = The();
    std::lock_guard lock(m.listenerMutex);
    m.videoListener = listener;
}

void AdMediation::SetBannerCallbacks(IBannerListener* listener) {
    Mediation& m = The();
    std::lock_guard lock(m.listenerMutex);
    m.bannerListener = listener;
}

// Clears the slot only if this listener still holds it, so a late removal cannot drop its
// successor. Called from another thread, it waits for a running callback to end, so the caller
// must not hold a lock that the callback needs.
void AdMediation::RemoveInitializationListener(IAdInitializationListener* listener) {
    Mediation& m = The();
    std::lock_guard lock(m.listenerMutex);
    if (m.initListener == listener) m.initListener = nullptr;
}

void AdMediation::RemoveRewardedVideoCallbacks(IRewardedVideoListener* listener) {
    Mediation& m = The();
    std::lock_guard lock(m.listenerMutex);
    if (m.videoListener == listener) m.videoListener = nullptr;
}

void AdMediation::RemoveBannerCallbacks(IBannerListener* listener) {
    Mediation& m = The();
    std::lock_guard lock(m.listenerMutex);
    if (m.bannerListener == listener) m.bannerListener = nullptr;
}

void AdMediation::Cache(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    if (adTypes & REWARDED_VIDEO) m.CacheVideo();
    if (adTypes & BANNER_BOTTOM) m.LoadBanner();
}

bool AdMediation::IsLoaded(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    if ((adTypes & REWARDED_VIDEO) && m.video != LoadState::Loaded) return false;
    if ((adTypes & BANNER_BOTTOM) && m.banner != LoadState::Loaded) return false;
    return (adTypes & (REWARDED_VIDEO | BANNER_BOTTOM)) != 0;
}

// Stricter than IsLoaded: a second video may be cached while the first one plays, and then
// IsLoaded is true but this is false until the first has finished.
bool AdMediation::CanShow(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    if ((adTypes & REWARDED_VIDEO) && (m.video != LoadState::Loaded || m.videoShowing)) return false;
    if ((adTypes & BANNER_BOTTOM) && m.banner != LoadState::Loaded) return false;
    return (adTypes & (REWARDED_VIDEO | BANNER_BOTTOM)) != 0;
}

// True if at least one of the asked types was accepted. A video must be loaded already, while an
// initialised banner is accepted at once and appears when its load succeeds.
bool AdMediation::Show(int adTypes) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    bool accepted = false;
    if (adTypes & REWARDED_VIDEO) {
        if (m.video == LoadState::Loaded && !m.videoShowing) {
            accepted = true;
            m.video = LoadState::None;  // a video plays once
            m.videoShowing = true;
            m.videoEnds = m.Now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(m.behaviour.DelaySeconds));
            // Queued, not called directly, because the mutex is held here. With a delay of 0 the
            // sequence numbers still put this ahead of the finishing job below.
            m.Schedule(0, [&m] { m.Video([](IRewardedVideoListener& l) { l.OnRewardedVideoShown(); }); });
            // The video plays for as long as a load takes.
            m.Schedule(m.behaviour.DelaySeconds, [&m] {
                m.Video([](IRewardedVideoListener& l) { l.OnRewardedVideoFinished(1.0, "reward"); });
                {
                    // Updated between the two callbacks: during OnRewardedVideoFinished the video
                    // still counts as playing, while a listener may show the next loaded one from
                    // OnRewardedVideoClosed. The answer to a load started here comes after that
                    // callback, as both run on the worker.
                    std::lock_guard lock(m.mutex);
                    m.videoShowing = false;
                    if (!(m.autoCacheOffTypes & REWARDED_VIDEO)) m.CacheVideo();
                }
                m.Video([](IRewardedVideoListener& l) { l.OnRewardedVideoClosed(true); });
            });
        }
    }
    if ((adTypes & BANNER_BOTTOM) && (m.initializedTypes & BANNER_BOTTOM)) {
        accepted = true;
        m.bannerWanted = true;
        if (m.banner == LoadState::Loaded && !m.bannerVisible) {
            m.bannerVisible = true;
            m.Schedule(0, [&m] { m.Banner([](IBannerListener& l) { l.OnBannerShown(); }); });
        } else {
            // Does nothing if the banner is loading or already visible, so repeated calls do not
            // repeat the event.
            m.LoadBanner();
        }
    }
    return accepted;
}

// Keeps the loaded banner, so the next Show needs no new load. A banner still loading will arrive
// but stay hidden.
void AdMediation::Hide(int adTypes) {
    if (!(adTypes & BANNER_BOTTOM)) return;
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    m.bannerWanted = false;
    m.bannerVisible = false;
}

void AdMediation::Destroy(int adTypes) {
    if (!(adTypes & BANNER_BOTTOM)) return;
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    m.banner = LoadState::None;
    m.bannerWanted = false;
    m.bannerVisible = false;
    ++m.bannerRequest;
}

bool AdMediation::IsBannerVisible() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return m.bannerVisible;
}

AdDisplayState AdMediation::DisplayState() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    AdDisplayState state;
    state.bannerVisible = m.bannerVisible;
    state.videoPlaying = m.videoShowing;
    // The finishing job can run a little late, so the time left is held at 0: with the end at 2
    // seconds, it is 1.5 at 0.5 and 0 at 2.1.
    if (m.videoShowing)
        state.videoSecondsLeft = std::max(0.0, std::chrono::duration<double>(m.videoEnds - m.Now()).count());
    return state;
}

void AdMediation::SetBehaviour(AdMediationBehaviour behaviour) {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    m.behaviour = behaviour;
}

AdMediationBehaviour AdMediation::Behaviour() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return m.behaviour;
}

std::string AdMediation::AppKey() {
    Mediation& m = The();
    std::lock_guard lock(m.mutex);
    return m.appKey;
}

// Returns false if work remains at the timeout; zero, negative and NaN timeouts only check. From
// inside a listener it cannot succeed, since the job making the call still counts as running.
bool AdMediation::WaitForIdle(double timeoutSeconds) {
    Mediation& m = The();
    std::unique_lock lock(m.mutex);
    const auto idle = [&m] { return m.Idle(); };
    if (!(timeoutSeconds > 0)) return idle();
    // Capped so that a huge timeout cannot overflow the clock.
    const double capped = timeoutSeconds < 3600 ? timeoutSeconds : 3600;
    return m.idle.wait_for(lock, std::chrono::duration<double>(capped), idle);
}

void AdMediation::UseManualTimeForTests() {
    Mediation& m = The();
    {
        std::lock_guard lock(m.mutex);
        if (m.manualTime) return;
        m.manualTime = true;
        m.manualNow = Clock::now();  // what is pending keeps its place in the queue
    }
    // A worker sleeping until a real time must wake to notice that the clock now stands still.
    m.wake.notify_all();
}

// Does nothing on the real clock, and does not wait for the jobs that fall due; WaitForIdle does
// that. Follow-up jobs count from the new time: after a move from 0 to 10, a job that was due at 2
// runs, and one it schedules with a delay of 2 is due at 12.
void AdMediation::AdvanceTimeForTests(double seconds) {
    Mediation& m = The();
    {
        std::lock_guard lock(m.mutex);
        if (!m.manualTime || !(seconds > 0)) return;
        if (seconds > 86400) seconds = 86400;
        m.manualNow += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    m.wake.notify_all();
}

void AdMediation::ResetForTests() {
    Mediation& m = The();
    // First, so that no job runs while the state is cleared. Like Stop, this must not be called
    // from a listener.
    m.Stop();
    {
        std::lock_guard lock(m.listenerMutex);
        m.initListener = nullptr;
        m.videoListener = nullptr;
        m.bannerListener = nullptr;
    }
    std::lock_guard lock(m.mutex);
    m.jobs.clear();
    m.manualTime = false;
    m.behaviour = AdMediationBehaviour{};
    m.appKey.clear();
    m.initializedTypes = 0;
    m.autoCacheOffTypes = 0;
    m.testing = false;
    m.bannerAnimation = true;
    m.video = LoadState::None;
    m.videoShowing = false;
    m.banner = LoadState::None;
    m.bannerWanted = false;
    m.bannerVisible = false;
    ++m.bannerRequest;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &AdMediation::ResetForTests);
}  // namespace

}  // namespace Engine
