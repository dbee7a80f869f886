// Reward granting by kind, through both paths, into small stand-ins for the
// model's parts.
#include "game/model/economy/rewards/RewardAccrual.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Singleton.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/values/currencies/IntCurrency.h"
#include "framework/values/library/DoubleValue.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "support/EngineFixture.h"

namespace {

using Game::RewardType;
using Game::Purchasing::RewardAccrual;
using Game::Purchasing::RewardTargets;
using Game::Purchasing::Data::RareOreSetConfig;
using Game::Purchasing::Data::SingleOfferData;
using DisabledAdsSlot = Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>;

// What a grant changed, as one comparable record.
struct Granted {
    double gold = 0;
    int gems = 0;
    int masters = 0;
    std::map<int, int> stock;  // inspiration Id -> stock
    double research = 0;
    int prestige = 0;
    bool adsPurchased = false;
    int premiumPosition = 0;  // the court position whose premium master is hired
    // Compares every field, so a case also fails when a grant changes a part it should have left
    // alone. The doubles are compared exactly, which the chosen amounts allow.
    bool operator==(const Granted&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It finds it by argument-dependent
// lookup, so it has to stay in the same namespace as Granted.
std::ostream& operator<<(std::ostream& os, const Granted& g) {
    os << "{gold " << g.gold << ", gems " << g.gems << ", masters " << g.masters << ", research "
       << g.research << ", prestige " << g.prestige << ", ads " << g.adsPurchased << ", premium "
       << g.premiumPosition << ", stock";
    for (const auto& [id, count] : g.stock) os << " " << id << ":" << count;
    return os << "}";
}

// The parts a grant can reach, built afresh for every case.
struct Model {
    Model() {
        // Only inspirations 1 and 2 exist, so any other Id, such as 9, stands for one the model
        // does not know.
        stock[1] = std::make_unique<Game::IntCurrency>(0);
        stock[2] = std::make_unique<Game::IntCurrency>(0);
        // Ad removal is not among the targets handed out below; the granter reaches it through the
        // singleton slot that the destructor resets.
        disabledAds =
            std::make_unique<Pelm::Ads::Disabling::DisabledAds>(Pelm::Ads::Disabling::DisabledAdsStateData{});
        // No saved positions are passed in, yet the court still offers positions 1 and 2, which
        // the cases below hire for.
        royalCourt = std::make_unique<Game::Core::World::RoyalCourt::RoyalCourtState>(
            std::vector<Game::Data::RoyalCourtPositionStateData>{});
        Game::Data::RareOreStateCollectionData ores;
        // Ore 1 starts with 5 in storage and ore 2 with none; the rare ore test counts on from
        // these amounts.
        ores.Content = {{1, 5}, {2, 0}};
        rareOres = std::make_unique<Game::Core::World::RareOres::RareOreStateCollection>(ores);
    }
    // A destructor body runs before the members are destroyed, so the slot is reset while
    // disabledAds still exists.
    ~Model() { DisabledAdsSlot::ResetForTests(); }

    // Hands out raw pointers and callbacks that capture this, so the model must stay at the same
    // address for as long as a granter may use them. Holding it in a unique_ptr keeps the address
    // fixed.
    RewardTargets Targets() {
        RewardTargets targets;
        targets.Gold = &gold;
        targets.Gems = &gems;
        targets.Masters = &masters;
        targets.AddResearchProgress = [this](double points) { research += points; };
        targets.AddAccumulatedPrestige = [this](int count) { prestige += count; };
        // Uses find rather than the index operator, so asking for an unknown Id returns null and
        // does not add an empty entry that Now() would then dereference.
        targets.InspirationStock = [this](int id) -> Game::ICurrency<int>* {
            const auto it = stock.find(id);
            return it == stock.end() ? nullptr : it->second.get();
        };
        targets.RoyalCourt = royalCourt.get();
        targets.RareOres = rareOres.get();
        targets.ResearchSpeed = &researchSpeed;
        return targets;
    }

    // Reads the current values into a plain record, so a result taken earlier does not change with
    // later grants.
    Granted Now() const {
        Granted g;
        g.gold = gold.Value();
        g.gems = gems.Value();
        g.masters = masters.Value();
        for (const auto& [id, currency] : stock) g.stock[id] = currency->Value();
        g.research = research;
        g.prestige = prestige;
        g.adsPurchased = disabledAds->IsPurchased();
        // A premium master counts as hired when the position's master is the very object in its
        // configuration, compared by address. With nobody hired the field stays 0; with several,
        // the last position wins.
        for (const auto& position : *royalCourt)
            if (position.Master() == &position.Config().PremiumMaster) g.premiumPosition = position.Id();
        return g;
    }

    Game::DoubleCurrency gold{0};
    Game::IntCurrency gems{0};
    Game::IntCurrency masters{0};
    std::map<int, std::unique_ptr<Game::IntCurrency>> stock;
    double research = 0;
    int prestige = 0;
    PelmLibrary::DoubleValue researchSpeed{2};  // points per second
    std::unique_ptr<Pelm::Ads::Disabling::DisabledAds> disabledAds;
    std::unique_ptr<Game::Core::World::RoyalCourt::RoyalCourtState> royalCourt;
    std::unique_ptr<Game::Core::World::RareOres::RareOreStateCollection> rareOres;
};

class RewardAccrualTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        // The model goes before the engine fixture is torn down, so its parts are never destroyed
        // after the engine they were built under.
        model.reset();
        EngineTest::TearDown();
    }

