/*
 * Checks which event names come out of AnalyticsService when a rewarded ad is watched or a
 * purchase is made, and that sends are queued in the device's event log. Hand-driven components
 * raise the events, an analytics component on the same object listens, and the observer installed
 * in SetUp collects the names in tracked. Observer and log are separate: the log is fed even when
 * nobody observes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AnalyticsLog.h"
#include "engine/scene/GameObject.h"
#include "framework/common/IPurchase.h"
#include "framework/services/analytics/AdsAnalytics.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/analytics/PurchaseAnalytics.h"
#include "support/EngineFixture.h"

namespace {

using Pelm::Analytics::AnalyticsService;

// A rewarded-ad button the test presses by hand.
class ManualAdsWatching : public Pelm::Ads::UI::AdsWatching {
public:
    Pelm::Event<bool>& Watched() override { return watched; }
    // True stands for a reward earned by watching and false for one given free; the analytics
    // component picks its event names by this value.
    Pelm::EventSource<bool> watched;
};

// Both a component and a purchase, so the analytics component can find it on its own object
// without being handed a pointer.
class ManualPurchase : public Engine::Behaviour, public PelmLibrary::Common::IPurchase {
public:
    Pelm::Event<>& Purchased() override { return purchased; }
    Pelm::EventSource<> purchased;
};

class AnalyticsTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnalyticsService::SetObserverForTests([this](const std::string& name) { tracked.push_back(name); });
    }
    void TearDown() override {
        // The observer captures this fixture and is held by the service, so leaving it set would
        // let a later send call into a destroyed test.
        AnalyticsService::SetObserverForTests({});
        EngineTest::TearDown();
    }
    std::vector<std::string> tracked;
};

TEST_F(AnalyticsTest, WatchedAndFreeRewardsEachProduceATotalAndANamedEvent) {
    Engine::GameObject* object = Engine::GameObject::Create("AdsButton");
    // Inactive while the button and the event name are set, so the component starts listening with
    // both in place.
    object->SetActive(false);
    auto* button = object->AddComponent<ManualAdsWatching>();
    auto* analytics = object->AddComponent<Pelm::Analytics::AdsAnalytics>();
    analytics->SetAdsWatching(button);
    analytics->SetNameEvent("x2");
    object->SetActive(true);

    // Each raise sends a total and then a named event: true gives ads_total_watched and ads_x2,
    // and false gives the same two with free_ in front.
    button->watched.Raise(true);
    button->watched.Raise(false);
    EXPECT_EQ(tracked, (std::vector<std::string>{"ads_total_watched", "ads_x2", "free_ads_total_watched",
                                                 "free_ads_x2"}));
    // A disabled component no longer reacts, so the count stays at four.
    analytics->SetEnabled(false);
    button->watched.Raise(true);
    EXPECT_EQ(tracked.size(), 4u);
}

TEST_F(AnalyticsTest, APurchaseProducesNoEvent) {
    Engine::GameObject* object = Engine::GameObject::Create("Offer");
    object->SetActive(false);
    auto* purchase = object->AddComponent<ManualPurchase>();
    auto* analytics = object->AddComponent<Pelm::Analytics::PurchaseAnalytics>();
    analytics->SetEvent("offer_bought");
    object->SetActive(true);
    // Without this check the empty list below would prove little, since a component that never
    // subscribed would pass too.
    EXPECT_EQ(purchase->purchased.HandlerCount(), 1u);  // it listens
    purchase->purchased.Raise();
    EXPECT_TRUE(tracked.empty());
}

TEST_F(AnalyticsTest, EverySendGoesToTheDevicesEventLogWithOrWithoutAnObserver) {
    // Removes the observer from SetUp, so the first send runs with none installed.
    AnalyticsService::SetObserverForTests({});
    EXPECT_NO_THROW(AnalyticsService::Track("ads_total_watched"));
    EXPECT_EQ(Engine::AnalyticsLog::QueuedCount(), 1u);
    // Nothing was kept back for observers: a later one sees only what comes after it.
    AnalyticsService::SetObserverForTests([this](const std::string& name) { tracked.push_back(name); });
    AnalyticsService::Track("offer_bought");
    EXPECT_EQ(tracked, std::vector<std::string>{"offer_bought"});
    // The send only queues; the log writes at the frame's end.
    EXPECT_EQ(Engine::AnalyticsLog::QueuedCount(), 2u);
}

}  // namespace
