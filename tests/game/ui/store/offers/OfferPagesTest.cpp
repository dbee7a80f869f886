// The pages of the timed offers in the live store, driven by presses with the purchase double: the
// time-limited offer with its HUD chest, the special offers with the ad removal, each payment
// granting and counting once and only when the store reports it, and the tabs of emptied pages
// taken off the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/state/GameCurrency.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/ui/store/StoreSceneFixture.h"

namespace {

using Game::Purchasing::SpecialOffer;

const std::vector<std::pair<std::string, std::string>> kProducts = {
    {"temp.offer.2", "$4.99"}, {"special.offer.1", "$1.99"}, {"special.offer.2", "$2.99"},
    {"special.offer.3", "$3.99"}, {"disable.ads", "$5.99"}};

class OfferPages : public IsleTest::StoreSceneTest {
protected:
    int Counter() const { return Store().PurchaseCounter().Value(); }
    int Gems() const { return Model().Currency()->Gems().Value(); }
    Engine::GameObject* Chest() const { return FindUnder(hud, "RightButtons/OpenTempOffer"); }
    // The special rows shown, by the name on them.
    std::vector<std::string> SpecialRowsShown() const {
        std::vector<std::string> names;
        Engine::GameObject* offers = OnPage("SpecialOffers", "Offers");
        for (int i = 0; i < offers->transform()->childCount(); ++i) {
            Engine::GameObject* row = offers->transform()->GetChild(i)->gameObject();
            if (row->activeSelf()) names.push_back(FindUnder(row, "Name")->GetComponent<Engine::UI::Text>()->text());
        }
        return names;
    }
};

TEST_F(OfferPages, TheTimeLimitedOfferIsBoughtFromItsPageOnlyWhenTheStoreReportsThePayment) {
    StartStore(true, kProducts);
    ASSERT_TRUE(Chest()->activeInHierarchy());
    // The chest opens the store on the offer's page.
    PressUnder(hud, "RightButtons/OpenTempOffer");
    Settle();
    ASSERT_TRUE(PageShown("TempOffer"));
    EXPECT_EQ(TextOnPage("TempOffer", "TempOffer/Name"), "Grand starter pack");
    EXPECT_EQ(TextOnPage("TempOffer", "TempOffer/Buy/Price"), "Buy $4.99");
    EXPECT_EQ(OnPage("TempOffer", "TempOffer/Rewards")->transform()->childCount(), 3);
    EXPECT_EQ(TextOnPage("TempOffer", "TempOffer/Rewards/Reward"), "300 gems");
    EXPECT_FALSE(TextOnPage("TempOffer", "TempOffer/TimeLeft").empty());

    const int gems = Gems();
    PressOnPage("TempOffer", "TempOffer/Buy");
    // Asked, not yet paid: nothing granted or counted.
    EXPECT_EQ(service->Requests(), (std::vector<std::string>{"temp.offer.2"}));
    EXPECT_EQ(Gems(), gems);
    service->Fail("temp.offer.2");
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(OnRow("TempOffer"));

    PressOnPage("TempOffer", "TempOffer/Buy");
    service->Complete("temp.offer.2");
    Settle();
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_EQ(Counter(), 1);
    EXPECT_TRUE(Store().TempOfferGroup().Offer().IsPurchased());
    // The page is empty: its tab is off the row, the first tab shows, and the chest is gone.
    EXPECT_FALSE(OnRow("TempOffer"));
    EXPECT_TRUE(PageShown("FreeCalendar"));
    EXPECT_FALSE(Chest()->activeSelf());
}

TEST_F(OfferPages, AnOfferThatRunsOutWhileTheStoreIsOpenEmptiesItsPageWhenThePageIsNextLeft) {
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2026, 3, 10, 22, 0, 0));
    StartStore(true, kProducts);
    const Engine::DateTime end = Store().TempOfferGroup().Offer().EndTime();
    ASSERT_EQ(end, Engine::DateTime::FromLocal(2026, 3, 12));
    store->OpenTempOfferPage();
    Settle();
    ASSERT_TRUE(PageShown("TempOffer"));
    Engine::Clock::SetOverride(end.AddSeconds(1));
    Frames(5);
    EXPECT_FALSE(Store().TempOfferGroup().Offer().IsActive());
    EXPECT_FALSE(Chest()->activeSelf());  // the chest follows the offer at once
    EXPECT_TRUE(OnRow("TempOffer"));      // the page only when it is next shown or left
    PressTab("Gems");
    EXPECT_FALSE(OnRow("TempOffer"));
    EXPECT_EQ(Counter(), 0);
    Engine::Clock::ClearOverride();
}

TEST_F(OfferPages, BuyingOneSpecialHidesItsRowAndBuyingTheLastTakesTheTabOff) {
    StartStore(true, kProducts);
    const auto& selected = Store().SpecialOfferGroup().SelectedOffers();
    ASSERT_EQ(selected.size(), 2u);
    SpecialOffer* first = selected[0];
    SpecialOffer* second = selected[1];
    OpenStore();
    PressTab("SpecialOffers");
    ASSERT_TRUE(PageShown("SpecialOffers"));
    EXPECT_EQ(SpecialRowsShown().size(), 2u);
    EXPECT_EQ(TextOnPage("SpecialOffers", "Offers/SpecialOffer/Multiplier"), "Now ×1, next ×2");
    EXPECT_TRUE(OnPage("SpecialOffers", "DisableAds")->activeInHierarchy());

    PressOnPage("SpecialOffers", "Offers/SpecialOffer/Buy");
    service->Complete(first->Config().OfferData.ProductId);
    Settle();
    EXPECT_EQ(first->Level().Value(), 2);
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(SpecialRowsShown().size(), 1u);
    EXPECT_TRUE(OnRow("SpecialOffers"));

    Engine::GameObject* offers = OnPage("SpecialOffers", "Offers");
    PressUnder(offers->transform()->GetChild(1)->gameObject(), "Buy");
    service->Complete(second->Config().OfferData.ProductId);
    Settle();
    EXPECT_EQ(Counter(), 2);
    // The ad removal is still for sale: the tab stays until it is bought too.
    EXPECT_TRUE(OnRow("SpecialOffers"));
    PressOnPage("SpecialOffers", "DisableAds/Buy");
    service->Complete("disable.ads");
    Settle();
    EXPECT_TRUE(Store().DisabledAds().IsPurchased());
    EXPECT_EQ(Counter(), 3);
    EXPECT_FALSE(OnRow("SpecialOffers"));
    EXPECT_TRUE(PageShown("FreeCalendar"));
}

TEST_F(OfferPages, OwnedAdRemovalIsHiddenAndCountsNothingAtTheStart) {
    auto record = Played("isle", Engine::Clock::Now().ToFileTime(), 100);
    record.StateTutorial.IsTutorialCompleted = true;
    record.Purchases.DisabledAds.IsPurchased = true;
    record.Purchases.PurchaseCounterValue = 1;
    WriteRecord("SavedGame.pelm", record);
    StartStore(true, kProducts);
    EXPECT_EQ(Counter(), 1);
    OpenStore();
    PressTab("SpecialOffers");
    EXPECT_FALSE(OnPage("SpecialOffers", "DisableAds")->activeSelf());
    EXPECT_EQ(SpecialRowsShown().size(), 2u);
}

}  // namespace
