// Granting and the bonus dispatch on a model root built from the starting
// record: the targets are gathered from the island itself.
#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "framework/boosters/Booster.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using Game::BonusType;
using Game::RewardType;
using Game::Core::GlobalBonuses;
using Game::Core::Distributors::GlobalBonusesDispatcher;
using Game::Purchasing::RewardAccrual;

// Loads a whole model root from the starting record, attaches a reward granter to it, and checks
// results through the island's own state rather than through replacement parts. SetUp has to load
// the data before anything reads the island, since Island() dereferences a pointer that SetUp
// asserts once loading is done. The first test compares saved state before and after a series of
// grants. The second adds boosters to the shared bonus groups and compares prices and research
// speed with values read beforehand.
class OnTheIslandTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        boot = StartBoot(false);
        boot.gameInfo->InitData(Game::Core::Saving::StartingSavedData().GetData());
        ASSERT_TRUE(boot.gameInfo->IsLoaded());
        ASSERT_NE(boot.gameInfo->Island(), nullptr);
        accrual = Engine::GameObject::Create("Rewards")->AddComponent<RewardAccrual>();
        accrual->SetGameInfo(boot.gameInfo);
    }
    void TearDown() override {
        ModelTest::TearDown();  // the model goes first, then what it was wired into
    }
    // ParamValue keeps its default here, so a kind that needs a target Id has to set it
    // afterwards, as the inspiration line does.
    static Game::Purchasing::Data::SingleOfferData Line(RewardType type, double count) {
        Game::Purchasing::Data::SingleOfferData line;
        line.Type = type;
        line.Count = count;
        return line;
    }
    Game::Island& Island() { return *boot.gameInfo->Island(); }

    Boot boot;
    RewardAccrual* accrual = nullptr;
};

TEST_F(OnTheIslandTest, RewardsReachPrestigeResearchInspirationsAndTheRoyalCourt) {
    // Taken before the first grant, because the checks below are differences from this record and
    // not fixed totals.
    const auto before = boot.gameInfo->GetStateData();

    accrual->Accrue(Line(RewardType::Prestige, 2));
    accrual->Accrue(Line(RewardType::RoyalCourtManagers, 1));
    // The plain overload credits 5 points as they are; a reward line of 5 would be read as
    // minutes.
    accrual->Accrue(RewardType::ResearchPoints, 5);
    Game::Purchasing::Data::SingleOfferData flag = Line(RewardType::GoldInspiration, 2);
    // For an inspiration the parameter names which one and the count says how many: two pieces of
    // inspiration 1.
    flag.ParamValue = 1;
    const int stock = boot.gameInfo->Inspiration()->GetItem(1)->InStock().Value();
    accrual->Accrue(flag);
    EXPECT_EQ(boot.gameInfo->Inspiration()->GetItem(1)->InStock().Value(), stock + 2);

    const auto after = boot.gameInfo->GetStateData();
    EXPECT_EQ(after.Island.Prestige.AccumulatedLevel, before.Island.Prestige.AccumulatedLevel + 2);
    ASSERT_FALSE(after.Island.RoyalCourt.Content.empty());
    EXPECT_TRUE(after.Island.RoyalCourt.Content[0].Master.IsActive);
    EXPECT_EQ(after.Island.RoyalCourt.Content[0].Master.Id, 12);
    // The whole research record is compared as text, so this shows that something in it changed,
    // not by how much.
    EXPECT_NE(Engine::ToJsonText(after.Island.Research), Engine::ToJsonText(before.Island.Research));

    // A research line pays minutes at the island's research speed.
    const double speed = Island().Research().ResearchSpeed().Speed().Value();
    // Two minutes are 2 x 60 = 120 seconds, multiplied by the speed per second.
    EXPECT_DOUBLE_EQ(accrual->ResearchProfitCalculator()->Calculate(2), speed * 120);
}

TEST_F(OnTheIslandTest, TheDispatchReachesEveryProductAndTheResearchSpeed) {
    // The model build may run the dispatch itself; then it is in place already.
    if (!GlobalBonusesDispatcher::IsDistributed()) {
        ASSERT_TRUE(GlobalBonusesDispatcher::Distribute(
            Game::Core::Distributors::BonusTargets::From(*boot.gameInfo)));
    }

    // Prices are read before the boosters go in and kept in warehouse order; the later loop pairs
    // them by position with prices[i++].
    std::vector<double> prices;
    for (Game::WarehouseProduct& stock : Island().Warehouse())
        prices.push_back(stock.Product().SellPrice().Value());
    ASSERT_FALSE(prices.empty());
    const double speed = Island().Research().ResearchSpeed().Speed().Value();

    // A bonus of 0.5 on top of the base 1 gives the factor 1.5 expected below.
    Game::Booster bonus(0.5, true);
    GlobalBonuses::AddFoldingBooster(BonusType::Gold, bonus);
    GlobalBonuses::AddFoldingBooster(BonusType::Research, bonus);
    std::size_t i = 0;
    for (Game::WarehouseProduct& stock : Island().Warehouse())
        EXPECT_DOUBLE_EQ(stock.Product().SellPrice().Value(), prices[i++] * 1.5);
    EXPECT_DOUBLE_EQ(Island().Research().ResearchSpeed().Speed().Value(), speed * 1.5);
    // The groups are reached statically while the booster is a local of this test, so it is taken
    // out of both before it goes out of scope.
    GlobalBonuses::RemoveFoldingBooster(BonusType::Gold, bonus);
    GlobalBonuses::RemoveFoldingBooster(BonusType::Research, bonus);
}

}  // namespace
