// A player's days with the free rewards, on a hand-moved clock and across
// restarts: the calendar's first day after twenty minutes, its cooldown going
// on while the game is closed, the daily chest once a local day, and the
// double income; every save of the store's slice reads back as it was written.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/PurchasesData.h"
#include "game/model/state/StateTutorial.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/Purchases.h"
#include "game/scenes/FreeCalendarStoreScene.h"
#include "game/scenes/FreeRewardsScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/freerewards/FreeCalendarPage.h"
#include "game/ui/store/freerewards/FreeOfferWindow.h"
#include "game/ui/windows/WindowFixture.h"

namespace {

class FreeRewardsPlayTest : public IsleTest::WindowTest {
protected:
    void Build() {
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
        rewards = Game::Scenes::BuildFreeRewards(canvas, start);
        // Under the windows, as the store's page would be.
        Engine::GameObject* page = Game::Scenes::Kit::Area(canvas, "CalendarPage", {940, 1280}, {0, 0});
        page->transform()->SetAsFirstSibling();
        calendar = Game::Scenes::BuildFreeCalendarPage(page, start);
        RunStart();
        Frames(3);
    }
    void Begin() {
        StartGame();
        Model().StateTutorial()->SetComplete();
        Build();
    }
    void Again() {
        Restart();
        Build();
    }
    Game::Purchasing::Purchases& Store() { return *Model().Purchases(); }
    Engine::GameObject* Current() { return calendar.current->gameObject(); }
    bool ClaimOffered() { return Part(Current(), "Receive")->activeInHierarchy(); }
    void Claim() { Press(ButtonOf(Current(), "Receive")); }
    static void Coupon() {
        Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Add(1);
        Frames(1);
    }
    void TakeChest() {
        Press(rewards.chestButton);
        Settle();
        Coupon();
        Press(ButtonOf(rewards.chestWindow->gameObject(), "Panel/Watch"));
        Settle();
    }
    bool ChestShown() { return rewards.chestButton->gameObject()->activeInHierarchy(); }
    // The store's slice now, as a save writes it, reads back the same.
    void ExpectSliceRoundTrips() {
        const std::string text = Engine::ToJsonText(Store().GetData());
        EXPECT_EQ(Engine::ToJsonText(Engine::FromJsonText<Game::Data::PurchasesData>(text)), text);
    }

    Game::Scenes::FreeRewardsScene rewards;
    Game::Scenes::FreeCalendarPageParts calendar;
};

TEST_F(FreeRewardsPlayTest, TheCalendarAndTheChestAcrossCooldownsDaysAndRestarts) {
    Begin();
    ASSERT_TRUE(ChestShown());
    EXPECT_FALSE(ClaimOffered());
    TakeChest();
    EXPECT_FALSE(ChestShown());
    EXPECT_TRUE(Store().FreeBonuses().Timer().IsActive());
    ExpectSliceRoundTrips();

    // Twenty minutes in: day 1.
    PassTime(20 * 60);
    ASSERT_TRUE(ClaimOffered());
    Claim();
    Frames(2);
    EXPECT_EQ(Store().FreeCalendar().TotalDaysReceived(), 1);
    EXPECT_FALSE(ClaimOffered());
    ExpectSliceRoundTrips();

    // A restart in the cooldown: still waiting, the chest still taken today.
    PassTime(3600);
    Again();
    EXPECT_EQ(Store().FreeCalendar().DaysReceived(), 1);
    EXPECT_EQ(Store().FreeCalendar().TotalDaysReceived(), 1);
    EXPECT_TRUE(Store().FreeCalendar().Timer().IsActive());
    EXPECT_NEAR(Store().FreeCalendar().Timer().LeftTime(), 7 * 3600, 5);
    EXPECT_FALSE(ClaimOffered());
    EXPECT_FALSE(ChestShown());
    EXPECT_FALSE(Store().FreeBonuses().Timer().IsActive());  // its 15 minutes ran out while closed
    EXPECT_EQ(Store().FreeDailyChest().Day(), 2);

    // The cooldown ends while the game is closed: day 2 at once after the restart.
    PassTime(7 * 3600 + 10);
    Again();
    EXPECT_TRUE(ClaimOffered());
    EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(Current(), "Number")), "Day 2");
    const int gems = Model().Currency()->Gems().Value();
    Claim();
    Frames(2);
    EXPECT_EQ(Model().Currency()->Gems().Value(), gems + 10);
    ExpectSliceRoundTrips();

    // The next local day: the chest again, once.
    PassTime(12 * 3600);
    EXPECT_TRUE(ChestShown());
    TakeChest();
    EXPECT_FALSE(ChestShown());
    EXPECT_EQ(Store().FreeDailyChest().Day(), 3);
    Again();
    EXPECT_FALSE(ChestShown());
    EXPECT_EQ(Store().FreeDailyChest().Day(), 3);
    EXPECT_EQ(Store().FreeCalendar().TotalDaysReceived(), 2);
    ExpectSliceRoundTrips();
}

}  // namespace
