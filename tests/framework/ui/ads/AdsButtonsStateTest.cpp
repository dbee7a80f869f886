/*
 * Follows a rewarded-ad button from the choice of its panel to the payment of the reward.
 * Bought-off ads come first, then coupons, then a video, and the panel shown tells which way
 * applies. Watched carries true when a video was played and false when the reward came without
 * one. The tests create the purchase and coupon state with MakeDisabledAds before BuildButton, so
 * the button finds it when it wakes.
 */
#include "framework/ui/ads/AdsButtonsState.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"

namespace {

using Pelm::Ads::UI::AdsButtonsState;

// Records what the button was asked to show.
class TextLabel : public Pelm::Localizations::Localized {
public:
    Engine::Color Color() const override { return {}; }
    void SetColor(Engine::Color) override {}
    // Only the text form is recorded; a value sent through a numeric overload would leave text
    // unchanged.
    void SetValue(const std::string& value) override { text = value; }
    void SetValue(int) override {}
    void SetValue(std::int64_t) override {}
    void SetValue(float) override {}
    void SetValue(double) override {}
    std::string text;
};

class AdsButtonsStateTest : public IsleTest::AdsTest {
protected:
    // The ad scene, then the button on an object that is switched on last, as a scene would.
    void BuildButton() {
        BuildAds(1);
        Engine::GameObject* object = Engine::GameObject::Create("AdsButton");
        // Asleep while it is wired: the button picks its panel on enable and needs panels, labels
        // and the watch button by then.
        object->SetActive(false);
        adsPanel = Engine::GameObject::Create("Ads");
        couponsPanel = Engine::GameObject::Create("Coupons");
        freePanel = Engine::GameObject::Create("Free");
        watchButton = object->AddComponent<Engine::UI::Button>();
        button = object->AddComponent<AdsButtonsState>();
        button->SetAdsPanel(adsPanel);
        button->SetCouponsPanel(couponsPanel);
        button->SetFreeAdsPanel(freePanel);
        // Walks over the addresses of the three members, so each new label is stored in the
        // fixture itself.
        for (TextLabel** label : {&adsLabel, &couponsLabel, &freeLabel})
            *label = Engine::GameObject::Create("Label")->AddComponent<TextLabel>();
        button->SetAdsDescription(adsLabel);
        button->SetCouponsDescription(couponsLabel);
        button->SetFreeAdsDescription(freeLabel);
        button->SetWatchButton(watchButton);
        object->SetActive(true);
    }
    // Which panel is on: "ads", "coupons", "free", or a list when the rule broke.
    std::string Shown() const {
        // Names are joined without a separator, so two visible panels give "adscoupons" and none
        // gives an empty string. Either fails a comparison with a single name.
        std::string on;
        if (adsPanel->activeSelf()) on += "ads";
        if (couponsPanel->activeSelf()) on += "coupons";
        if (freePanel->activeSelf()) on += "free";
        return on;
    }

