// Our stand-in for the phone's ad-mediation SDK. It keeps the SDK's shape:
// initialise with an application key and ad-type flags, cache, show, hide,
// destroy, loaded and can-show checks, auto-cache, test mode and banner
// animation, and listeners that are called on the SDK's own thread, never on
// the main thread. What the networks answer is a setting, so every path of
// the game's ad code can be run: a video or banner ready after a delay, every
// load failing, or nothing ever ready.
#pragma once

#include <string>
#include <vector>

namespace Engine {

// Called on the stand-in's thread once initialisation has finished.
class IAdInitializationListener {
public:
    virtual ~IAdInitializationListener() = default;
    virtual void OnInitializationFinished(const std::vector<std::string>& errors) = 0;
};

// Called on the stand-in's thread.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

// Called on the stand-in's thread.
class IBannerListener {
public:
    virtual ~IBannerListener() = default;
    virtual void OnBannerLoaded(int height, bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};

enum class AdMediationMode {
    ReadyAfterDelay,  // every load succeeds after the delay
    AlwaysFailing,    // every load fails after the delay
    NeverReady,       // loads never answer
};

// What a player would see of the ads now: a drawing backend shows a playing
// video as a full-screen panel with its countdown and a banner as a strip.
struct AdDisplayState {
    bool videoPlaying = false;
    double videoSecondsLeft = 0;
    bool bannerVisible = false;
};

struct AdMediationBehaviour {
    AdMediationMode Mode = AdMediationMode::ReadyAfterDelay;
    double DelaySeconds = 1.0;  // real time from a load request to its answer, and a video's length
};

class AdMediation {
public:
    // Ad-type flags; they combine with |.
    static constexpr int REWARDED_VIDEO = 128;
    static constexpr int BANNER_BOTTOM = 8;
    static constexpr int BANNER_HEIGHT = 50;  // what a loaded banner reports

    // Initialises the given types. The listener hears the end of it (with the
    // errors found: an empty key is one) and must outlive the call or be
    // replaced first. Types with auto-cache on start loading then.
    static void Initialize(const std::string& appKey, int adTypes, IAdInitializationListener* listener);
    static bool IsInitialized(int adTypes);

    static void SetTesting(bool testing);
    static bool IsTesting();
    // On by default, as with a real SDK: videos are cached at initialisation
    // and again after every close. Banners load when shown (or cached).
    static void SetAutoCache(int adTypes, bool autoCache);
    static bool IsAutoCache(int adTypes);
    static void SetBannerAnimation(bool animate);
    static bool IsBannerAnimation();

    // Listeners; nullptr stops the calls. Once a setter returns, the old
    // listener is not called again, so its owner may go.
    static void SetRewardedVideoCallbacks(IRewardedVideoListener* listener);
    static void SetBannerCallbacks(IBannerListener* listener);
    // Clear a slot only while it still holds the given listener, so an object
    // that goes away cannot unhook the one that replaced it.
    static void RemoveInitializationListener(IAdInitializationListener* listener);
    static void RemoveRewardedVideoCallbacks(IRewardedVideoListener* listener);
    static void RemoveBannerCallbacks(IBannerListener* listener);

    // Requests a video (or banner) unless one is loaded or being loaded.
    // Ignored before initialisation.
    static void Cache(int adTypes);
    static bool IsLoaded(int adTypes);
    // A loaded video that is not already playing.
    static bool CanShow(int adTypes);
    // A rewarded video plays when it can (shown, finished and closed follow);
    // otherwise nothing happens and the answer is false. A banner is shown when
    // loaded, or loaded first and then shown; false before initialisation.
    static bool Show(int adTypes);
    static void Hide(int adTypes);
    // Drops the banner; a later show loads a new one.
    static void Destroy(int adTypes);
    static bool IsBannerVisible();
    static AdDisplayState DisplayState();

    static void SetBehaviour(AdMediationBehaviour behaviour);
    static AdMediationBehaviour Behaviour();

    // The last key given to Initialize.
    static std::string AppKey();

    // Blocks until every callback due so far has been delivered (false when
    // the timeout came first). On the real clock that is every callback
    // scheduled; on the hand-moved clock, those whose delay has run out. It
    // does not pump the main thread. For tests.
    static bool WaitForIdle(double timeoutSeconds);

    // For tests: from now on delays run on a clock that stands still until
    // AdvanceTimeForTests moves it, so what is due when is decided by the test
    // and not by how busy the machine is. Answers without a delay still
    // arrive at once, on the stand-in's thread. ResetForTests returns to the
    // real clock.
    static void UseManualTimeForTests();
    static void AdvanceTimeForTests(double seconds);

    // Stops the stand-in's thread, drops what was pending and forgets every
    // setting and listener.
    static void ResetForTests();
};

}  // namespace Engine
