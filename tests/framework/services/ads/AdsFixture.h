// A scene with the ad entry point, its groups, the waiting overlay and
// networks the test drives by hand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Singleton.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/AdsNetwork.h"
#include "framework/services/ads/AdsNetworks.h"
#include "framework/services/ads/BannerAdsGroup.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/services/ads/RewardAdsGroup.h"
#include "framework/ui/ads/LoadingAds.h"
#include "support/EngineFixture.h"

namespace IsleTest {

// A banner that answers when the test says so.
class ManualBanner : public Pelm::Ads::BannerAds {
public:
    // Does nothing, so what a test sees of this banner comes from its counters and from Answer.
    void Init(bool) override {}
    void Load() override { ++loads; }
    // Counts the call and drops the active flag that a Ready answer had set, so the banner is down
    // again for whoever asks IsActive.
    void Hide() override {
        ++hides;
        SetIsActive(false);
    }
    Pelm::Ads::BannerData GetData() const override { return data; }

    // The type is stored before either notification goes out, so a handler that looks at it sees
    // the new outcome. Ready also marks the banner active and sends its size ahead of OnLoad.
    // OnLoad follows for a failure too, so a listener has to read the type to tell the two apart.
    void Answer(Pelm::Ads::LoadingAdsType type) {
        SetLoadingAdsType(type);
        if (type == Pelm::Ads::LoadingAdsType::Ready) {
            SetIsActive(true);
            OnLoading(data);
        }
        OnLoad();
    }

    int loads = 0;
    int hides = 0;
    // Differs from the {0, 0} that the group reports with no banner up, so a test can tell a real
    // size from an absent one.
    Pelm::Ads::BannerData data{0, 120};
};

class FakeNetwork : public Pelm::Ads::AdsNetwork {
public:
    Pelm::Ads::BannerAds* Banner() const override { return banner; }
    void Init(bool isTestMode) override {
        ++inits;
        testMode = isTestMode;
    }
    // Polls are counted in a mutable field because the method is const. Other callers add to the
    // count as well, so a test compares it with a value taken earlier.
    bool IsReadyRewardAds() const override {
        ++readyChecks;
        return ready;
    }
    // A refused show is counted but leaves lastCallback as it was. With accept false on a fresh
    // network, showCalls becomes 1 and PayOut has nothing to run.
    bool ShowRewardAds(std::function<void()> callback) override {
        ++showCalls;
        if (!accept) return false;
        lastCallback = std::move(callback);
        return true;
    }
    // The video has played to its end.
    void PayOut() {
        // The callback stays stored after the call, so calling PayOut twice would pay twice.
        if (lastCallback) lastCallback();
    }

    // Not owned. It is returned anew on each Banner() call, so a test may swap it after the scene
    // is built.
    Pelm::Ads::BannerAds* banner = nullptr;
    bool ready = false;
    bool accept = true;
    int inits = 0;
    bool testMode = false;
    mutable int readyChecks = 0;
    int showCalls = 0;
    std::function<void()> lastCallback;
};

class AdsTest : public EngineTest {
protected:
    void TearDown() override {
        // Left to the fixture's destructor, this object would outlive the engine teardown on the
        // next line.
        disabledAds.reset();
        EngineTest::TearDown();
    }
    // For a case of a table that starts the ad scene afresh within one test.
    static void ResetSingletons() {
        Pelm::Common::SingletonBehaviour<Pelm::Ads::Advertisements>::ResetForTests();
        Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>::ResetForTests();
    }

    // Builds the ad scene with the given number of networks, each with a manual banner.
    void BuildAds(int networkCount, bool testMode = false) {
        Engine::GameObject* root = Engine::GameObject::Create("Ads");
        // The object stays inactive until its parts are wired, because activating it starts the
        // entry point, which initialises the networks and the reward group.
        root->SetActive(false);
        auto* list = root->AddComponent<Pelm::Ads::AdsNetworks>();
        std::vector<Pelm::Ads::AdsNetwork*> entries;
        for (int i = 0; i < networkCount; ++i) {
            auto* network = root->AddComponent<FakeNetwork>();
            auto* banner = root->AddComponent<ManualBanner>();
            network->banner = banner;
            // Entry i of networks, of banners and of the list belong together. The vectors are
            // appended to, so a test that builds a second scene must clear them first or index 0
            // still means the old network.
            networks.push_back(network);
            banners.push_back(banner);
            entries.push_back(network);
        }
        list->SetAdsNetworks(entries);

        overlay = Engine::GameObject::Create("LoadingOverlay");
        overlay->SetActive(false);
        Engine::GameObject* loadingObject = Engine::GameObject::Create("Loading");
        loadingObject->SetActive(false);
        closeButton = loadingObject->AddComponent<Engine::UI::Button>();
        loading = loadingObject->AddComponent<Pelm::Ads::UI::LoadingAds>();
        loading->SetParent(overlay);
        loading->SetCloseButton(closeButton);
        // Activated after the overlay and close button are set, so the component does not start
        // without them.
        loadingObject->SetActive(true);

        rewardAds = root->AddComponent<Pelm::Ads::RewardAdsGroup>();
        rewardAds->SetAdsNetworks(list);
        rewardAds->SetLoadingAds(loading);
        bannerAds = root->AddComponent<Pelm::Ads::BannerAdsGroup>();
        bannerAds->SetAdsNetworks(list);
        advertisements = root->AddComponent<Pelm::Ads::Advertisements>();
        advertisements->SetAdsNetworks(list);
        advertisements->SetRewardAdsGroup(rewardAds);
        advertisements->SetBannerAdsGroup(bannerAds);
        advertisements->SetIsTestMode(testMode);
        // From here the networks have had their Init call with the chosen test mode; anything set
        // on the entry point must be set above.
        root->SetActive(true);
        networksList = list;
    }

    void MakeDisabledAds(bool purchased, int coupons) {
        // The new object is constructed before the old one is released, and the first registered
        // instance stays, so a second call within one test needs ResetSingletons in between.
        disabledAds = std::make_unique<Pelm::Ads::Disabling::DisabledAds>(
            Pelm::Ads::Disabling::DisabledAdsStateData{purchased, coupons});
    }

    // Whole seconds of game time in quarter-second frames (a frame may not
    // step more than a third of a second); each second is one readiness check.
    static void Seconds(int n) { Frames(4 * n, 0.25); }

    // The scene objects own these components; the raw pointers here are for looking and driving.
    std::vector<FakeNetwork*> networks;
    std::vector<ManualBanner*> banners;
    Pelm::Ads::AdsNetworks* networksList = nullptr;
    Pelm::Ads::RewardAdsGroup* rewardAds = nullptr;
    Pelm::Ads::BannerAdsGroup* bannerAds = nullptr;
    Pelm::Ads::Advertisements* advertisements = nullptr;
    Pelm::Ads::UI::LoadingAds* loading = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    Engine::GameObject* overlay = nullptr;
    std::unique_ptr<Pelm::Ads::Disabling::DisabledAds> disabledAds;
};

}  // namespace IsleTest
