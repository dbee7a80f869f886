// The time-limited offer over days of play on an injected clock: the new game's starting offer left
// to run out, the next one a weight lower bought from the HUD's chest and the store, the temporary
// offers taking over the next day one weight up, one left to run out and the next a weight lower;
// every step survives the save and the next start.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/ui/store/StoreSceneFixture.h"

namespace {

constexpr const char* kMain = "SavedGame.pelm";

class TempOfferLadderPlay : public IsleTest::StoreSceneTest {
protected:
    static const Game::Purchasing::TempOffer& Offer() { return Store().TempOfferGroup().Offer(); }
    static int OfferId() { return Offer().Config()->Id; }
    Engine::GameObject* Chest() const { return FindUnder(hud, "RightButtons/OpenTempOffer"); }
    static void At(int day, int hour) {
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2026, 3, 10 + day, hour, 0, 0));
    }
    // The next start: what the run saved at its end is what the model had.
    void NextStart() {
        const std::string before = Engine::ToJsonText(Store().GetData().TempOfferGroup);
        Quit();
        const auto saved = ReadRecord(kMain);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(Engine::ToJsonText(saved->Purchases.TempOfferGroup), before);
        RestartFromFiles();
    }
    void RestartFromFiles() {
        service = nullptr;
        StartStore(true, products);
    }

    std::vector<std::pair<std::string, std::string>> products;
};

TEST_F(TempOfferLadderPlay, TheOfferClimbsOnPurchasesAndDropsOnRunOutsAcrossDays) {
    for (int id = 1; id <= 8; ++id) products.push_back({"temp.offer." + std::to_string(id), "$2.99"});
    At(0, 10);
    StartStore(true, products);
    ASSERT_EQ(OfferId(), 2);  // the last starting offer
    EXPECT_TRUE(Chest()->activeSelf());

    // Left to run out: the chest goes at the end, and the next start offers a starting one a weight lower.
    At(2, 0);
    Frames(5);
    EXPECT_FALSE(Offer().IsActive());
    EXPECT_FALSE(Chest()->activeSelf());
    At(2, 9);
    ASSERT_NO_FATAL_FAILURE(NextStart());
    EXPECT_EQ(OfferId(), 1);
    EXPECT_TRUE(Offer().IsActive());
    EXPECT_EQ(Offer().ActivationDate(), Engine::DateTime::FromLocal(2026, 3, 12));

    // Bought through the chest and the store.
    PressUnder(hud, "RightButtons/OpenTempOffer");
    Settle();
    PressOnPage("TempOffer", "TempOffer/Buy");
    service->Complete("temp.offer.1");
    Settle();
    EXPECT_TRUE(Offer().IsPurchased());
    EXPECT_EQ(Store().PurchaseCounter().Value(), 1);
    EXPECT_FALSE(Chest()->activeSelf());

    // The same day: still bought, and the temporary offers have taken over.
    At(2, 20);
    ASSERT_NO_FATAL_FAILURE(NextStart());
    EXPECT_TRUE(Offer().IsPurchased());
    EXPECT_FALSE(Chest()->activeSelf());
    EXPECT_EQ(Store().GetData().TempOfferGroup.GroupTypeId, 8);
    const int weightOne = OfferId();
    EXPECT_TRUE((std::set<int>{3, 4}).contains(weightOne)) << weightOne;
    OpenStore();
    EXPECT_FALSE(OnRow("TempOffer"));

    // The next day: one weight up.
    At(3, 8);
    ASSERT_NO_FATAL_FAILURE(NextStart());
    EXPECT_TRUE((std::set<int>{5, 6}).contains(OfferId())) << OfferId();
    EXPECT_TRUE(Offer().IsActive());
    EXPECT_TRUE(Chest()->activeSelf());
    EXPECT_EQ(Offer().EndTime(), Engine::DateTime::FromLocal(2026, 3, 14));  // 36 hours from the 13th

    // Left to run out: a weight lower at the start after its end.
    At(4, 7);
    ASSERT_NO_FATAL_FAILURE(NextStart());
    EXPECT_TRUE((std::set<int>{3, 4}).contains(OfferId())) << OfferId();
    EXPECT_TRUE(Offer().IsActive());
    EXPECT_EQ(Store().PurchaseCounter().Value(), 1);
}

}  // namespace
