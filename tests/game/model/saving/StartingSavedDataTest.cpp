/*
 * Checks the record a new game starts from: its gold, identity and date, with all else at zero.
 * The clock is fixed so that dates can be compared exactly, and two records are taken to show that
 * identities differ.
 */
#include "game/model/saving/StartingSavedData.h"

#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/time/Clock.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/saving/GameInfoStateData.h"

namespace {

TEST(StartingSavedData, ANewGameHasThirtyGoldAFreshIdentityAndNothingElse) {
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2023, 8, 1, 9, 0));
    const Game::Core::Saving::StartingSavedData starting;
    const auto a = starting.GetData();
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(5));
    const auto b = starting.GetData();
    Engine::Clock::ClearOverride();

    EXPECT_TRUE(a.IsNew);
    EXPECT_EQ(a.Currency.Gold.Mantissa, 30);
    EXPECT_EQ(a.Currency.Gold.Order, 0);
    EXPECT_EQ(a.SystemData.BundleVersionCode, 0);
    EXPECT_FALSE(a.SystemData.IsNew);
    // The text form of a GUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(a.SystemData.Guid.size(), 36u);
    EXPECT_NE(a.SystemData.Guid, b.SystemData.Guid);
    EXPECT_EQ(a.SystemData.DateSaved, Engine::DateTime::FromLocal(2023, 8, 1, 9, 0).ToFileTime());
    EXPECT_EQ(b.SystemData.DateSaved - a.SystemData.DateSaved, 5 * Engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(a.SystemData.TotalPlayTime, 0);
    EXPECT_FALSE(a.Settings.IsInitialized);

    // Apart from those fields it is the all-zero record.
    auto rest = a;
    // Clears the fields checked above so that the JSON comparison covers the rest, and a new
    // non-zero starting value anywhere else fails it.
    rest.IsNew = false;
    rest.SystemData = {};
    rest.Currency.Gold = {};
    EXPECT_EQ(Engine::ToJsonText(rest), Engine::ToJsonText(Game::Data::GameInfoStateData{}));

    const auto currency = starting.GetGameCurrency();
    EXPECT_EQ(currency.Gold.Mantissa, 30);
    EXPECT_EQ(currency.Gems, 0);
}

}  // namespace