    AdsButtonsState* button = nullptr;
    Engine::UI::Button* watchButton = nullptr;
    Engine::GameObject* adsPanel = nullptr;
    Engine::GameObject* couponsPanel = nullptr;
    Engine::GameObject* freePanel = nullptr;
    TextLabel* adsLabel = nullptr;
    TextLabel* couponsLabel = nullptr;
    TextLabel* freeLabel = nullptr;
};

TEST_F(AdsButtonsStateTest, ExactlyOnePanelShowsTheWayTheRewardWillCome) {
    struct Case {
        bool purchased;
        int coupons;
        const char* shown;
    };
    // The last row settles the priority: with ads bought off, even three coupons do not bring up
    // the coupon panel.
    const Case cases[] = {{false, 0, "ads"}, {false, 2, "coupons"}, {true, 0, "free"}, {true, 3, "free"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.purchased) + " " + std::to_string(c.coupons));
        // Each row needs a fresh world inside one test. The lists are emptied too, so that they do
        // not keep entries from the row before.
        Engine::Application::ResetForTests();
        ResetSingletons();
        networks.clear();
        banners.clear();
        MakeDisabledAds(c.purchased, c.coupons);
        BuildButton();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(AdsButtonsStateTest, APlayerWithAdsBoughtOffGetsTheRewardFreeAndKeepsTheCoupons) {
    MakeDisabledAds(true, 2);
    BuildButton();
    ValueRecorder<bool> watched(button->Watched());
    watchButton->Click();
    EXPECT_EQ(watched.values, std::vector<bool>{false});
    // The free way is taken before coupons are looked at, so none is spent, and no network or
    // overlay is involved either.
    EXPECT_EQ(disabledAds->AdsCoupons().Value(), 2);
    EXPECT_EQ(networks[0]->showCalls, 0);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(AdsButtonsStateTest, ACouponStandsInForTheVideoUntilNoneAreLeft) {
    MakeDisabledAds(false, 1);
    BuildButton();
    ValueRecorder<bool> watched(button->Watched());
    watchButton->Click();
    EXPECT_EQ(watched.values, std::vector<bool>{false});
    EXPECT_EQ(disabledAds->AdsCoupons().Value(), 0);
    // The click took the count from 1 to 0, and the panel changed with no further call from the
    // test.
    EXPECT_EQ(Shown(), "ads");  // the last coupon went

    // From here on the network can show a video, which the next click needs now that the coupons
    // are gone.
    networks[0]->ready = true;
    watchButton->Click();
    ASSERT_EQ(networks[0]->showCalls, 1);
    EXPECT_EQ(watched.Count(), 1u);  // nothing until the video has paid out
    // The reward hangs on the payout and not on the showing, so the second Watched value appears
    // only after this call.
    networks[0]->PayOut();
    EXPECT_EQ(watched.values, (std::vector<bool>{false, true}));
}

// No network is made ready, so the click opens the overlay to wait. After ten seconds it has
// closed and no reward is reported, so a listener cannot count on an answer to each click.
TEST_F(AdsButtonsStateTest, WithoutAVideoTheRewardWaitsForTheOverlay) {
    MakeDisabledAds(false, 0);
    BuildButton();
    ValueRecorder<bool> watched(button->Watched());
    watchButton->Click();
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(10);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(watched.values.empty());
}

TEST_F(AdsButtonsStateTest, ThePanelsFollowAPurchaseWhileEnabledOnly) {
    MakeDisabledAds(false, 0);
    BuildButton();
    disabledAds->Purchase();
    EXPECT_EQ(Shown(), "free");

    Engine::Application::ResetForTests();
    ResetSingletons();
    networks.clear();
    banners.clear();
    MakeDisabledAds(false, 0);
    BuildButton();
    // While disabled, the button does not follow the purchase, so its panel stays out of date
    // until it is enabled again.
    button->SetEnabled(false);
    disabledAds->Purchase();
    EXPECT_EQ(Shown(), "ads");
    button->SetEnabled(true);  // re-evaluated on enable
    EXPECT_EQ(Shown(), "free");
}

// Hidden panels get the text as well, so a later change of panel shows the right description
// without another call.
TEST_F(AdsButtonsStateTest, TheDescriptionGoesOnAllThreeFaces) {
    MakeDisabledAds(false, 0);
    BuildButton();
    button->SetDescription("x2 gold");
    EXPECT_EQ(adsLabel->text, "x2 gold");
    EXPECT_EQ(couponsLabel->text, "x2 gold");
    EXPECT_EQ(freeLabel->text, "x2 gold");
}

TEST_F(AdsButtonsStateTest, AButtonGoneBeforeTheVideoEndsReportsNothing) {
    MakeDisabledAds(false, 0);
    BuildButton();
    networks[0]->ready = true;
    int watched = 0;
    auto connection = button->Watched().Subscribe([&](bool) { ++watched; });
    watchButton->Click();
    Engine::Object::Destroy(button->gameObject());
    // Destruction is carried out by the end of the frame, so one frame must pass before the payout
    // can find the button gone.
    Frames(1);
    // The video outlives the button. Its payout must not reach the listener through an object that
    // no longer exists.
    networks[0]->PayOut();
    EXPECT_EQ(watched, 0);
}

}  // namespace
