/*
 * Checks the ad mediation calls against a simulated SDK that becomes ready, fails or stays silent,
 * as its behaviour setting says. Requests are made on the test's thread, and the answers come back
 * as listener callbacks on another one, so the recorder guards its data with a lock and the tests
 * wait for idle before they look. Time is moved by hand in nearly all tests: a request is made,
 * the clock is advanced past its delay, and the recorded calls are compared in order. Settings,
 * listeners and loaded ads are shared by the whole program, so tables of cases reset them between
 * cases.
 */
#include "engine/services/AdMediation.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::AdMediation;
using Engine::AdMediationBehaviour;
using Engine::AdMediationMode;

// The ad types are bit flags: they can be joined with | to address both in one call.
constexpr int kVideo = AdMediation::REWARDED_VIDEO;
constexpr int kBanner = AdMediation::BANNER_BOTTOM;

// Writes down every callback, and whether any came on the test's own thread.
class Recorder : public Engine::IAdInitializationListener,
                 public Engine::IRewardedVideoListener,
                 public Engine::IBannerListener {
public:
    // Returns a copy made under the lock, so a test can compare it while further callbacks are
    // being added.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard lock(mutex_);
        return errors_;
    }
    bool AnyOnTestThread() const {
        std::lock_guard lock(mutex_);
        return onTestThread_;
    }

    // Add takes the lock itself and releases it before the next line takes it again. Locking first
    // and then calling Add would lock a non-recursive mutex twice on one thread.
    void OnInitializationFinished(const std::vector<std::string>& errors) override {
        Add("init");
        std::lock_guard lock(mutex_);
        errors_ = errors;
    }
    void OnRewardedVideoLoaded(bool) override { Add("video loaded"); }
    void OnRewardedVideoFailedToLoad() override { Add("video failed"); }
    void OnRewardedVideoShowFailed() override { Add("video show failed"); }
    void OnRewardedVideoShown() override { Add("video shown"); }
    void OnRewardedVideoFinished(double, const std::string&) override { Add("video finished"); }
    void OnRewardedVideoClosed(bool) override { Add("video closed"); }
    void OnRewardedVideoExpired() override { Add("video expired"); }
    void OnRewardedVideoClicked() override { Add("video clicked"); }
    // The height becomes part of the entry, so the tests can check it as text, as in "banner
    // loaded 50".
    void OnBannerLoaded(int height, bool) override { Add("banner loaded " + std::to_string(height)); }
    void OnBannerFailedToLoad() override { Add("banner failed"); }
    void OnBannerShown() override { Add("banner shown"); }
    void OnBannerShowFailed() override { Add("banner show failed"); }
    void OnBannerClicked() override { Add("banner clicked"); }
    void OnBannerExpired() override { Add("banner expired"); }

private:
    // One wrong callback is enough to set the flag, and it is never cleared, so the thread check
    // at the end of a test covers the calls before it too.
    void Add(std::string call) {
        std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() == testThread_) onTestThread_ = true;
        calls_.push_back(std::move(call));
    }

    // Mutable, because the const readers have to lock it as well.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> errors_;
    bool onTestThread_ = false;
    // Taken when the recorder is constructed, so it has to be created on the thread that runs the
    // test.
    std::thread::id testThread_ = std::this_thread::get_id();
};

// How long a test waits for the stand-in's thread to deliver what is due: a
// safety net for a stuck thread, never a measure of speed.
constexpr double kPatience = 60;

// Every test runs the stand-in on the hand-moved clock, so a delay runs out
// only when the test says so, however busy the machine is.
class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdMediation::UseManualTimeForTests();
    }

    // Initialises both types with the recorder listening everywhere and lets
    // the first answers (after `delay`) arrive.
    void Start(AdMediationMode mode, double delay = 1.0, bool autoCacheVideo = true) {
        // Behaviour, listeners and auto-cache are set before initialising, because that call may
        // already start the first video. Set later, they could miss its answer or come too late to
        // prevent the request.
        AdMediation::SetBehaviour(AdMediationBehaviour{mode, delay});
        AdMediation::SetRewardedVideoCallbacks(&recorder);
        AdMediation::SetBannerCallbacks(&recorder);
        AdMediation::SetAutoCache(kVideo, autoCacheVideo);
        AdMediation::Initialize("app-key", kVideo | kBanner, &recorder);
        Pass(delay);
    }

    // Moves the stand-in's clock and waits until what fell due has arrived.
    static void Pass(double seconds) {
        // Lets work that is already due, such as the initialisation answer, finish before the
        // clock moves. A failed assertion here leaves only this function; the test itself goes on.
        ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
        AdMediation::AdvanceTimeForTests(seconds);
        // Waits a second time, now for the callbacks that became due through the move, so the
        // caller can check them at once.
        ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    }

    // Gives each case of a table a fresh start. The reset also goes back to the real clock, so
    // manual time has to be chosen again.
    static void Reset() {
        AdMediation::ResetForTests();
        AdMediation::UseManualTimeForTests();
    }

    Recorder recorder;
};

