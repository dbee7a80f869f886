// A whole game in a few simulated minutes on the shipped data set, driven by
// virtual time: open the first product, produce, send an expedition that opens
// the second region, sell through a merchant, research and open the next
// product, fill and hand in a production order, and take a prestige. After every step
// the save goes through its JSON into a new model root, which must give back
// the same record, and the game goes on from the reloaded model.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "engine/app/Drivers.h"
#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "engine/core/Random.h"
#include "game/purchasing/Purchases.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/progression/artifacts/DurabilityRestoration.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "engine/time/Clock.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/products/Product.h"

namespace {

using Game::Data::GameInfoStateData;

class CompressedGameTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The tick source lives across the model's rebuilds, as it lives across scene loads.
        auto* tickerObject = Engine::GameObject::Create("TimerTicker");
        tickerObject->AddComponent<PelmLibrary::Tools::TimerTicker>();
        Engine::Object::DontDestroyOnLoad(tickerObject);
        // The scene's reward granter pays into whichever model is loaded.
        auto* rewardsObject = Engine::GameObject::Create("Rewards");
        rewardsObject->AddComponent<Game::Purchasing::RewardAccrual>();
        Engine::Object::DontDestroyOnLoad(rewardsObject);
        Start(Game::Core::Saving::StartingSavedData().GetData());
    }

    void Start(const GameInfoStateData& data) {
        boot = StartBoot(false);
        boot.gameInfo->InitData(data);
        ASSERT_TRUE(boot.gameInfo->IsLoaded());
    }

    // The play-time counter follows the process's clock, and a timer that does not
    // run takes the build time as its dates: neither is part of the game's state.
    // The store builds its special offers in pack order at every start, whatever
    // order the last run drew them in: the offers and the selection are compared
    // as sets.
    static std::string Comparable(GameInfoStateData data) {
        data.SystemData.TotalPlayTime = 0;
        auto& specials = data.Purchases.SpecialOfferGroup;
        std::sort(specials.Offers.begin(), specials.Offers.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
        std::sort(specials.SelectedOffers.begin(), specials.SelectedOffers.end(),
                  [](const auto& a, const auto& b) { return a.Id < b.Id; });
        static const std::regex idleTimer(R"("IsActive":false,"StartDate":-?\d+,"EndDate":-?\d+)");
        return std::regex_replace(Engine::ToJsonText(data), idleTimer, R"("IsActive":false)");
    }

    // Save, drop the model as closing the game does, and load the save into a new one.
    // On another day the save is not expected back as it was (the day's set and
    // session change).
    void SaveAndReload(const char* step, bool sameDay = true) {
        SCOPED_TRACE(step);
        const std::string json = Engine::ToJsonText(boot.gameInfo->GetStateData());
        Engine::Object::Destroy(boot.gameInfo->gameObject());
        Frames(1);
        ResetAll();
        Start(Engine::FromJsonText<GameInfoStateData>(json));
        if (sameDay) {
            EXPECT_EQ(Comparable(boot.gameInfo->GetStateData()),
                      Comparable(Engine::FromJsonText<GameInfoStateData>(json)));
        }
    }

    static void Play(double seconds) { Engine::VirtualTimeDriver(0.05).Run(seconds); }
    // Long stretches as ticks of ten seconds of the tick source, which every
    // game-time countdown rides on (frames are capped far below that).
    static void PlayCoarse(double seconds) {
        auto* ticker = PelmLibrary::Tools::TimerTicker::Instance();
        for (double left = seconds; left > 0; left -= 10) ticker->OnTimeTick(10);
    }

    Game::Core::World::Missions::MissionChainState& Training() { return Island().Missions().TrainingMissions(); }
    // What the training window's collect button does, for every mission ready in turn.
    int CollectCompletedTrainingMissions() {
        int collected = 0;
        while (!Training().IsCompleted() && Training().MissionState().IsCompleted()) {
            Training().MissionState().Collect();
            ++collected;
        }
        return collected;
    }

    Game::Island& Island() { return *boot.gameInfo->Island(); }
    Game::Core::Currency::GoldCurrency& Gold() { return boot.gameInfo->Currency()->Gold(); }
    Game::Product& Product(int id) { return *Island().Products().GetItem(id); }
    Game::Factory& Factory(int id) { return Island().Regions().GetItem(id)->Factory(); }
    std::int64_t Stock(int id) { return Island().Warehouse().GetItem(id)->InStock().Value(); }

    // What the product window does: pay the opening price and open.
    void OpenProduct(int id) {
        ASSERT_TRUE(Product(id).IsResearched());
        ASSERT_TRUE(Gold().TrySpend(Product(id).Config().UpgradePrice));
        Product(id).Open();
    }
    // What the merchant window does: pay, hire, appoint and fill its sales.
    void HireMerchant(int id) {
        auto& offer = *Factory(id).Merchants().begin();
        ASSERT_TRUE(Gold().TrySpend(offer.Price()));
        offer.Purchase();
        Factory(id).Merchants().ActiveMerchant().Set(offer.Merchant());
        offer.Merchant().Sales().Add(static_cast<int>(offer.Merchant().Sales().Maximum().Value()));
    }

    // Fills one requirement from the warehouse. Playing until the factories made
    // all of it would take far longer than a test may, so the missing units are
    // put into the warehouse first, as production would, in loads it can hold.
    static void Deliver(Game::Investable::InvestmentProduct& member) {
        Game::WarehouseProduct& stock = member.WarehouseProduct();
        for (;;) {
            const std::int64_t left = member.TargetInvested().Value() - member.Invested().Value();
            if (left <= 0) return;
            stock.Add(left);
            const std::int64_t load = std::min(left, stock.InStock().Value());
            ASSERT_GT(load, 0);
            ASSERT_TRUE(stock.TrySpend(load));
            member.Invest(load);
        }
    }
    // Invests what the current expedition asks, sends it and waits until it is back.
    void RunExpedition() {
        auto& expedition = Island().Expeditions().Current();
        for (auto& member : expedition.InvestmentProducts()) Deliver(*member);
        ASSERT_TRUE(expedition.TrySpend());
        Play(expedition.Config()->Time + 1);
    }

    Boot boot;
};

