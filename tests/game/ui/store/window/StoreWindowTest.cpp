// The store in the live game scene: the HUD's store button shown only while purchases are offered
// and once the tutorial is over, opening the window on the free calendar's tab; the tabs and their
// pages, and a removed tab's page kept hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/store/StoreSceneFixture.h"

namespace {

class StoreInScene : public IsleTest::StoreSceneTest {};

TEST_F(StoreInScene, WithoutPurchasesTheStoreButtonAndTheOfferChestStayHidden) {
    StartStore(false);
    ASSERT_NE(StoreButton(), nullptr);
    EXPECT_FALSE(StoreButton()->activeSelf());
    ASSERT_TRUE(Store().TempOfferGroup().Offer().IsActive());
    ASSERT_NE(FindUnder(hud, "RightButtons/OpenTempOffer"), nullptr);
    EXPECT_FALSE(FindUnder(hud, "RightButtons/OpenTempOffer")->activeSelf());
}

TEST_F(StoreInScene, TheStoreButtonOpensTheWindowOnTheFreeCalendarOverTheHiddenBars) {
    StartStore(true);
    ASSERT_TRUE(StoreButton()->activeInHierarchy());
    OpenStore();
    ASSERT_TRUE(store->gameObject()->activeInHierarchy());
    EXPECT_TRUE(PageShown("FreeCalendar"));
    EXPECT_FALSE(PageShown("Gems"));
    auto* bars = FindUnder(hud, "Bars")->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_EQ(bars->alpha(), 0.0f);

    // A tab's button shows its page alone.
    for (const char* tab : {"Gems", "TempOffer", "SpecialOffers"}) {
        PressTab(tab);
        EXPECT_TRUE(PageShown(tab)) << tab;
        EXPECT_FALSE(PageShown("FreeCalendar")) << tab;
    }
    PressUnder(Panel(), "Close");
    Settle();
    EXPECT_FALSE(store->gameObject()->activeInHierarchy());
    EXPECT_EQ(bars->alpha(), 1.0f);
}

TEST_F(StoreInScene, TheWindowOpensOnAGivenTabAndOnTheFirstWhenThatTabWasTakenOff) {
    StartStore(true);
    store->OpenTempOfferPage();
    Settle();
    EXPECT_TRUE(PageShown("TempOffer"));
    store->Close();
    Settle();

    Store().TempOfferGroup().Offer().Purchase();  // bought elsewhere: the page empties, its tab goes
    EXPECT_FALSE(OnRow("TempOffer"));
    EXPECT_FALSE(FindUnder(Panel(), "Tabs/Row1/TempOfferTab")->activeSelf());
    store->OpenTempOfferPage();
    Settle();
    EXPECT_TRUE(PageShown("FreeCalendar"));
    EXPECT_FALSE(PageShown("TempOffer"));
    store->OpenManagersPage();
    Settle();
    EXPECT_TRUE(PageShown("Managers"));
}

TEST_F(StoreInScene, DuringTheTutorialTheStoreButtonWaitsForItsEndAndThenComesFirst) {
    tutorialUnseen = true;  // a new game, in its introduction
    StartStore(true);
    ASSERT_FALSE(Model().StateTutorial()->IsTutorialCompleted());
    EXPECT_FALSE(StoreButton()->activeSelf());
    Model().StateTutorial()->SetComplete();
    EXPECT_TRUE(StoreButton()->activeSelf());
    EXPECT_EQ(StoreButton()->transform()->GetSiblingIndex(), 0);
}

}  // namespace