TEST_F(AdMediationTest, InitialisationAnswersOffTheCallingThreadWithItsErrors) {
    struct Case {
        AdMediationMode mode;
        std::string key;
        std::vector<std::string> errors;
    };
    // An empty key and a failing network both give an error text, while a network that is never
    // ready still initialises without one: there it is the ads that stay away.
    const Case cases[] = {
        {AdMediationMode::ReadyAfterDelay, "key", {}},
        {AdMediationMode::ReadyAfterDelay, "", {"The application key is empty"}},
        {AdMediationMode::AlwaysFailing, "key", {"No ad network could be initialised"}},
        {AdMediationMode::NeverReady, "key", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(static_cast<int>(c.mode)));
        Reset();
        Recorder r;
        AdMediation::SetBehaviour(AdMediationBehaviour{c.mode, 0});
        // Without auto-cache no video is requested, so the initialisation answer is the only call
        // to expect.
        AdMediation::SetAutoCache(kVideo, false);
        AdMediation::Initialize(c.key, kVideo | kBanner, &r);
        ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
        EXPECT_EQ(r.Calls(), std::vector<std::string>{"init"});
        EXPECT_EQ(r.Errors(), c.errors);
        EXPECT_FALSE(r.AnyOnTestThread());
        // Counts as initialised even in the cases that reported errors.
        EXPECT_TRUE(AdMediation::IsInitialized(kVideo | kBanner));
        EXPECT_EQ(AdMediation::AppKey(), c.key);
    }
}

TEST_F(AdMediationTest, NothingLoadsBeforeInitialisation) {
    AdMediation::SetRewardedVideoCallbacks(&recorder);
    AdMediation::SetBannerCallbacks(&recorder);
    // A request made too early is dropped without an answer, not even a failure.
    AdMediation::Cache(kVideo);
    EXPECT_FALSE(AdMediation::Show(kBanner));
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_FALSE(AdMediation::IsInitialized(kVideo));
    EXPECT_FALSE(AdMediation::IsLoaded(kVideo));
}

TEST_F(AdMediationTest, EachBehaviourAnswersAVideoRequestItsOwnWay) {
    struct Case {
        AdMediationMode mode;
        std::vector<std::string> calls;
        bool loaded;
    };
    const Case cases[] = {
        {AdMediationMode::ReadyAfterDelay, {"init", "video loaded"}, true},
        {AdMediationMode::AlwaysFailing, {"init", "video failed"}, false},
        {AdMediationMode::NeverReady, {"init"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Reset();
        Recorder r;
        AdMediation::SetBehaviour(AdMediationBehaviour{c.mode, 1.0});
        AdMediation::SetRewardedVideoCallbacks(&r);
        AdMediation::Initialize("key", kVideo, &r);  // auto-cache asks for the first video
        Pass(1.0);
        EXPECT_EQ(r.Calls(), c.calls);
        // Being loaded and being ready to show agree here, because no video is playing.
        EXPECT_EQ(AdMediation::IsLoaded(kVideo), c.loaded);
        EXPECT_EQ(AdMediation::CanShow(kVideo), c.loaded);
        EXPECT_FALSE(r.AnyOnTestThread());
    }
}

TEST_F(AdMediationTest, AVideoIsNotReadyBeforeItsDelay) {
    AdMediation::SetBehaviour(AdMediationBehaviour{AdMediationMode::ReadyAfterDelay, 0.5});
    AdMediation::SetRewardedVideoCallbacks(&recorder);
    AdMediation::Initialize("key", kVideo, &recorder);
    // 0.1 seconds short of the delay: only the initialisation has answered. The next step brings
    // the total to 0.5, and the video is ready.
    Pass(0.4);
    EXPECT_EQ(recorder.Calls(), std::vector<std::string>{"init"});
    EXPECT_FALSE(AdMediation::IsLoaded(kVideo));
    Pass(0.1);
    EXPECT_TRUE(AdMediation::IsLoaded(kVideo));
}

TEST_F(AdMediationTest, OnTheRealClockAnswersArriveByThemselves) {
    AdMediation::ResetForTests();  // back on the real clock
    AdMediation::SetBehaviour(AdMediationBehaviour{AdMediationMode::ReadyAfterDelay, 0.01});
    AdMediation::SetRewardedVideoCallbacks(&recorder);
    AdMediation::Initialize("key", kVideo, &recorder);
    // Waiting for idle also covers a load that is still running, so no sleep is needed for the
    // real delay of 0.01 seconds.
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"init", "video loaded"}));
    EXPECT_FALSE(recorder.AnyOnTestThread());
}

