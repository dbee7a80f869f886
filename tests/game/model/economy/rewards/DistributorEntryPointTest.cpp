// The end of the model build: sources thrown, then groups wired, once per run.
#include "game/model/economy/rewards/DistributorEntryPoint.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/boosters/Booster.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using Game::BonusDistributor;
using Game::Core::GlobalBonuses;
using Game::Core::Distributors::DistributorEntryPoint;
using Game::Core::Distributors::GlobalBonusesDispatcher;

// Boots a model, loads starting data into it, then runs the distributor entry point from a scene
// object and checks that the sources are thrown and the bonus groups wired. The model has to be
// loaded before Init, so each test asserts IsLoaded first and stops there if it fails. Results are
// read through static flags and through values that a newly added bonus should move.
class DistributorEntryPointTest : public IsleTest::ModelTest {};

TEST_F(DistributorEntryPointTest, ThrowsTheSourcesAndWiresTheGroupsOncePerRun) {
    const Boot boot = StartBoot(false);
    boot.gameInfo->InitData(Game::Core::Saving::StartingSavedData().GetData());
    ASSERT_TRUE(boot.gameInfo->IsLoaded());

    Engine::GameObject* scene = Engine::GameObject::Create("Distribution");
    auto* distributor = scene->AddComponent<BonusDistributor>();
    auto* dispatcher = scene->AddComponent<GlobalBonusesDispatcher>();
    auto* entryPoint = scene->AddComponent<DistributorEntryPoint>();
    entryPoint->SetBonusDistributor(distributor);
    entryPoint->SetGlobalBonusesDispatcher(dispatcher);

    entryPoint->Init();
    EXPECT_TRUE(BonusDistributor::IsThrown());
    EXPECT_TRUE(GlobalBonusesDispatcher::IsDistributed());

    // A second Init wires nothing twice: a bonus still counts once.
    entryPoint->Init();
    // The offline time starts at 0, so one wiring gives 600; a group joined twice would give 1200.
    Game::Booster longerOffline(600, true);
    GlobalBonuses::AddFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
    EXPECT_DOUBLE_EQ(boot.gameInfo->OfflineEarnings()->TempBonusTime().Value(), 600);
    Game::Booster faster(0.5, true);
    GlobalBonuses::AddFoldingBooster(Game::BonusType::MasterProfit, faster);
    // Profit starts at 1, so 0.5 counted once gives 1.5, while double wiring would give 2.
    EXPECT_DOUBLE_EQ(Game::ActiveFactoryManager::ProfitBonus().Value(), 1.5);
    // The groups are reached through static calls and the boosters are locals, so both are taken
    // out before they go out of scope.
    GlobalBonuses::RemoveFoldingBooster(Game::BonusType::MasterProfit, faster);
    GlobalBonuses::RemoveFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
}

TEST_F(DistributorEntryPointTest, FindsWhatTheSceneDidNotSet) {
    const Boot boot = StartBoot(false);
    boot.gameInfo->InitData(Game::Core::Saving::StartingSavedData().GetData());
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    Engine::GameObject* scene = Engine::GameObject::Create("Distribution");
    // No setter is called and no dispatcher component is added, yet Init must still end with both
    // flags true.
    scene->AddComponent<BonusDistributor>();
    scene->AddComponent<DistributorEntryPoint>()->Init();
    EXPECT_TRUE(BonusDistributor::IsThrown());
    EXPECT_TRUE(GlobalBonusesDispatcher::IsDistributed());
}

}  // namespace
