/*
 * Checks the components that turn an event, such as a currency change, a purchase or a rewarded
 * ad, into a save request. A request shows as IsSavingRequired and is cleared by the next frame
 * once the model is loaded, so the tests look at it right after the event and run a frame before
 * the next one.
 */
#include "game/model/saving/SavingAfterChangeCurrency.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/services/ads/DisabledAds.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/SavingAfterPurchase.h"
#include "game/model/saving/SavingAfterRewardAds.h"
#include "game/purchasing/Purchases.h"

namespace {

class Savers : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        boot = StartBoot();
    }
    Game::Saving::SavingAfterChangeCurrency* AddCurrencySaver() {
        Engine::GameObject* object = Engine::GameObject::Create("CurrencySaver");
        // Inactive while the references are set, so the component does not start listening before
        // it has its model and its saving game.
        object->SetActive(false);
        auto* saver = object->AddComponent<Game::Saving::SavingAfterChangeCurrency>();
        saver->SetGameInfo(boot.gameInfo);
        saver->SetSavingGame(boot.savingGame);
        object->SetActive(true);
        return saver;
    }
    Boot boot;
};

TEST_F(Savers, CurrencyChangesRequestASaveOnceLoaded) {
    AddCurrencySaver();  // before the model exists: waits for Loaded
    FramesUntilLoaded(*boot.gameInfo);
    // Clears any request made during loading. Otherwise the checks below could pass without a
    // currency change.
    Frames(1);
    ASSERT_FALSE(boot.savingGame->IsSavingRequired());
    Game::GameCurrency& currency = *Game::GameCurrency::Instance();
    const std::function<void()> changes[] = {
        [&] { currency.Gems().Add(1); },
        [&] { currency.Gold().Add(1); },
        [&] { currency.Masters().Add(1); },
        [&] { currency.Influence().Add(1); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(boot.savingGame->IsSavingRequired());
        Frames(1);
        EXPECT_FALSE(boot.savingGame->IsSavingRequired());
    }
}

TEST_F(Savers, SaverAddedAfterLoadingListensAtOnceAndLetsGoWhenDestroyed) {
    FramesUntilLoaded(*boot.gameInfo);
    Frames(1);
    auto* saver = AddCurrencySaver();
    Game::GameCurrency::Instance()->Gold().Add(5);
    EXPECT_TRUE(boot.savingGame->IsSavingRequired());
    Frames(1);
    Engine::Object::Destroy(saver->gameObject());
    // Gives the destruction a frame to finish before the gold changes again.
    Frames(1);
    Game::GameCurrency::Instance()->Gold().Add(5);  // nothing calls into the destroyed saver
    EXPECT_FALSE(boot.savingGame->IsSavingRequired());
}

TEST_F(Savers, PurchaseSaverFindsItsModelAndAsksForCloudSyncOnEveryPurchaseOnceLoaded) {
    // Created before the model is loaded: it waits for Loaded, then listens.
    Engine::GameObject* child = Engine::GameObject::Create("PurchaseSaver", boot.gameInfo->transform());
    child->SetActive(false);
    auto* saver = child->AddComponent<Game::Saving::SavingAfterPurchase>();
    saver->SetSavingGame(boot.savingGame);
    child->SetActive(true);
    // No SetGameInfo call was made: the saver has found the model through its parent.
    EXPECT_EQ(saver->GetGameInfo(), boot.gameInfo);
    FramesUntilLoaded(*boot.gameInfo);
    Frames(1);
    ASSERT_FALSE(boot.savingGame->IsSavingRequired());

    boot.gameInfo->Purchases()->DisabledAds().Purchase();
    EXPECT_TRUE(boot.savingGame->IsSavingRequired());
    // A purchase asks for a cloud sync too, which the rewarded ad below does not.
    EXPECT_TRUE(boot.savingGame->IsCloudSync());
}

// The saver is given no saving game and finds it by itself. The model is not loaded yet, and the
// request is still taken.
TEST_F(Savers, RewardedAdRequestsASave) {
    Engine::GameObject::Create("AdSaver")
        ->AddComponent<Game::Saving::SavingAfterRewardAds>()
        ->AdvertisementsOnRewardAdsReceived();
    EXPECT_TRUE(boot.savingGame->IsSavingRequired());
    EXPECT_FALSE(boot.savingGame->IsCloudSync());
}

}  // namespace