TEST_F(AdMediationTest, ShowingAVideoPlaysItOnceAndAutoCacheFetchesTheNext) {
    Start(AdMediationMode::ReadyAfterDelay);
    ASSERT_TRUE(AdMediation::CanShow(kVideo));
    EXPECT_TRUE(AdMediation::Show(kVideo));
    // The video is used up as soon as Show accepts it, before the shown callback has arrived.
    EXPECT_FALSE(AdMediation::CanShow(kVideo));
    EXPECT_FALSE(AdMediation::Show(kVideo));  // the one video is playing
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"init", "video loaded", "video shown"}));
    EXPECT_FALSE(AdMediation::CanShow(kVideo));  // still playing: it lasts as long as a load
    // This second is the playing time. The next load starts only when the video closes, so it
    // takes another full second before one is ready again.
    Pass(1.0);
    EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"init", "video loaded", "video shown",
                                                          "video finished", "video closed"}));
    EXPECT_FALSE(AdMediation::IsLoaded(kVideo));  // the next one is on its way
    Pass(1.0);
    EXPECT_EQ(recorder.Calls().back(), "video loaded");
    EXPECT_TRUE(AdMediation::IsLoaded(kVideo));
    EXPECT_TRUE(AdMediation::CanShow(kVideo));
}

TEST_F(AdMediationTest, WithoutAutoCacheOnlyAnExplicitCacheLoadsAVideo) {
    Start(AdMediationMode::ReadyAfterDelay, 1.0, /*autoCacheVideo=*/false);
    // The delay has passed without a video or a banner being loaded, since neither was asked for.
    EXPECT_EQ(recorder.Calls(), std::vector<std::string>{"init"});
    EXPECT_FALSE(AdMediation::Show(kVideo));
    AdMediation::Cache(kVideo);
    // The second call joins the request that is still open, so a single loaded callback follows.
    AdMediation::Cache(kVideo);  // one request at a time
    Pass(1.0);
    EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"init", "video loaded"}));
    EXPECT_TRUE(AdMediation::Show(kVideo));
    Pass(1.0);
    // The first second ends the video. This one leaves time for a load that must not happen.
    Pass(1.0);
    EXPECT_EQ(recorder.Calls().back(), "video closed");
    EXPECT_FALSE(AdMediation::IsLoaded(kVideo));  // nothing cached after the close
}

TEST_F(AdMediationTest, EachBehaviourAnswersABannerShowItsOwnWay) {
    struct Case {
        AdMediationMode mode;
        std::vector<std::string> calls;
        bool visible;
    };
    const Case cases[] = {
        {AdMediationMode::ReadyAfterDelay, {"init", "banner loaded 50", "banner shown"}, true},
        {AdMediationMode::AlwaysFailing, {"init", "banner failed"}, false},
        {AdMediationMode::NeverReady, {"init"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Reset();
        Recorder r;
        AdMediation::SetBehaviour(AdMediationBehaviour{c.mode, 1.0});
        AdMediation::SetBannerCallbacks(&r);
        AdMediation::Initialize("key", kBanner, &r);
        // The initialisation answer is in before the banner is requested, which fixes the order of
        // the recorded calls.
        ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
        // Unlike a video, a banner need not be loaded first: Show accepts the request, loads the
        // banner and puts it up when ready. The result is therefore true even where the load fails
        // or never answers.
        EXPECT_TRUE(AdMediation::Show(kBanner));
        Pass(1.0);
        EXPECT_EQ(r.Calls(), c.calls);
        EXPECT_EQ(AdMediation::IsBannerVisible(), c.visible);
        EXPECT_EQ(AdMediation::IsLoaded(kBanner), c.visible);
    }
}

TEST_F(AdMediationTest, AHiddenBannerShowsAgainWithoutReloadingAndADestroyedOneReloads) {
    Start(AdMediationMode::ReadyAfterDelay, 1.0, false);
    AdMediation::Show(kBanner);
    Pass(1.0);
    // Hiding takes the banner off the screen but keeps it loaded, so the next Show needs no time
    // to pass.
    AdMediation::Hide(kBanner);
    EXPECT_FALSE(AdMediation::IsBannerVisible());
    AdMediation::Show(kBanner);
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));  // shown again without waiting for a load
    EXPECT_EQ(recorder.Calls(),
              (std::vector<std::string>{"init", "banner loaded 50", "banner shown", "banner shown"}));
    // Destroying drops the loaded banner as well, so the Show that follows has to wait for a full
    // load.
    AdMediation::Destroy(kBanner);
    EXPECT_FALSE(AdMediation::IsLoaded(kBanner));
    AdMediation::Show(kBanner);
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    EXPECT_FALSE(AdMediation::IsBannerVisible());  // a new banner is loading
    Pass(1.0);
    // The four calls from before, then one more loaded and one more shown.
    EXPECT_EQ(recorder.Calls().size(), 6u);
    EXPECT_TRUE(AdMediation::IsBannerVisible());
}

