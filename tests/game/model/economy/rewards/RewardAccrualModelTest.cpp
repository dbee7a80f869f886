// The granter on a built model root: rewards reach the player's currencies.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/StartingSavedData.h"

namespace {

using Game::RewardType;
using Game::Purchasing::RewardAccrual;

class RewardAccrualModelTest : public IsleTest::ModelTest {
protected:
    void TearDown() override {
        ModelTest::TearDown();
    }
};

TEST_F(RewardAccrualModelTest, GrantsIntoTheCurrenciesOfTheSceneModel) {
    const Boot boot = StartBoot(false);
    boot.gameInfo->InitData(Game::Core::Saving::StartingSavedData().GetData());
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    Game::GameCurrency& currency = *boot.gameInfo->Currency();
    const double gold = currency.Gold().Value();

    RewardAccrual* accrual = Engine::GameObject::Create("Rewards")->AddComponent<RewardAccrual>();
    // The scene sets the model root; unset, the scene's GameInfo is found.
    for (Game::GameInfo* root : {static_cast<Game::GameInfo*>(nullptr), boot.gameInfo}) {
        SCOPED_TRACE(root ? "set" : "found");
        accrual->SetGameInfo(root);
        const int gems = currency.Gems().Value();
        const int masters = currency.Masters().Value();
        accrual->Accrue(RewardType::Gems, 3.9);
        Game::Purchasing::Data::SingleOfferData line;
        line.Type = RewardType::Managers;
        line.Count = 2;
        accrual->Accrue(line);
        EXPECT_EQ(currency.Gems().Value(), gems + 3);
        EXPECT_EQ(currency.Masters().Value(), masters + 2);
    }

    // A gold line on a new game pays at least the minimum.
    Game::Purchasing::Data::SingleOfferData line;
    line.Type = RewardType::Gold;
    line.Count = 10;
    accrual->Accrue(line);
    EXPECT_GE(currency.Gold().Value(), gold + 500);
}

}  // namespace
