// The analytics trackers on the model of the shipped data set: each tracked
// action sends exactly its names, in order; the once-only memories (products,
// regions, prestige milestones) hold across a restart through the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/time/TimerTicker.h"
#include "game/analytics/GameAnalytics.h"
#include "game/analytics/OrderManagersAnalytics.h"
#include "game/analytics/TrainingMissionsAnalytics.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/orders/Order.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/GameCurrency.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/Purchases.h"

namespace {

using Game::Data::GameInfoStateData;
using Strings = std::vector<std::string>;

// Runs the model without its save driver and gathers the sent event names in `sent`. A test starts
// a game from a record, acts on it through the accessors, and can restart it from its own record;
// `sent` survives the restart, so what the new build sends can be checked too.
class TrackersTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The tick source lives across the model's rebuilds, as it lives across scene loads.
        auto* ticker = Engine::GameObject::Create("TimerTicker");
        // StartBoot adds a ticker of its own when it finds no instance, so creating one here first
        // lets the same ticker serve all the boots of a test.
        ticker->AddComponent<PelmLibrary::Tools::TimerTicker>();
        Engine::Object::DontDestroyOnLoad(ticker);
        // The scene's reward granter pays collected missions and handed-in orders.
        auto* rewards = Engine::GameObject::Create("Rewards");
        rewards->AddComponent<Game::Purchasing::RewardAccrual>();
        Engine::Object::DontDestroyOnLoad(rewards);
        // The observer captures the fixture and appends in the order of sending, which is what
        // lets the tests compare whole lists instead of searching for a name.
        Pelm::Analytics::AnalyticsService::SetObserverForTests([this](const std::string& name) { sent.push_back(name); });
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it has to go before the fixture does;
        // clearing it first also keeps the teardown itself from being recorded.
        Pelm::Analytics::AnalyticsService::SetObserverForTests({});
        ModelTest::TearDown();
    }

public:
    // Public: the table's cases act on the fixture.
    static GameInfoStateData NewGame() { return Game::Core::Saving::StartingSavedData().GetData(); }
    // InitData takes the record directly, with no file involved. The ASSERT leaves just this
    // function when it fails, so the calling test goes on.
    void Start(const GameInfoStateData& data) {
        boot = StartBoot(false);
        boot.gameInfo->InitData(data);
        ASSERT_TRUE(boot.gameInfo->IsLoaded());
    }
    GameInfoStateData Record() { return boot.gameInfo->GetStateData(); }
    // Closing the game and starting it again from its save.
    void Restart(GameInfoStateData data) {
        // The record goes through text and back, so only what the writer and the reader both
        // handle reaches the next game. A field left out of the serialization would show up as
        // lost state here.
        const std::string json = Engine::ToJsonText(data);
        Engine::Object::Destroy(boot.gameInfo->gameObject());
        Frames(1);
        // The slots are emptied after the old object is destroyed and before Start creates the new
        // components, so that the new boot does not meet the singletons of the old one.
        ResetAll();
        Start(Engine::FromJsonText<GameInfoStateData>(json));
    }
    // Record() is evaluated before the other overload runs, so the snapshot is complete by the
    // time the old game is destroyed.
    void Restart() { Restart(Record()); }
    // What the action sends.
    Strings Sent(const std::function<void()>& action) {
        // Clearing first limits the result to this action. The names also stay in `sent` after the
        // return, so a test can still look at sent.back() afterwards.
        sent.clear();
        action();
        return sent;
    }

    // These accessors go through `boot` on each call and therefore follow a restart. A reference
    // kept from before a restart still points into the old model and must be fetched again.
    Game::Island& Island() { return *boot.gameInfo->Island(); }
    Game::Analytics::GameAnalytics& Analytics() { return *boot.gameInfo->Analytics(); }
    Game::Product& Product(int id) { return *Island().Products().GetItem(id); }
    Game::IslandRegion& Region(int id) { return *Island().Regions().GetItem(id); }
    Game::OrderFactory& OrderFactory(int id) { return *Island().OrderFactories().GetItem(id); }
    Game::Level& Prestige() { return Island().Prestige().CurrentPrestige().Level(); }

    // Fills the factory's current order from the warehouse and hands it in.
    void HandIn(int factoryId) {
        // Works product by product: stock is added, taken out and invested until the target is
        // met. The order can be handed in once all its products are full, which the final TrySpend
        // checks.
        auto& production = OrderFactory(factoryId).ProductionOrder();
        for (auto& member : production.Order()->InvestmentProducts()) {
            auto& stock = member->WarehouseProduct();
            while (member->Invested().Value() < member->TargetInvested().Value()) {
                const std::int64_t left = member->TargetInvested().Value() - member->Invested().Value();
                stock.Add(left);
                // The stock may hold less than was asked for. With 100 left and 40 in stock, this
                // round loads 40 and the next one starts with 60 left.
                const std::int64_t load = std::min(left, stock.InStock().Value());
                // A load of zero would leave the invested amount unchanged and the loop would run
                // forever, so the helper gives up here instead.
                ASSERT_GT(load, 0);
                ASSERT_TRUE(stock.TrySpend(load));
                member->Invest(load);
            }
        }
        ASSERT_TRUE(production.TrySpend());
    }

    Boot boot;
    Strings sent;
    // Set by the craft case's action and read by its expectation, because the rarity is known only
    // once the craft has happened.
    Game::Core::World::Artifacts::ArtifactState* crafted = nullptr;
};