TEST_F(CompressedGameTest, AWholeGameSavesAndReloadsAfterEveryStep) {
    // A new game: the first region open, its product researched, 30 gold.
    EXPECT_TRUE(Island().Regions().GetItem(1)->IsOpen());
    EXPECT_FALSE(Island().Regions().GetItem(2)->IsOpen());
    EXPECT_TRUE(Product(1).IsResearched());
    EXPECT_DOUBLE_EQ(Gold().Value(), 30);
    SaveAndReload("new game");

    // Buy: the first product opens and its factory starts.
    OpenProduct(1);
    EXPECT_EQ(Factory(1).Production().Level().Value(), 1);
    EXPECT_TRUE(Factory(1).Production().IsWorking());
    SaveAndReload("bought");

    // Produce.
    Play(2 * Product(1).Config().ProductionTime + 0.1);
    EXPECT_GT(Stock(1), 0);
    const auto progress = Island().Prestige().Progress().Current().Value();
    EXPECT_GT(progress, 0);
    SaveAndReload("produced");
    EXPECT_EQ(Island().Prestige().Progress().Current().Value(), progress);

    // Send an expedition: invest what it asks from the stock, send it, and its region opens.
    auto& expedition = Island().Expeditions().Current();
    ASSERT_EQ(expedition.Id(), 2);
    Play(80);
    for (auto& member : expedition.InvestmentProducts()) {
        const std::int64_t left = member->TargetInvested().Value() - member->Invested().Value();
        ASSERT_TRUE(Island().Warehouse().GetItem(1)->TrySpend(left));
        member->Invest(left);
    }
    ASSERT_TRUE(expedition.TrySpend());
    SaveAndReload("expedition sent");
    EXPECT_TRUE(Island().Expeditions().Current().ExecutionTimer().IsActive());
    EXPECT_FALSE(Island().Regions().GetItem(2)->IsOpen());
    Play(Island().Expeditions().Current().Config()->Time + 1);
    EXPECT_TRUE(Island().Regions().GetItem(2)->IsOpen());
    EXPECT_EQ(Island().Expeditions().Current().Id(), 3);
    SaveAndReload("region opened");
    EXPECT_TRUE(Island().Regions().GetItem(2)->IsOpen());

    // Sell through a merchant.
    Play(30);
    HireMerchant(1);
    const double before = Gold().Value();
    Play(60);
    EXPECT_GT(Gold().Value(), before);
    SaveAndReload("sold");
    EXPECT_TRUE(Factory(1).Merchants().ActiveMerchant().IsActive());

    // Research the next product and open it.
    ASSERT_FALSE(Product(2).IsResearched());
    Island().Research().ResearchQueue().AddProgress(1e6);
    EXPECT_TRUE(Product(2).IsResearched());
    SaveAndReload("researched");
    EXPECT_TRUE(Product(2).IsResearched());
    Gold().Add(Product(2).Config().UpgradePrice);
    OpenProduct(2);
    SaveAndReload("second product");
    EXPECT_TRUE(Product(2).IsOpen());

    // The first order factory opens with the fourth region: two more expeditions.
    auto& orderFactory = *Island().OrderFactories().begin();
    const int orderRegion = orderFactory.Config().UnlockRegionId;
    ASSERT_FALSE(orderFactory.IsOpen());
    while (Island().Expeditions().Current().Id() <= orderRegion) {
        const int id = Island().Expeditions().Current().Id();
        RunExpedition();
        ASSERT_TRUE(Island().Regions().GetItem(id)->IsOpen()) << id;
    }
    ASSERT_TRUE(orderFactory.IsOpen());
    SaveAndReload("order factory opened");
    ASSERT_TRUE(Island().OrderFactories().begin()->IsOpen());

    // Fill its order and hand it in through the scene's reward granter.
    {
        auto& production = Island().OrderFactories().begin()->ProductionOrder();
        ASSERT_NE(production.Order(), nullptr);
        const int level = production.Level();
        double gems = 0;
        for (const auto& reward : production.Order()->Rewards())
            if (reward.Type == Game::RewardType::Gems) gems += reward.Count;
        ASSERT_GT(gems, 0);
        const int gemsBefore = boot.gameInfo->Currency()->Gems().Value();
        const double goldBefore = Gold().Value();
        EXPECT_FALSE(production.TrySpend());  // nothing delivered yet
        for (auto& member : production.Order()->InvestmentProducts()) Deliver(*member);
        EXPECT_TRUE(production.IsCompleted());
        ASSERT_TRUE(production.TrySpend());
        EXPECT_EQ(production.Level(), level + 1);
        EXPECT_EQ(boot.gameInfo->Currency()->Gems().Value(), gemsBefore + static_cast<int>(gems));
        EXPECT_GE(Gold().Value(), goldBefore);
        // The next order is drawn at once and starts empty.
        ASSERT_NE(production.Order(), nullptr);
        EXPECT_FALSE(production.IsCompleted());
        SaveAndReload("order handed in");
        EXPECT_EQ(Island().OrderFactories().begin()->ProductionOrder().Level(), level + 1);
        EXPECT_EQ(boot.gameInfo->Currency()->Gems().Value(), gemsBefore + static_cast<int>(gems));
    }

    // The training missions done so far are collected before the reset.
    EXPECT_GT(CollectCompletedTrainingMissions(), 0);
    SaveAndReload("missions collected");

    // Prestige: a level earned, taken with the full reset.
    Island().Prestige().AddAccumulatedPrestige(1);
    boot.gameInfo->AccruePrestige(1);
    EXPECT_EQ(Island().Prestige().CurrentPrestige().Level().Value(), 2);
    EXPECT_DOUBLE_EQ(Gold().Value(), Game::GameCurrency::PrestigeGold);
    EXPECT_FALSE(Product(2).IsOpen());
    EXPECT_FALSE(Island().Regions().GetItem(2)->IsOpen());
    EXPECT_EQ(Island().Expeditions().Current().Id(), 2);
    EXPECT_EQ(Factory(1).Production().Level().Value(), 0);
    EXPECT_EQ(Stock(1), 0);
    SaveAndReload("prestige");
    EXPECT_EQ(Island().Prestige().GetData().Level, 2);
    EXPECT_TRUE(Island().Regions().GetItem(1)->IsOpen());
    EXPECT_TRUE(Product(1).IsResearched());
    // The merchant stays hired through the reset.
    EXPECT_TRUE(Factory(1).Merchants().begin()->IsPurchased());

    // The next round starts as the first did, with every price scaled by the prestige.
    OpenProduct(1);
    const double multiplier = 1 + Island().Prestige().Config().IncreaseMultiplier;
    EXPECT_DOUBLE_EQ(Island().Prestige().CurrentPrestige().Booster().Value(), multiplier);
    EXPECT_GE(Product(1).SellPrice().Value(), Product(1).Config().SellPrice * multiplier - 1e-9);
    Play(10);
    EXPECT_GT(Stock(1), 0);
    SaveAndReload("second round");
}