    // A new model and granter; the global groups start empty again.
    void Fresh() {
        // The old model must be gone first. Assigning the new one directly would construct it
        // before the old destructor ran, and that destructor would then reset the ads slot under
        // the new model.
        model.reset();
        RewardAccrual::ResetForTests();
        Game::Core::BonusContext::DropStandalone();
        model = std::make_unique<Model>();
        accrual = Engine::GameObject::Create("Rewards")->AddComponent<RewardAccrual>();
        accrual->SetTargetsForTests(model->Targets());
    }

    Granted Now() const { return model->Now(); }
    // Both inspirations are listed with 0 because map equality compares keys as well; an empty map
    // would not match an untouched model.
    static Granted Zero() {
        Granted g;
        g.stock = {{1, 0}, {2, 0}};
        return g;
    }

    static SingleOfferData Line(RewardType type, double count, int param = 0) {
        SingleOfferData line;
        line.Type = type;
        line.Count = count;
        line.ParamValue = param;
        return line;
    }

    std::unique_ptr<Model> model;
    // A plain pointer to a component owned by its game object; each call of Fresh() points it at a
    // new one.
    RewardAccrual* accrual = nullptr;
};

// One row of a grant table, used for both paths. The expected result is a plain function pointer,
// so a row can give Zero itself or a lambda without captures.
struct Case {
    const char* name;
    RewardType type;
    double count;
    int param;
    Granted (*expected)();
};

TEST_F(RewardAccrualTest, ARewardLineGrantsEveryKindItShows) {
    const Case cases[] = {
        // Gold is minutes of net sales: with nothing open, the minimum of 500.
        {"gold", RewardType::Gold, 10, 0,
         [] {
             Granted g = Zero();
             g.gold = 500;
             return g;
         }},
        // Research points are minutes at the current speed: 10 x 60 x 2.
        {"research points", RewardType::ResearchPoints, 10, 0,
         [] {
             Granted g = Zero();
             g.research = 1200;
             return g;
         }},
        {"gems", RewardType::Gems, 2.9, 0,
         [] {
             Granted g = Zero();
             // Fractions are cut off, not rounded: 2.9 gives 2 gems.
             g.gems = 2;
             return g;
         }},
        {"prestige", RewardType::Prestige, 3.7, 0,
         [] {
             Granted g = Zero();
             // 3.7 gives 3 here, where rounding would have given 4.
             g.prestige = 3;
             return g;
         }},
        {"gold inspiration", RewardType::GoldInspiration, 2, 1,
         [] {
             Granted g = Zero();
             g.stock[1] = 2;
             return g;
         }},
        {"research inspiration", RewardType::ResearchInspiration, 1, 2,
         [] {
             Granted g = Zero();
             g.stock[2] = 1;
             return g;
         }},
        {"master profit inspiration", RewardType::MasterProfitInspiration, 3.5, 2,
         [] {
             Granted g = Zero();
             g.stock[2] = 3;
             return g;
         }},
        {"ad removal", RewardType::DisabledAds, 0, 0,
         [] {
             Granted g = Zero();
             // The count is 0 and the removal is still granted, so for this kind the line's
             // presence is enough.
             g.adsPurchased = true;
             return g;
         }},
        {"masters", RewardType::Managers, 4, 0,
         [] {
             Granted g = Zero();
             g.masters = 4;
             return g;
         }},
        {"royal-court master", RewardType::RoyalCourtManagers, 2, 0,
         [] {
             Granted g = Zero();
             // The count is read as a court position, not an amount: 2 hires the premium master of
             // position 2, not two masters.
             g.premiumPosition = 2;
             return g;
         }},
        {"base-price multiplier", RewardType::BasePriceMultiplier, 2, 0, Zero},
        {"research multiplier", RewardType::ResearchMultiplier, 2, 0, Zero},
        {"nothing", RewardType::Null, 5, 0, Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Grants add up, so each row needs a new model to be compared with its own full record.
        Fresh();
        accrual->Accrue(Line(c.type, c.count, c.param));
        EXPECT_EQ(Now(), c.expected());
    }
}

TEST_F(RewardAccrualTest, ThePlainAmountPathKnowsGoldResearchGemsAndCourtPositions) {
    const Case cases[] = {
        {"gold", RewardType::Gold, 123.5, 0,
         [] {
             Granted g = Zero();
             // Paid exactly as given: neither the conversion from minutes nor the minimum of 500
             // applies on this path.
             g.gold = 123.5;
             return g;
         }},
        {"research points", RewardType::ResearchPoints, 40, 0,
         [] {
             Granted g = Zero();
             // Also taken as it stands; as a reward line, 40 would mean minutes and pay 40 x 60 x
             // 2 = 4800.
             g.research = 40;
             return g;
         }},
        {"gems", RewardType::Gems, 2.9, 0,
         [] {
             Granted g = Zero();
             g.gems = 2;
             return g;
         }},
        {"royal-court master", RewardType::RoyalCourtManagers, 1, 0,
         [] {
             Granted g = Zero();
             g.premiumPosition = 1;
             return g;
         }},
        {"prestige", RewardType::Prestige, 3, 0, Zero},
        {"masters", RewardType::Managers, 3, 0, Zero},
        {"inspiration", RewardType::GoldInspiration, 3, 0, Zero},
        {"ad removal", RewardType::DisabledAds, 1, 0, Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // This overload takes only a kind and an amount, so param goes unused. Kinds that the path
        // does not handle must leave the model at Zero.
        accrual->Accrue(c.type, c.count);
        EXPECT_EQ(Now(), c.expected());
    }
}

TEST_F(RewardAccrualTest, GoldFromThePlainPathRaisesValueChangedThenAdded) {
    std::vector<std::string> events;
    Pelm::ScopedConnection changed =
        model->gold.ValueChanged().Subscribe([&](double) { events.push_back("ValueChanged"); });
    Pelm::ScopedConnection added = model->gold.Added().Subscribe([&](double) { events.push_back("Added"); });
    accrual->Accrue(RewardType::Gold, 10);
    // The whole list is compared, so an event raised twice fails as surely as a swapped order.
    EXPECT_EQ(events, (std::vector<std::string>{"ValueChanged", "Added"}));
}

TEST_F(RewardAccrualTest, AHiredPremiumMasterJoinsTheGlobalGroupsOnce) {
    accrual->Accrue(RewardType::RoyalCourtManagers, 1);
    // Fresh() emptied the groups, so 1.25 is the base of 1 raised by this one master. If the
    // second grant joined again, the value would move.
    EXPECT_DOUBLE_EQ(Game::Core::GlobalBonuses::Get(Game::BonusType::Gold).Value(), 1.25);
    accrual->Accrue(Line(RewardType::RoyalCourtManagers, 1));  // hired already: nothing more
    EXPECT_DOUBLE_EQ(Game::Core::GlobalBonuses::Get(Game::BonusType::Gold).Value(), 1.25);
}

TEST_F(RewardAccrualTest, WholeCountsSaturateInsteadOfWrapping) {
    // Starting above zero tests two limits at once: 3e9 does not fit an int, and even INT_MAX + 10
    // would overflow in the addition.
    model->gems.Set(10);
    accrual->Accrue(Line(RewardType::Gems, 3e9));
    EXPECT_EQ(model->gems.Value(), INT_MAX);
    // 1e300 is beyond every integer type, and casting such a double directly is undefined
    // behaviour, so the limit has to be applied before the conversion.
    accrual->Accrue(RewardType::Gems, 1e300);
    EXPECT_EQ(model->gems.Value(), INT_MAX);

    accrual->Accrue(Line(RewardType::Managers, 1e12));
    EXPECT_EQ(model->masters.Value(), INT_MAX);
    accrual->Accrue(Line(RewardType::GoldInspiration, 5e9, 1));
    EXPECT_EQ(model->stock[1]->Value(), INT_MAX);
    accrual->Accrue(Line(RewardType::Prestige, 1e10));
    // The model's callback is a bare += on an int with no limit of its own. The total was 0, so
    // INT_MAX shows that the count was already limited when it was passed in.
    EXPECT_EQ(model->prestige, INT_MAX);
}

TEST_F(RewardAccrualTest, LinesOfACollectionAreGrantedInOrder) {
    std::vector<std::string> order;
    Pelm::ScopedConnection g = model->gems.ValueChanged().Subscribe([&](int) { order.push_back("gems"); });
    Pelm::ScopedConnection m =
        model->masters.ValueChanged().Subscribe([&](int) { order.push_back("masters"); });
    accrual->Accrue(
        std::vector{Line(RewardType::Managers, 1), Line(RewardType::Gems, 1), Line(RewardType::Managers, 2)});
    // The two manager lines stay separate, with the gems between them. Merging lines of one kind
    // would give the same total of 3 but a different order.
    EXPECT_EQ(order, (std::vector<std::string>{"masters", "gems", "masters"}));
    EXPECT_EQ(model->masters.Value(), 3);
}

TEST_F(RewardAccrualTest, ALineNamingNothingIsSkippedWithAWarning) {
    Engine::LogCapture log;
    // Inspiration 9 and court position 7 do not exist, while the gems line is valid and comes last
    // to show that the collection is processed to its end.
    accrual->Accrue(std::vector{Line(RewardType::GoldInspiration, 2, 9),
                                Line(RewardType::RoyalCourtManagers, 7), Line(RewardType::Gems, 1)});
    accrual->AccrueRareOre(9, 3);
    Granted expected = Zero();
    expected.gems = 1;  // the lines after a skipped one still count
    EXPECT_EQ(Now(), expected);
    // One warning for each unknown name: the inspiration, the court position and rare ore 9.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 3);
}

TEST_F(RewardAccrualTest, RareOresMayExceedTheirStorage) {
    auto& ore = *model->rareOres->GetItem(1);
    // A precondition: if the capacity were 10 or more, reaching 10 would not show that the limit
    // can be passed.
    ASSERT_LT(ore.Storage().Capacity().Value(), 10);
    // Ore 1 appears twice and both entries count: 5 + 4 + 1 = 10.
    accrual->Accrue(std::vector<RareOreSetConfig::RareOreRewardData>{{1, "", 4}, {2, "", 2}, {1, "", 1}});
    EXPECT_EQ(ore.Storage().Value(), 10);
    EXPECT_EQ(model->rareOres->GetItem(2)->Storage().Value(), 2);
}

TEST_F(RewardAccrualTest, WithoutTheModelsPartsNothingIsGrantedAndNothingBreaks) {
    // Replaces the targets with a set where nothing is assigned, so the granter has to check each
    // part before using it.
    accrual->SetTargetsForTests(RewardTargets{});
    Engine::LogCapture log;
    // Kinds are walked by number and sent through both overloads, since each path chooses its
    // targets separately.
    for (int type = 0; type <= 18; ++type) {
        accrual->Accrue(Line(static_cast<RewardType>(type), 5, 1));
        accrual->Accrue(static_cast<RewardType>(type), 5);
    }
    accrual->AccrueRareOre(1, 1);
    Granted expected = Zero();
    expected.adsPurchased = true;  // the ad removal is a singleton of its own
    // Now() still reads the model from Fresh(), to which the granter no longer has targets, so a
    // link left over from before would show up here.
    EXPECT_EQ(Now(), expected);
}

TEST_F(RewardAccrualTest, TheCalculatorsExistFromAwake) {
    ASSERT_NE(accrual->GoldProfitCalculator(), nullptr);
    ASSERT_NE(accrual->ResearchProfitCalculator(), nullptr);
    // No warehouse was supplied, so one minute of gold comes to the minimum of 500.
    EXPECT_DOUBLE_EQ(accrual->GoldProfitCalculator()->Calculate(1), 500);
    // 1.5 minutes are 90 seconds, at 2 points per second.
    EXPECT_DOUBLE_EQ(accrual->ResearchProfitCalculator()->Calculate(1.5), 180);
}

}  // namespace