// The lower-case names of the rarities, as the events spell them.
std::string RarityName(Game::Core::World::Artifacts::RareType type) {
    // The name is picked by the enum's numeric value, so this order must follow RareType: value 3
    // gives "rare". A rarity added to the enum needs its entry here at the same position.
    static const char* names[] = {"null", "common", "uncommon", "rare", "epic", "legendary", "mythical"};
    return names[static_cast<int>(type)];
}

// The cases share one game and run in table order, each on the state the earlier ones left.
// Opening product 3 again sends nothing because the first case already reported it, so moving or
// removing a case can change what later ones expect.
TEST_F(TrackersTest, EachTrackedActionSendsExactlyItsNamesInOrder) {
    struct Case {
        const char* action;
        std::function<void(TrackersTest&)> act;
        // A function rather than a plain list, since it is called after the action and can use
        // what the action produced.
        std::function<Strings(TrackersTest&)> expected;
    };
    // Wraps a fixed list for the cases whose names are known beforehand.
    const auto names = [](Strings list) { return [list](TrackersTest&) { return list; }; };
    // The prestige cases form a chain: the new game has reported level 1, the jump to 11 sends 2
    // to 10, 14 passes no milestone, 15 is one, and setting 15 again sends nothing.
    const std::vector<Case> cases = {
        {"a product opens", [](TrackersTest& t) { t.Product(3).Open(); }, names({"product_first_open_3"})},
        {"it opens again", [](TrackersTest& t) { t.Product(3).Open(); }, names({})},
        {"a region opens", [](TrackersTest& t) { t.Region(2).Open(); }, names({"island_region_first_open_2"})},
        {"the prestige level jumps over milestones",
         [](TrackersTest& t) { t.Prestige().SetValue(11); },
         names({"prestige_level_2", "prestige_level_3", "prestige_level_4", "prestige_level_5", "prestige_level_6",
                "prestige_level_7", "prestige_level_8", "prestige_level_9", "prestige_level_10"})},
        {"a level between milestones", [](TrackersTest& t) { t.Prestige().SetValue(14); }, names({})},
        {"a level on a milestone", [](TrackersTest& t) { t.Prestige().SetValue(15); }, names({"prestige_level_15"})},
        {"a level set again", [](TrackersTest& t) { t.Prestige().SetValue(15); }, names({})},
        {"a talent upgrade",
         [](TrackersTest& t) {
             auto& influence = t.boot.gameInfo->Currency()->Influence();
             // The upgrade is paid from influence, so the balance is raised first; the assertion
             // then catches a price above what was added.
             influence.Add(1000);
             ASSERT_TRUE(t.Island().Talents().GetItem(1)->TryUpgrade(influence));
         },
         names({"talent_upgrade_total", "talent_upgrade_1"})},
        {"a refused talent upgrade (closed)",
         [](TrackersTest& t) {
             EXPECT_FALSE(t.Island().Talents().GetItem(4)->TryUpgrade(t.boot.gameInfo->Currency()->Influence()));
         },
         names({})},
        {"a craft",
         [](TrackersTest& t) {
             auto& ores = t.Island().RareOreMining().RareOres();
             // Filling all the ore storages to capacity gives the craft its material, whichever
             // ores it asks for.
             for (auto& ore : ores) ore.Storage().Add(ore.Storage().Capacity().Value(), false);
             auto* group = t.Island().Artifacts().GetGroup(Game::Core::World::Artifacts::ArtifactType::Weapon);
             t.crafted = t.Island().Artifacts().TryCraft(*group);
             ASSERT_NE(t.crafted, nullptr);
         },
         [](TrackersTest& t) {
             return Strings{"artifact_crafted_total", "artifact_crafted_" + RarityName(t.crafted->RareType())};
         }},
        {"a training mission collected",
         [](TrackersTest& t) {
             t.Product(1).Open();  // the first mission's goal
             // Opening the product sends its own first-open name. Dropping it leaves just what the
             // collection sends to be compared.
             t.sent.clear();
             auto& mission = t.Island().Missions().TrainingMissions().MissionState();
             ASSERT_TRUE(mission.IsCompleted());
             mission.Collect();
         },
         names({"training_mission_collected_1"})},
        {"an order manager bought",
         [](TrackersTest& t) { t.OrderFactory(2).Managers().GetItem(1)->Purchase(); },
         names({"purchase_order_manager_2_1", "purchase_total_order_manager_1"})},
        {"the same offer bought again",
         [](TrackersTest& t) { t.OrderFactory(2).Managers().GetItem(1)->Purchase(); }, names({})},
        {"another factory's copy of the offer",
         [](TrackersTest& t) { t.OrderFactory(1).Managers().GetItem(1)->Purchase(); },
         names({"purchase_order_manager_1_1", "purchase_total_order_manager_1"})},
        {"a hand-in reaching a level of the ladder", [](TrackersTest& t) { t.HandIn(1); },
         names({"production_order_1_2"})},
    };
    // The random state is fixed before the game is built, so draws from this generator repeat from
    // run to run.
    Engine::Random::InitState(7);
    Start(NewGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // For the first case this also drops what the build sent, such as the name of prestige
        // level 1.
        sent.clear();
        c.act(*this);
        EXPECT_EQ(sent, c.expected(*this));
    }
}