TEST_F(AdMediationTest, ABannerDestroyedWhileLoadingNeverAnswers) {
    Start(AdMediationMode::ReadyAfterDelay, 1.0, false);
    AdMediation::Show(kBanner);
    // Half of the load time has passed, so the request is still open when the banner is destroyed.
    // The second after that goes beyond the moment when it would have answered.
    Pass(0.5);
    AdMediation::Destroy(kBanner);
    Pass(1.0);
    EXPECT_EQ(recorder.Calls(), std::vector<std::string>{"init"});
}

TEST_F(AdMediationTest, AClearedListenerHearsNothingMore) {
    Start(AdMediationMode::ReadyAfterDelay, 1.0, false);
    // Clearing the listener stops the callbacks, not the loading: the state can still be asked
    // for.
    AdMediation::SetRewardedVideoCallbacks(nullptr);
    AdMediation::Cache(kVideo);
    Pass(1.0);
    EXPECT_EQ(recorder.Calls(), std::vector<std::string>{"init"});
    EXPECT_TRUE(AdMediation::IsLoaded(kVideo));  // the SDK still loaded it
}

TEST_F(AdMediationTest, RemovingAListenerClearsOnlyItsOwnSlot) {
    Recorder other;
    Start(AdMediationMode::ReadyAfterDelay, 1.0, false);
    // The slot is cleared only if it holds the listener that is passed in, so an object that has
    // already been replaced cannot remove its successor.
    AdMediation::RemoveRewardedVideoCallbacks(&other);  // not the listener: kept
    AdMediation::RemoveBannerCallbacks(&recorder);
    // Both types are requested in one call. The banner has no listener left, so only the video
    // leaves a trace.
    AdMediation::Cache(kVideo | kBanner);
    Pass(1.0);
    EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{"init", "video loaded"}));
}

TEST_F(AdMediationTest, SettingsAreKept) {
    // The starting values: testing is off, banner animation and auto-cache are on.
    EXPECT_FALSE(AdMediation::IsTesting());
    EXPECT_TRUE(AdMediation::IsBannerAnimation());
    EXPECT_TRUE(AdMediation::IsAutoCache(kVideo));
    AdMediation::SetTesting(true);
    AdMediation::SetBannerAnimation(false);
    AdMediation::SetAutoCache(kVideo, false);
    EXPECT_TRUE(AdMediation::IsTesting());
    EXPECT_FALSE(AdMediation::IsBannerAnimation());
    EXPECT_FALSE(AdMediation::IsAutoCache(kVideo));
    // Auto-cache is kept for each type: turning it off for videos leaves the banner's setting
    // alone.
    EXPECT_TRUE(AdMediation::IsAutoCache(kBanner));
}

}  // namespace

TEST_F(AdMediationTest, TheDisplayStateShowsAPlayingVideoWithItsTimeLeftAndAVisibleBanner) {
    // The delay of 5 seconds is also the length of the video, which the remaining time below is
    // counted from.
    Start(AdMediationMode::ReadyAfterDelay, 5.0);
    EXPECT_FALSE(AdMediation::DisplayState().videoPlaying);
    ASSERT_TRUE(AdMediation::Show(kVideo));
    Pass(2.0);
    Engine::AdDisplayState state = AdMediation::DisplayState();
    EXPECT_TRUE(state.videoPlaying);
    // 2 of the 5 seconds have played, so 3 are left; the small tolerance allows for floating-point
    // rounding.
    EXPECT_NEAR(state.videoSecondsLeft, 3.0, 1e-6);
    EXPECT_FALSE(state.bannerVisible);
    // Brings the playing time to the full 5 seconds, which ends the video.
    Pass(3.0);
    EXPECT_FALSE(AdMediation::DisplayState().videoPlaying);
    ASSERT_TRUE(AdMediation::Show(kBanner));
    // The banner needs the same 5 seconds to load before it becomes visible.
    Pass(5.0);
    EXPECT_TRUE(AdMediation::DisplayState().bannerVisible);
}