TEST_F(CompressedGameTest, RareOresAndArtifactsMineCraftWearRestoreAndOutliveAPrestige) {
    using namespace Game::Core::World;
    Engine::Random::InitState(2024);
    auto mining = [&]() -> RareOres::RareOreMiningState& { return Island().RareOreMining(); };
    auto ore = [&](int id) -> Pelm::Common::Storage::IntStorage& { return mining().RareOres().GetItem(id)->Storage(); };
    auto artifacts = [&]() -> Artifacts::ArtifactStateCollection& { return Island().Artifacts(); };
    auto weapons = [&]() -> Artifacts::ArtifactStateGroup& { return *artifacts().GetGroup(Artifacts::ArtifactType::Weapon); };
    auto mine = [&]() -> RareOres::RareMineState& { return *mining().RareMines().GetItem(1); };

    EXPECT_FALSE(mine().IsOpen());
    SaveAndReload("new game");

    // The expedition that opens mine 1's region.
    const int region = mine().Config().RegionIdToOpen;
    while (!Island().Regions().GetItem(region)->IsOpen()) RunExpedition();
    EXPECT_TRUE(mine().IsOpen());
    EXPECT_EQ(mine().Level().Value(), 1);
    SaveAndReload("mine open");
    ASSERT_TRUE(mine().ProductionTimer().IsActive());

    // Mine with the ad bonus and free speed-ups until every ore fills the craft and two restores.
    mining().RareOres().OnAdWatched();
    const int wanted = 5 + 2 * Artifacts::DurabilityRestoration::OrePerCycle;
    const int repairOre = artifacts().RareOreCraftingStateCollection()
                              .GetItem(Artifacts::Data::RareOreCraftingConfig::RepairabilityId)->Config().RareOreId;
    for (int cycle = 0; cycle < 3000; ++cycle) {
        if (ore(1).Value() >= wanted && ore(2).Value() >= wanted + 5 && ore(repairOre).Value() >= 20 + 10) break;
        for (int i = 0; i < 20; ++i) mine().SpeedUp();
    }
    ASSERT_GE(ore(repairOre).Value(), 30);
    Play(mine().Config().ProductionTime + 1);  // and a cycle played out
    SaveAndReload("mined");

    // Craft two weapons, the first surely repairable.
    auto& repair = *artifacts().RareOreCraftingStateCollection().GetItem(Artifacts::Data::RareOreCraftingConfig::RepairabilityId);
    repair.TargetVolume().SetValue(20);
    Artifacts::ArtifactState* crafted = artifacts().TryCraft(weapons());
    ASSERT_NE(crafted, nullptr);
    ASSERT_TRUE(crafted->IsRepairability());
    const int kept = crafted->Id();
    repair.TargetVolume().SetValue(0);
    crafted = artifacts().TryCraft(weapons());
    ASSERT_NE(crafted, nullptr);
    const int doomed = crafted->Id();
    SaveAndReload("crafted");
    ASSERT_NE(weapons().GetItem(kept), nullptr);
    ASSERT_NE(weapons().GetItem(doomed), nullptr);

    // Equip the repairable one: its bonuses count until it wears out.
    weapons().SetActiveArtifact(*weapons().GetItem(kept));
    SaveAndReload("equipped");
    ASSERT_EQ(weapons().ActiveArtifact().Value(), weapons().GetItem(kept));
    // Hours of wear would take far longer than a test may: the last minute of it is played.
    weapons().GetItem(kept)->Durability().SetValue(60);
    Play(30);
    EXPECT_NEAR(weapons().GetItem(kept)->Durability().Value(), 30, 0.2);
    EXPECT_FALSE(weapons().GetItem(kept)->IsBroken());
    Play(31);
    ASSERT_TRUE(weapons().GetItem(kept)->IsBroken());
    EXPECT_FALSE(weapons().GetItem(kept)->Bonuses().IsActive());
    SaveAndReload("broken");
    ASSERT_TRUE(weapons().GetItem(kept)->IsBroken());
    ASSERT_EQ(weapons().ActiveArtifact().Value(), weapons().GetItem(kept));

    // Restore one cycle from the ores.
    {
        Artifacts::DurabilityRestoration restoration(mining().RareOres());
        restoration.SetArtifact(weapons().GetItem(kept));
        ASSERT_EQ(restoration.Cycles(), 1);
        ASSERT_TRUE(restoration.Restore());
    }
    EXPECT_FALSE(weapons().GetItem(kept)->IsBroken());
    SaveAndReload("restored");
    EXPECT_DOUBLE_EQ(weapons().GetItem(kept)->Durability().Value(), Artifacts::DurabilityRestoration::DurabilityPerCycle);

    // Destroy the other one.
    weapons().GetItem(doomed)->Destroy();
    EXPECT_EQ(weapons().GetItem(doomed), nullptr);
    SaveAndReload("destroyed");
    EXPECT_EQ(weapons().GetItem(doomed), nullptr);

    // A prestige closes the mine; ores and artifacts stay.
    const auto ores = Engine::ToJsonText(mining().RareOres().GetStateData());
    const auto kept_ = Engine::ToJsonText(artifacts().GetStateData());
    Island().Prestige().AddAccumulatedPrestige(1);
    boot.gameInfo->AccruePrestige(1);
    EXPECT_FALSE(mine().IsOpen());
    EXPECT_EQ(mine().Level().Value(), 0);
    EXPECT_EQ(Engine::ToJsonText(mining().RareOres().GetStateData()), ores);
    EXPECT_EQ(Engine::ToJsonText(artifacts().GetStateData()), kept_);
    SaveAndReload("prestige");
    EXPECT_NE(weapons().GetItem(kept), nullptr);
    EXPECT_EQ(weapons().ActiveArtifact().Value(), weapons().GetItem(kept));

    // The store grants a set: one more artifact and place in every group, and a counted purchase.
    auto& sets = boot.gameInfo->Purchases()->ArtifactSets();
    const int purchases = boot.gameInfo->Purchases()->PurchaseCounter().Value();
    const std::size_t weaponsBefore = weapons().Count();
    ASSERT_TRUE(sets.Confirm(sets.begin()->Config().ProductId));
    EXPECT_EQ(boot.gameInfo->Purchases()->PurchaseCounter().Value(), purchases + 1);
    EXPECT_EQ(weapons().Count(), weaponsBefore + 1);
    for (const Artifacts::ArtifactStateGroup& group : artifacts())
        EXPECT_EQ(group.CapacityTracker().MaxValue(), group.Config().Capacity + 1) << group.Id();
    SaveAndReload("set bought");
    EXPECT_TRUE(boot.gameInfo->Purchases()->ArtifactSets().begin()->IsPurchased());
    EXPECT_EQ(weapons().Count(), weaponsBefore + 1);
}