// The count a claim sends is the number of days received after it, and it wraps at the end. With a
// calendar of 7 days, a claim at 0 sends 1, at 5 sends 6, and at 6 sends 0.
TEST_F(TrackersTest, ACalendarClaimSendsItsDayCountWhichIsZeroAfterTheLastDay) {
    Start(NewGame());
    const int days = static_cast<int>(boot.gameInfo->Purchases()->FreeCalendar().size());
    // With more than two days the three starting counts below are distinct; with two, days - 2
    // would be 0 and repeat the first case.
    ASSERT_GT(days, 2);
    GameInfoStateData record = Record();
    // A claim is possible: the cooldown has run out.
    record.Purchases.FreeCalendar.Timer = {false, 1, 2};
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {days - 2, days - 1}, {days - 1, 0}}) {
        SCOPED_TRACE(before);
        record.Purchases.FreeCalendar.DaysReceived = before;
        // The same base record is used in each round and Restart works on a copy, so the cooldown
        // spent by one claim does not carry into the next round.
        Restart(record);
        auto& calendar = boot.gameInfo->Purchases()->FreeCalendar();
        ASSERT_TRUE(calendar.CanReceive());
        EXPECT_EQ(Sent([&] { ASSERT_TRUE(calendar.OnBonusRecived()); }),
                  (Strings{"free_calendar", "free_calendar_" + std::to_string(after)}));
        // The cooldown refuses a second claim, and nothing is sent for it.
        EXPECT_EQ(Sent([&] { EXPECT_FALSE(calendar.OnBonusRecived()); }), Strings{});
    }
}

// Each round puts the order one level below the wanted one and hands it in once. For level 10 the
// record holds 9 and the hand-in sends production_order_3_10; for 11 it sends nothing.
TEST_F(TrackersTest, HandInsAreReportedOnlyAtTheLevelsOfTheLadder) {
    // The level a hand-in reaches, and whether it is on the ladder.
    const std::vector<std::pair<int, bool>> reached = {{2, true},    {10, true},   {11, false}, {15, true},
                                                       {16, false},  {45, true},   {55, false}, {60, true},
                                                       {100, true},  {110, false}, {150, true}, {400, true},
                                                       {450, false}, {500, true},  {999, false}, {1000, true},
                                                       {1001, false}};
    Start(NewGame());
    GameInfoStateData record = Record();
    for (const auto& [level, reported] : reached) {
        SCOPED_TRACE(level);
        // The record is addressed by position and the model by id: entry 2 belongs to factory 3.
        // The level assertion after the restart fails if the two ever stop matching.
        record.Island.OrderFactories.Factories.at(2).Order.Level = level - 1;
        Restart(record);
        const int id = OrderFactory(3).Id();
        ASSERT_EQ(OrderFactory(3).ProductionOrder().Level(), level - 1);
        const Strings expected =
            reported ? Strings{"production_order_" + std::to_string(id) + "_" + std::to_string(level)} : Strings{};
        EXPECT_EQ(Sent([&] { HandIn(3); }), expected);
        // The next round builds on the record as this hand-in left it; only the order's level is
        // overwritten.
        record = Record();
    }
}

