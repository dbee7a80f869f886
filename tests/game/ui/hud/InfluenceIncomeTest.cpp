// The influence income over the model of a new game: the Influence bonus times the open products per
// minute, a quarter of it paid every 15 s of ticks (what goes past 15 s dropped), new products counted
// as they open, and the HUD's influence bar showing balance and income.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/boosters/Booster.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/time/TimerTicker.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/scenes/HudScene.h"
#include "game/ui/hud/InfluenceMining.h"
#include "game/ui/windows/WindowFixture.h"

namespace {

using Game::UI::Hud::InfluenceMining;

class InfluenceIncome : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        ticker = PelmLibrary::Tools::TimerTicker::Instance();
        ASSERT_NE(ticker, nullptr);
        paid_ = Influence().Added().Subscribe([this](double amount) { payments.push_back(amount); });
    }
    void TearDown() override {
        if (hud.influenceMining) hud.influenceMining->Destroy();
        WindowTest::TearDown();
    }

    // The HUD on the canvas, started as the scene starts it, with `open` products open and the bonus.
    void StartHud(int open, double bonus) {
        for (int id = 1; id <= open; ++id) Product(id).Open();
        // A new game's group already holds its base: the booster brings it to the bonus.
        bonus_.SetValue(bonus - Game::Core::GlobalBonuses::Get(Game::BonusType::Influence).Value());
        Game::Core::GlobalBonuses::AddFoldingBooster(Game::BonusType::Influence, bonus_);
        ASSERT_DOUBLE_EQ(Game::Core::GlobalBonuses::Get(Game::BonusType::Influence).Value(), bonus);
        hud = Game::Scenes::BuildHud(canvas, {}, start);
        RunStart();
        mining = hud.influenceMining;
        changed_ = mining->ValueChanged().Subscribe([this](double value) { incomes.push_back(value); });
    }
    static Game::Product& Product(int id) {
        return Game::GameInfo::Instance()->Island()->Regions().GetItem(id)->Product();
    }
    static Game::ICurrency<double>& Influence() { return Game::GameInfo::Instance()->Currency()->Influence(); }
    void Ticks(int count, float seconds) {
        for (int i = 0; i < count; ++i) ticker->OnTimeTick(seconds);
    }
    std::string Bar() const {
        Engine::GameObject* value = Part(hud.bars, "Influence/Value");
        return value ? value->GetComponent<Engine::UI::Text>()->text() : std::string();
    }

    PelmLibrary::Tools::TimerTicker* ticker = nullptr;
    Game::Scenes::HudScene hud;
    InfluenceMining* mining = nullptr;
    std::vector<double> payments;
    std::vector<double> incomes;

private:
    Game::Booster bonus_{0, true};
    Pelm::ScopedConnection paid_;
    Pelm::ScopedConnection changed_;
};

TEST_F(InfluenceIncome, ABonusOfTwoWithThreeProductsPaysOneAndAHalfEveryFifteenSeconds) {
    StartHud(3, 2);
    EXPECT_DOUBLE_EQ(mining->Value(), 6);
    const double before = Influence().Value();
    // Ticks of 0.05 s reach 15 s with the 300th.
    Ticks(299, 0.05f);
    EXPECT_TRUE(payments.empty());
    Ticks(1, 0.05f);
    EXPECT_EQ(payments, std::vector<double>{1.5});
    Ticks(300, 0.05f);
    EXPECT_EQ(payments, (std::vector<double>{1.5, 1.5}));
    EXPECT_DOUBLE_EQ(Influence().Value(), before + 3);
}

TEST_F(InfluenceIncome, ATickPastFifteenSecondsPaysOnceAndStartsAgainFromZero) {
    StartHud(3, 2);
    Ticks(1, 14.98f);
    EXPECT_TRUE(payments.empty());
    Ticks(1, 0.05f);
    EXPECT_EQ(payments, std::vector<double>{1.5});
    // The 0.03 s past 15 are dropped: the next payment needs 15 s of its own.
    Ticks(1, 14.97f);
    EXPECT_EQ(payments.size(), 1u);
    Ticks(1, 0.03f);
    EXPECT_EQ(payments.size(), 2u);
    // One long tick pays once, whatever it carries.
    Ticks(1, 45);
    EXPECT_EQ(payments.size(), 3u);
}

TEST_F(InfluenceIncome, AProductOpeningRaisesTheNewIncomeAtOnceAndCountsOnce) {
    StartHud(3, 2);
    incomes.clear();
    Product(4).Open();
    EXPECT_EQ(incomes, std::vector<double>{8});
    // Opened is raised again by a second Open: the product is not counted twice.
    Product(4).Open();
    EXPECT_EQ(incomes, std::vector<double>{8});
    EXPECT_DOUBLE_EQ(mining->Value(), 8);
    // A bonus change recomputes too.
    Game::Booster more{1, true};
    Game::Core::GlobalBonuses::AddFoldingBooster(Game::BonusType::Influence, more);
    EXPECT_EQ(incomes, (std::vector<double>{8, 12}));
    EXPECT_EQ(Bar(), Game::ScientificNotationExtension::ToScnString(Influence().Value(), 2) + " (+" +
                         Game::ScientificNotationExtension::ToScnString(12.0, 2) + "/min)");
    Game::Core::GlobalBonuses::RemoveFoldingBooster(Game::BonusType::Influence, more);
}

TEST_F(InfluenceIncome, WithNoOpenProductTheIncomeIsZeroAndZeroIsAdded) {
    StartHud(0, 2);
    EXPECT_DOUBLE_EQ(mining->Value(), 0);
    const double before = Influence().Value();
    Ticks(300, 0.05f);
    EXPECT_EQ(payments, std::vector<double>{0});
    EXPECT_DOUBLE_EQ(Influence().Value(), before);
}

TEST_F(InfluenceIncome, TheBarShowsBalanceAndIncomeWithTwoDigitsAndNothingIsPaidAfterTearDown) {
    StartHud(3, 2);
    Influence().Set(1234.5);
    using Game::ScientificNotationExtension;
    EXPECT_EQ(Bar(), ScientificNotationExtension::ToScnString(1234.5, 2) + " (+" +
                         ScientificNotationExtension::ToScnString(6.0, 2) + "/min)");
    Ticks(300, 0.05f);
    EXPECT_EQ(Bar(), ScientificNotationExtension::ToScnString(1236.0, 2) + " (+" +
                         ScientificNotationExtension::ToScnString(6.0, 2) + "/min)");
    mining->Destroy();
    Ticks(600, 0.05f);
    EXPECT_EQ(payments.size(), 1u);
    incomes.clear();
    Product(5).Open();
    EXPECT_TRUE(incomes.empty());
}

}  // namespace
