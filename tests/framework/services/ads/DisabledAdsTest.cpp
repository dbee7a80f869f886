/*
 * Checks the state that turns ads off: the purchase flag, the coupon count, the full-screen switch
 * and the scene component that follows the purchase. They differ in when they raise events.
 * Purchase raises on each call, while the other three raise when their boolean flips. A
 * DisabledAds object registers itself when constructed, so it is made before the component that
 * looks it up.
 */
#include "framework/services/ads/DisabledAds.h"

#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"
#include "framework/services/ads/DisabledAdsState.h"

namespace {

using Pelm::Ads::Disabling::AdsCoupons;
using Pelm::Ads::Disabling::DisabledAds;
using Pelm::Ads::Disabling::DisabledAdsState;
using Pelm::Ads::Disabling::DisabledAdsStateData;

using DisabledAdsTest = IsleTest::AdsTest;

TEST_F(DisabledAdsTest, EveryPurchaseIsReportedAndTheRecordKeepsTheCoupons) {
    MakeDisabledAds(false, 3);
    EXPECT_EQ(DisabledAds::Instance(), disabledAds.get());
    EXPECT_EQ(DisabledAds::ProductId, "disable.ads");
    EXPECT_FALSE(disabledAds->IsPurchased());
    EXPECT_TRUE(disabledAds->FullScreenAdState().IsActive());
    CallCounter purchased(disabledAds->Purchased());
    disabledAds->Purchase();
    disabledAds->Purchase();
    EXPECT_EQ(purchased.count, 2);
    EXPECT_TRUE(disabledAds->IsPurchased());
    const DisabledAdsStateData data = disabledAds->GetStateData();
    EXPECT_TRUE(data.IsPurchased);
    EXPECT_EQ(data.AdsCouponsCount, 3);
    // Pins the key names and their order in the written record; a renamed field fails here even if
    // the values checked above still hold.
    EXPECT_EQ(Engine::ToJsonText(data), R"({"IsPurchased":true,"AdsCouponsCount":3})");
}

TEST_F(DisabledAdsTest, TheFirstRegisteredInstanceStays) {
    MakeDisabledAds(true, 0);
    // Constructed while the first is registered, so it exists without becoming the instance.
    DisabledAds second(DisabledAdsStateData{false, 0});
    EXPECT_EQ(DisabledAds::Instance(), disabledAds.get());
}

TEST_F(DisabledAdsTest, CouponsAreAvailableWhileTheCountIsNotZero) {
    AdsCoupons none(0);
    EXPECT_FALSE(none.IsAvailable());
    AdsCoupons coupons(2);
    EXPECT_TRUE(coupons.IsAvailable());
    ValueRecorder<bool> available(coupons.AvailableChanged());
    // Going from 2 to 1 is silent and from 1 to 0 raises false. The spend refused at 0 raises
    // nothing, and adding one raises true.
    EXPECT_TRUE(coupons.TrySpend(1));
    EXPECT_TRUE(available.values.empty());  // still one left
    EXPECT_TRUE(coupons.TrySpend(1));
    EXPECT_FALSE(coupons.TrySpend(1));
    coupons.Add(1);
    EXPECT_EQ(available.values, (std::vector<bool>{false, true}));
}

TEST_F(DisabledAdsTest, TheFullScreenSwitchReportsChangesOnly) {
    Pelm::Ads::FullScreenAdState state;
    ValueRecorder<bool> changed(state.ActiveChanged());
    // The switch starts out on, so this call changes nothing and is not recorded.
    state.SetIsActive(true);
    state.SetIsActive(false);
    state.SetIsActive(false);
    state.SetIsActive(true);
    EXPECT_EQ(changed.values, (std::vector<bool>{false, true}));
}

TEST_F(DisabledAdsTest, TheSceneStateIsOnExactlyWhileAdsAreBoughtOff) {
    for (bool purchased : {false, true}) {
        SCOPED_TRACE(purchased);
        Engine::Application::ResetForTests();
        // The first case leaves its instance registered; without this reset the second case's
        // object would not become the instance that the scene state reads.
        ResetSingletons();
        MakeDisabledAds(purchased, 0);
        auto* state = Engine::GameObject::Create("State")->AddComponent<DisabledAdsState>();
        EXPECT_EQ(state->IsOn(), purchased);
        ValueRecorder<bool> changed(state->Changed());
        disabledAds->Purchase();
        disabledAds->Purchase();
        EXPECT_TRUE(state->IsOn());
        // Bought from the start, the state is already on and neither purchase changes it.
        // Otherwise the first purchase flips it and the second is silent.
        EXPECT_EQ(changed.Count(), purchased ? 0u : 1u);
    }
}

}  // namespace