// Level 1 is itself a milestone, sent while the new game is built. The level is then kept in the
// analytics slice, and that is what silences the build after the restart.
TEST_F(TrackersTest, ANewGameReportsTheFirstPrestigeLevelOnceAndNotAfterItsSave) {
    Start(NewGame());
    EXPECT_EQ(sent, Strings{"prestige_level_1"});
    EXPECT_EQ(Record().Analytics.Prestige.Level, 1);
    EXPECT_EQ(Sent([&] { Restart(); }), Strings{});
}

// The slice says 12 was the last level reported while the island stands at 31, so the build owes
// the milestones above 12 and up to 31: 15, 20, 25 and 30.
TEST_F(TrackersTest, TheMilestonesPassedWhileAwayAreSentSmallestFirstAtTheBuild) {
    GameInfoStateData record = NewGame();
    record.Analytics.Prestige.Level = 12;
    record.Island.Prestige.Level = 31;
    record.Island.Prestige.AccumulatedLevel = 31;
    Start(record);
    EXPECT_EQ(sent, (Strings{"prestige_level_15", "prestige_level_20", "prestige_level_25", "prestige_level_30"}));
    // The slice stores the level reached, 31, and not the last milestone sent, 30.
    EXPECT_EQ(Record().Analytics.Prestige.Level, 31);
    // Every milestone is sent once: the ones past 31 come as the level reaches them.
    EXPECT_EQ(Sent([&] { Prestige().SetValue(40); }), (Strings{"prestige_level_35", "prestige_level_40"}));
    EXPECT_EQ(Sent([&] { Restart(); }), Strings{});
    EXPECT_EQ(Sent([&] { Prestige().SetValue(2500); }).size(), 27u);  // 45 to 2500
    EXPECT_EQ(sent.back(), "prestige_level_2500");
    // 2500 is the last milestone, so even a large jump past it sends nothing.
    EXPECT_EQ(Sent([&] { Prestige().SetValue(100000); }), Strings{});
}

// What was reported is remembered apart from what is open: a restart keeps the lists, and a
// prestige closes regions and products without clearing them.
TEST_F(TrackersTest, AReportedRegionOrProductSendsNothingAfterARestartOrAPrestige) {
    Start(NewGame());
    Region(2).Open();
    Product(1).Open();
    Product(2).Open();
    EXPECT_EQ(Analytics().OpenedRegions(), std::vector<int>{2});
    EXPECT_EQ(Analytics().OpenedProducts(), (std::vector<int>{1, 2}));
    Restart();
    EXPECT_EQ(Record().Analytics.Products.Items.Values, (std::vector<int>{1, 2}));
    EXPECT_EQ(Record().Analytics.Island.Items.Values, std::vector<int>{2});

    // The reset closes them, the first region opens again at once.
    Island().Prestige().AddAccumulatedPrestige(1);
    // The new prestige level is reported before the region that reopens, and the comparison below
    // holds both to that order.
    const Strings atPrestige = Sent([&] { boot.gameInfo->AccruePrestige(1); });
    // Region 1 was open before the trackers were first built, so its first opening is this one.
    EXPECT_EQ(atPrestige, (Strings{"prestige_level_2", "island_region_first_open_1"}));
    EXPECT_EQ(Sent([&] {
                  Region(2).Open();
                  Product(1).Open();
                  Product(2).Open();
              }),
              Strings{});
    // The list keeps the order of reporting, so region 1 comes after region 2.
    EXPECT_EQ(Analytics().OpenedRegions(), (std::vector<int>{2, 1}));
}

TEST_F(TrackersTest, AnOpenProductNotYetListedIsReportedAtItsNextOpening) {
    // A save from before the trackers listened: the product is open, the list empty.
    Start(NewGame());
    Product(1).Open();
    GameInfoStateData record = Record();
    record.Analytics = {};
    // The level is put back after the slice is emptied; otherwise the build would send
    // prestige_level_1 and hide whether the open product is reported there.
    record.Analytics.Prestige.Level = 1;
    EXPECT_EQ(Sent([&] { Restart(record); }), Strings{}) << "nothing at the build";
    ASSERT_TRUE(Product(1).IsOpen());
    // Opening an already open product still reaches the tracker, which decides by its own list and
    // not by whether the product was open.
    EXPECT_EQ(Sent([&] { Product(1).Open(); }), Strings{"product_first_open_1"});
}