TEST_F(CompressedGameTest, MissionsAchievementsTalentsAndTheCourtPlayOutAndSaveAfterEveryStep) {
    using Game::Core::World::Missions::DailyMission;
    // Each reload builds new currencies: reach them through the model every time.
    const auto gems = [this] { return boot.gameInfo->Currency()->Gems().Value(); };
    const auto influence = [this]() -> Game::ICurrency<double>& { return boot.gameInfo->Currency()->Influence(); };
    const auto daily = [this](int index) -> DailyMission& {
        return *Island().Missions().DailyMissions().GetItem(index);
    };

    // The first training mission (open the logs) is done within the first minute.
    ASSERT_EQ(Training().MissionState().Id(), 1);
    OpenProduct(1);
    EXPECT_TRUE(Training().MissionState().IsCompleted());
    const double goldBefore = Gold().Value();
    EXPECT_EQ(CollectCompletedTrainingMissions(), 1);
    EXPECT_DOUBLE_EQ(Gold().Value(), goldBefore + 20);
    SaveAndReload("first training mission");
    ASSERT_EQ(Training().MissionState().Id(), 2);  // factory level 5

    // Levels bought as the factory window buys them; then fifty logs made.
    Factory(1).Production().Upgrade(4);
    EXPECT_EQ(CollectCompletedTrainingMissions(), 1);
    ASSERT_EQ(Training().MissionState().Id(), 3);
    SaveAndReload("second training mission");
    for (int i = 0; i < 30 && !Training().MissionState().IsCompleted(); ++i) Play(5);
    EXPECT_EQ(CollectCompletedTrainingMissions(), 1);
    EXPECT_EQ(Training().LastCollectedMissionId(), 3);
    SaveAndReload("third training mission");

    // A daily profit mission: today's target from the economy at the start, counted from gold added.
    DailyMission& profit = daily(1);
    ASSERT_EQ(profit.Config().MissionType, Game::Core::World::Missions::Data::MissionType::Profit);
    Gold().Add(profit.TargetProgress());
    ASSERT_TRUE(profit.IsCompleted());
    const int gemsBefore = gems();
    profit.Collect();
    EXPECT_EQ(gems(), gemsBefore + profit.Config().RewardCount);
    SaveAndReload("daily mission collected");
    EXPECT_TRUE(daily(1).IsCollected());

    // The next day's first start makes a fresh set, which pays again.
    Engine::Clock::Advance(Engine::TimeSpan::FromDays(1));
    SaveAndReload("next day", false);
    EXPECT_EQ(Island().Missions().DailyMissions().LastUpdateDate(), Engine::Clock::Today());
    EXPECT_FALSE(daily(1).IsCollected());
    EXPECT_FALSE(daily(1).IsCompleted());
    Gold().Add(daily(1).TargetProgress());
    daily(1).Collect();
    EXPECT_TRUE(daily(1).IsCollected());
    SaveAndReload("daily mission of the next day");

    // An achievement: a thousand gold held, its reward received by hand.
    auto& achievements = *boot.gameInfo->Achievements();
    if (Gold().Value() < 1000) Gold().Add(1000 - Gold().Value());
    auto* thousand = achievements.TryGetAchievementById(20);
    ASSERT_NE(thousand, nullptr);
    EXPECT_TRUE(thousand->IsCompleted());
    EXPECT_EQ(achievements.LastOpenAchievement().Id(), 20);
    const int gemsBeforeAchievement = gems();
    thousand->GetReward();
    EXPECT_EQ(gems(), gemsBeforeAchievement + thousand->Config().RewardCount);
    SaveAndReload("achievement received");
    EXPECT_TRUE(boot.gameInfo->Achievements()->TryGetAchievementById(20)->IsRewardReceived());
    EXPECT_EQ(boot.gameInfo->Achievements()->LastOpenAchievement().Id(), 20);

    // Talents bought with influence raise their global groups.
    influence().Add(200);
    auto& trade = *Island().Talents().GetItem(1);
    const double goldBonus = Game::Core::GlobalBonuses::Get(Game::BonusType::Gold).Value();
    ASSERT_TRUE(trade.TryUpgrade(influence()));
    ASSERT_TRUE(trade.TryUpgrade(influence()));
    ASSERT_TRUE(Island().Talents().GetItem(2)->TryUpgrade(influence()));
    EXPECT_NEAR(Game::Core::GlobalBonuses::Get(Game::BonusType::Gold).Value(), goldBonus + trade.Bonus().Value(), 1e-12);
    EXPECT_FALSE(Island().Talents().GetItem(4)->TryUpgrade(influence()));  // closed: nothing spent
    SaveAndReload("talents bought");
    EXPECT_EQ(Island().Talents().GetItem(1)->Level().Value(), 2);
    EXPECT_NEAR(Game::Core::GlobalBonuses::Get(Game::BonusType::Gold).Value(), goldBonus + 0.1, 1e-12);

    // A court master hired for influence serves an hour of play, also across a restart.
    auto& scholar = *Island().RoyalCourt().GetItem(2);
    const double research = Game::Core::GlobalBonuses::Get(Game::BonusType::Research).Value();
    influence().Add(scholar.Config().HirePrice);
    ASSERT_TRUE(influence().TrySpend(scholar.Config().HirePrice));  // the hire button spends first
    scholar.HireOrdinaryMaster();
    EXPECT_NEAR(Game::Core::GlobalBonuses::Get(Game::BonusType::Research).Value(), research + 0.1, 1e-12);
    PlayCoarse(1800);
    SaveAndReload("master half-way");
    auto& again = *Island().RoyalCourt().GetItem(2);
    ASSERT_TRUE(again.IsMasterActive());
    EXPECT_NEAR(again.MasterState().Timer().LeftTime(), 1800, 11);
    PlayCoarse(1820);
    EXPECT_FALSE(again.IsMasterActive());
    EXPECT_NEAR(Game::Core::GlobalBonuses::Get(Game::BonusType::Research).Value(), research, 1e-12);
    SaveAndReload("master gone");
    EXPECT_FALSE(Island().RoyalCourt().GetItem(2)->IsMasterActive());
}

}  // namespace
