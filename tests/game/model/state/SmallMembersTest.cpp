// The root's small members: tutorial flag, currencies, offline-earnings rules
// and the remembered quantity steps.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/boosters/Booster.h"
#include "framework/common/Singleton.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GoldCurrency.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/StateTutorial.h"
#include "game/model/state/UISettings.h"

namespace {

// Both objects share one counter: the first raises it to 1 on its first SetComplete only, and the
// one that starts completed must leave it there.
TEST(StateTutorial, CompletedIsRaisedOnceAndNeverForACompletedStart) {
    int raised = 0;
    Game::StateTutorial fresh(Game::StateTutorialData{false});
    Pelm::ScopedConnection c1 = fresh.Completed().Subscribe([&] { ++raised; });
    fresh.SetComplete();
    fresh.SetComplete();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(fresh.GetData().IsTutorialCompleted);

    Game::StateTutorial done(Game::StateTutorialData{true});
    Pelm::ScopedConnection c2 = done.Completed().Subscribe([&] { ++raised; });
    done.SetComplete();
    EXPECT_EQ(raised, 1);
}

// A silent add still tells listeners of the value, so displays can follow it, but skips the Added
// event.
TEST(GoldCurrency, AddSilentRaisesValueChangedButNotAdded) {
    Game::Core::Currency::GoldCurrency gold(10);
    int added = 0;
    // Starts at a value the gold never takes here, so 15.5 can only come from the event.
    double changed = -1;
    Pelm::ScopedConnection a = gold.Added().Subscribe([&](double) { ++added; });
    Pelm::ScopedConnection v = gold.ValueChanged().Subscribe([&](double x) { changed = x; });
    gold.AddSilent(5.5);
    EXPECT_EQ(gold.Value(), 15.5);
    EXPECT_EQ(changed, 15.5);
    EXPECT_EQ(added, 0);
    // The try block is used instead of EXPECT_THROW because the message is checked too;
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        gold.AddSilent(-1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value cannot be less than zero");
    }
    // The check comes before the change, so a refused amount leaves the gold as it was.
    EXPECT_EQ(gold.Value(), 15.5);
}

// Groups the GameCurrency tests under one name and adds no set-up. Each test must let its
// currencies go out of scope, since a living one would hold the instance slot.
class Currencies : public ::testing::Test {};

// The record's Managers count is what the model calls Masters.
TEST_F(Currencies, BuiltFromTheRecordAndGivenBack) {
    Game::Data::GameCurrencyData data;
    data.Gems = 4;
    data.Managers = 2;
    data.Gold = Game::Data::ScientificNotationData(1e15);
    data.Influence = Game::Data::ScientificNotationData(3.5);
    Game::GameCurrency currency(data);
    EXPECT_EQ(Game::GameCurrency::Instance(), &currency);
    EXPECT_EQ(currency.Masters().Value(), 2);
    EXPECT_EQ(currency.Gold().Value(), 1e15);
    const auto back = currency.GetData();
    EXPECT_EQ(back.Gems, 4);
    EXPECT_EQ(back.Managers, 2);
    // Large amounts are split into a mantissa and a power of ten: 1e15 comes back as 1e14 with
    // order 1, which is 1e14 * 10. Small ones such as 3.5 stay whole in the mantissa.
    EXPECT_EQ(back.Gold.Mantissa, 1e14);
    EXPECT_EQ(back.Gold.Order, 1);
    EXPECT_EQ(back.Influence.Mantissa, 3.5);
}

// A second currency neither replaces the registered one nor moves up when that one is destroyed:
// the slot reads null although the second is still alive.
TEST_F(Currencies, FirstRegisteredStaysAndADestroyedOneLeavesTheSlot) {
    auto first = std::make_unique<Game::GameCurrency>(Game::Data::GameCurrencyData{});
    Game::GameCurrency second(Game::Data::GameCurrencyData{});
    EXPECT_EQ(Game::GameCurrency::Instance(), first.get());
    first.reset();
    EXPECT_EQ(Game::GameCurrency::Instance(), nullptr);
}

// The gold goes from 500 to 15. Going through the setter raises ValueChanged but not Added, so the
// reset is not counted as income, and the gems are untouched.
TEST_F(Currencies, PrestigeSetsGoldToFifteenThroughTheSetter) {
    Game::Data::GameCurrencyData data;
    data.Gems = 8;
    data.Gold = Game::Data::ScientificNotationData(500);
    Game::GameCurrency currency(data);
    int added = 0;
    double changed = 0;
    Pelm::ScopedConnection a = currency.Gold().Added().Subscribe([&](double) { ++added; });
    Pelm::ScopedConnection v = currency.Gold().ValueChanged().Subscribe([&](double x) { changed = x; });
    currency.SetPrestigeValue();
    EXPECT_EQ(currency.Gold().Value(), 15);
    EXPECT_EQ(changed, 15);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(currency.Gems().Value(), 8);
}

TEST(OfflineEarnings, BaseRulesPlusSavedAndTemporaryBonuses) {
    Game::OfflineEarnings zero(Game::Data::OfflineEarningsData{});
    // With an empty record only the base rules are left: half the earnings, for at most 14400
    // seconds, which is four hours.
    EXPECT_EQ(zero.Multiplier(), 0.5);
    EXPECT_EQ(zero.Time(), 14400);
    EXPECT_FALSE(zero.IsReceived());
    zero.Receive();
    EXPECT_TRUE(zero.IsReceived());

    Game::OfflineEarnings bonus(Game::Data::OfflineEarningsData{0.25, 600});
    Game::Booster extraTime(3600, true);
    Game::Booster inactive(99, false);
    bonus.TempBonusTime().Add(extraTime);
    bonus.TempBonusTime().Add(inactive);
    EXPECT_EQ(bonus.Multiplier(), 0.75);
    // 3600 temporary, 600 saved and 14400 base make 18600 seconds. The inactive booster's 99 is
    // left out.
    EXPECT_EQ(bonus.Time(), 3600 + 600 + 14400);
    const auto back = bonus.GetData();
    EXPECT_EQ(back.Multiplier, 0.25);
    // The temporary 3600 stays out of the record; saving it would make it permanent.
    EXPECT_EQ(back.Time, 600);
}

// Each field gets its own number from 1 to 13, so two fields swapped between record and model
// cannot go unnoticed.
TEST(UISettings, ThirteenStepsRoundTripInOrder) {
    Game::Data::UISettingsData data;
    int* fields[] = {&data.Multipliers.Improvements,         &data.Multipliers.WarehouseProducts,
                     &data.Multipliers.ResearchProducts,     &data.Multipliers.Expeditions,
                     &data.Multipliers.ExpeditionManager,    &data.Multipliers.RushProductionOrder,
                     &data.Multipliers.ProductionOrder,      &data.Multipliers.UpgradeProduction,
                     &data.Multipliers.SellProducts,         &data.Multipliers.ManagementProduction,
                     &data.Multipliers.FactoryReserveStock,  &data.Multipliers.ManagementMerchant,
                     &data.Multipliers.RareOreCrafting};
    for (int i = 0; i < 13; ++i) *fields[i] = i + 1;
    Game::UISettings settings(data);
    // ManagementMerchant is at index 11 of the list above, so it holds 12.
    EXPECT_EQ(settings.Multipliers().ManagementMerchant().Value(), 12);
    settings.Multipliers().SellProducts().Set(40);
    auto back = settings.GetData();
    // Must list the fields in the same order as the first array, because the loop below compares
    // them by index.
    int* backFields[] = {&back.Multipliers.Improvements,        &back.Multipliers.WarehouseProducts,
                         &back.Multipliers.ResearchProducts,    &back.Multipliers.Expeditions,
                         &back.Multipliers.ExpeditionManager,   &back.Multipliers.RushProductionOrder,
                         &back.Multipliers.ProductionOrder,     &back.Multipliers.UpgradeProduction,
                         &back.Multipliers.SellProducts,        &back.Multipliers.ManagementProduction,
                         &back.Multipliers.FactoryReserveStock, &back.Multipliers.ManagementMerchant,
                         &back.Multipliers.RareOreCrafting};
    // Index 8 is SellProducts, which was changed from 9 to 40; the others keep i + 1. The streamed
    // i names the field that failed.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(*backFields[i], i == 8 ? 40 : i + 1) << i;
}

}  // namespace