TEST_F(TrackersTest, AnOrderManagerOfferIsReportedOnceEvenAcrossARestart) {
    Start(NewGame());
    auto& offers = Analytics().OrderManagers()->Items();
    // Counts the offers of all factories that are not bought yet, as the tracker is expected to
    // watch exactly these.
    std::size_t unbought = 0;
    for (auto& factory : Island().OrderFactories())
        for (auto& offer : factory.Managers()) unbought += offer.IsPurchased() ? 0 : 1;
    EXPECT_EQ(offers.size(), unbought);

    // The two names are the one for this factory's offer and the total for the offer across
    // factories.
    EXPECT_EQ(Sent([&] { OrderFactory(1).Managers().GetItem(2)->Purchase(); }).size(), 2u);
    Restart();
    EXPECT_EQ(Analytics().OrderManagers()->Items().size(), unbought - 1) << "a bought offer is not watched";
    EXPECT_EQ(Sent([&] { OrderFactory(1).Managers().GetItem(2)->Purchase(); }), Strings{});
}

TEST_F(TrackersTest, ATrainingChainRunOutAtTheBuildIsNotWatched) {
    Start(NewGame());
    EXPECT_TRUE(Analytics().TrainingMissions()->IsWatching());
    const auto& chain = Island().Missions().TrainingMissions().Config();
    // Mission ids are taken to run from 1 without a gap; the walk ends at the first id not found,
    // leaving the last one in `last`.
    int last = 0;
    while (chain.TryGetMissionById(last + 1) != nullptr) ++last;
    ASSERT_GT(last, 1);

    GameInfoStateData record = Record();
    // Marking the mission before the last as collected leaves one to watch. Marking the last one
    // below ends the chain, and the tracker is built without a watch.
    record.Island.Missions.TrainingMissions.LastCollectedMissionId = last - 1;
    Restart(record);
    EXPECT_TRUE(Analytics().TrainingMissions()->IsWatching()) << "one mission is left";
    record.Island.Missions.TrainingMissions.LastCollectedMissionId = last;
    Restart(record);
    EXPECT_TRUE(Island().Missions().TrainingMissions().IsCompleted());
    EXPECT_FALSE(Analytics().TrainingMissions()->IsWatching());
}

TEST_F(TrackersTest, TheSliceComesBackThroughTheSaveAndOldSavesLoad) {
    Start(NewGame());
    Product(2).Open();
    Product(1).Open();
    Region(3).Open();
    Prestige().SetValue(7);
    // Taken before the restart, as it serves both as the state to compare with and as the text the
    // old save is made from.
    const GameInfoStateData before = Record();
    Restart();
    EXPECT_EQ(Engine::ToJsonText(Record().Analytics), Engine::ToJsonText(before.Analytics));
    // The exact text pins the key names, their order and the opening order [2,1]; a change to any
    // of them alters the save format.
    EXPECT_EQ(Engine::ToJsonText(before.Analytics),
              R"({"Products":{"Items":{"Values":[2,1]}},"Island":{"Items":{"Values":[3]}},"Prestige":{"Level":7}})");

    // A save written before the slice existed starts from nothing reported.
    std::string json = Engine::ToJsonText(before);
    // The leading comma is cut along with the slice so that the remaining JSON stays valid. This
    // relies on Analytics not being the first key, which the find below confirms.
    const std::string slice = R"(,"Analytics":)" + Engine::ToJsonText(before.Analytics);
    ASSERT_NE(json.find(slice), std::string::npos);
    json.erase(json.find(slice), slice.size());
    // The level is still 7 but nothing counts as reported, so the build sends 1 to 7 again. The
    // open products are not sent at the build, and their list stays empty.
    EXPECT_EQ(Sent([&] { Restart(Engine::FromJsonText<GameInfoStateData>(json)); }), (Strings{"prestige_level_1", "prestige_level_2", "prestige_level_3", "prestige_level_4",
                             "prestige_level_5", "prestige_level_6", "prestige_level_7"}));
    EXPECT_EQ(Record().Analytics.Products.Items.Values, std::vector<int>{});
}

}  // namespace
