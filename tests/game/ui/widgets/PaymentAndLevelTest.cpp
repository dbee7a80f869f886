// The price row of staff offers and the level-and-experience panel.
#include <gtest/gtest.h>

#include <memory>

#include "framework/EventRecorder.h"
#include "framework/common/Singleton.h"
#include "framework/ui/switches/toggles/ButtonActivityToggle.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "framework/values/currencies/IntCurrency.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/widgets/LevelProgressDisplay.h"
#include "game/ui/widgets/PaymentButtons.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Game::Data::PaymentData;
using Game::Data::PaymentType;
using Game::UI::LevelProgressDisplay;
using Game::UI::PaymentButtons;
using Pelm::Common::Purchased::DoubleBuyButton;
using Pelm::Common::Purchased::IntBuyButton;
using Pelm::Purchasing::PurchaseButton;

// Checks two ways of paying for staff: a row that shows one purchase button according to the kind
// of payment, and a panel that sells experience for gems. The Payments fixture gives the row a
// currency with known balances; Init picks the button, and a press charges the currency and comes
// out through the row's own Purchased event. The LevelPanel fixture binds its panel to a Staff,
// whose level sets the experience target, which in turn sets the size of the grant. Both groups
// rebind while in use to make sure that the previous button or staff member is no longer followed.
class Payments : public IsleTest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The currency is a singleton, so one left from an earlier test has to be cleared before a
        // new one is made.
        Pelm::Common::Singleton<Game::GameCurrency>::ResetForTests();
        Game::Data::GameCurrencyData data;
        data.Gems = 100;
        data.Managers = 10;
        data.Gold = Game::Data::ScientificNotationData(1000);
        currency = std::make_unique<Game::GameCurrency>(data);

        Engine::GameObject* row = Object("row", nullptr, false);
        payments = row->AddComponent<PaymentButtons>();
        gold = MakeBuy<DoubleBuyButton>("gold", row, goldPrice);
        gems = MakeBuy<IntBuyButton>("gems", row, gemsPrice);
        masters = MakeBuy<IntBuyButton>("masters", row, mastersPrice);
        Engine::UI::Button* realPress = MakeButton("real", row);
        real = realPress->gameObject()->AddComponent<PurchaseButton>();
        realPrice = MakeCountLabel("price", realPress->gameObject());
        real->SetPriceDisplay(realPrice);
        panel = Object("not available", row);
        payments->SetGoldButton(gold);
        payments->SetGemsButton(gems);
        payments->SetManagersButton(masters);
        payments->SetRealButton(real);
        payments->SetNotAvailablePanel(panel);
        // The row goes on before any payment has been chosen, so Init acts on a row that is
        // already shown.
        row->SetActive(true);
    }
    void TearDown() override {
        // The reverse of SetUp: the currency goes before the base fixture is taken down.
        currency.reset();
        WidgetTest::TearDown();
    }

    // The label comes back through the reference parameter, so that SetUp can fill a button member
    // and its price member in one call.
    template <class Buy>
    Buy* MakeBuy(const std::string& name, Engine::GameObject* row, Engine::UI::Text*& priceLabel) {
        Engine::UI::Button* press = MakeButton(name, row);
        auto* buy = press->gameObject()->AddComponent<Buy>();
        buy->SetButton(press);
        priceLabel = MakeText("price", press->gameObject());
        buy->SetPriceTmp(priceLabel);
        return buy;
    }
    static Engine::UI::Button* PressOf(Engine::Component* buy) {
        return buy->gameObject()->GetComponent<Engine::UI::Button>();
    }
    // Which of the four buttons and the panel are shown.
    std::string Shown() const {
        std::string shown;
        // Reads each object's own flag, so the result does not depend on the row being shown. The
        // names come in this fixed order, parted by spaces, and a button left on by mistake spoils
        // the comparison.
        for (auto [name, go] : {std::pair{"gold", gold->gameObject()}, std::pair{"gems", gems->gameObject()},
                                std::pair{"masters", masters->gameObject()}, std::pair{"real", real->gameObject()},
                                std::pair{"panel", panel}})
            if (go->activeSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
    static void SetPurchasesAvailable(bool available) {
        Pelm::Settings::GameSettings::Instance()->SetIsPurchaseAvailable(available);
    }

    // The fixture owns the currency; the pointers below refer to components that belong to their
    // game objects.
    std::unique_ptr<Game::GameCurrency> currency;
    PaymentButtons* payments = nullptr;
    DoubleBuyButton* gold = nullptr;
    IntBuyButton* gems = nullptr;
    IntBuyButton* masters = nullptr;
    PurchaseButton* real = nullptr;
    Engine::UI::Text* goldPrice = nullptr;
    Engine::UI::Text* gemsPrice = nullptr;
    Engine::UI::Text* mastersPrice = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* realPrice = nullptr;
    Engine::GameObject* panel = nullptr;
};

TEST_F(Payments, EachPaymentKindShowsItsButtonAndPassesOnItsPurchase) {
    struct Case {
        PaymentData data;
        const char* shown;
        Engine::Component* button;
        const char* price;
        int gems, masters;
        double gold;
    };
    // Fractions are dropped from both the text and the charge: 150.5 gold shows as 150 and leaves
    // 1000 - 150 = 850, and 3.7 managers cost 3. The other two balances must stay as they were.
    const Case cases[] = {
        {{PaymentType::Gold, "", 150.5}, "gold", gold, "150", 100, 10, 850},
        {{PaymentType::Gems, "", 49.9}, "gems", gems, "49", 51, 10, 1000},  // asked as 49 gems
        {{PaymentType::Managers, "", 3.7}, "masters", masters, "3", 100, 7, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case spends something, so the balances are put back before the next one.
        currency->Gems().Set(100);
        currency->Masters().Set(10);
        currency->Gold().Set(1000);
        payments->Init(c.data, *currency);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(c.button->gameObject()->GetComponentInChildren<Engine::UI::Text>()->text(), c.price);
        // A new counter for each case, which is why the expected count is one every time.
        CallCounter purchased(payments->Purchased());
        Press(PressOf(c.button));
        EXPECT_EQ(purchased.count, 1);
        EXPECT_EQ(currency->Gems().Value(), c.gems);
        EXPECT_EQ(currency->Masters().Value(), c.masters);
        EXPECT_DOUBLE_EQ(currency->Gold().Value(), c.gold);
    }
}

TEST_F(Payments, RealMoneyShowsTheStoreButtonOrTheNotAvailablePanel) {
    SetPurchasesAvailable(true);
    payments->Init({PaymentType::Real, "order.manager.1", 0}, *currency);
    EXPECT_EQ(Shown(), "real");
    EXPECT_EQ(real->ProductId(), "order.manager.1");
    // No price has been supplied for the product, so the label shows the placeholder.
    EXPECT_EQ(TextOf(realPrice), PurchaseButton::NoPrice);

    // The setting is changed first and the same payment is then bound again, which now brings up
    // the panel instead of the button.
    SetPurchasesAvailable(false);
    payments->Init({PaymentType::Real, "order.manager.1", 0}, *currency);
    EXPECT_EQ(Shown(), "panel");  // and no price button at all

    // Purchases are still unavailable here: a gem price does not depend on that setting, and the
    // panel has to go.
    payments->Init({PaymentType::Gems, "", 5}, *currency);
    EXPECT_EQ(Shown(), "gems");
}

TEST_F(Payments, AnUnknownKindKeepsTheButtonChosenBefore) {
    payments->Init({PaymentType::Gems, "", 5}, *currency);
    // The amount of 80 must be ignored along with the kind. The press below costs the earlier 5,
    // leaving 95 of 100 gems.
    payments->Init({PaymentType::Null, "", 80}, *currency);
    EXPECT_EQ(Shown(), "gems");
    CallCounter purchased(payments->Purchased());
    Press(PressOf(gems));
    EXPECT_EQ(purchased.count, 1);
    EXPECT_EQ(currency->Gems().Value(), 95);
}

TEST_F(Payments, OnlyTheActiveButtonIsFollowedAndOnlyWhileShown) {
    payments->Init({PaymentType::Gems, "", 5}, *currency);
    payments->Init({PaymentType::Managers, "", 1}, *currency);  // rebound while shown
    CallCounter purchased(payments->Purchased());
    // The second Init hid this button, so it is shown by hand to make the press land. The row no
    // longer follows it and must not pass the purchase on.
    gems->gameObject()->SetActive(true);  // a stray press on the hidden one
    Press(PressOf(gems));
    EXPECT_EQ(purchased.count, 0);
    Press(PressOf(masters));
    EXPECT_EQ(purchased.count, 1);

    payments->gameObject()->SetActive(false);
    EXPECT_EQ(masters->Purchased().HandlerCount(), 0u);
    payments->gameObject()->SetActive(true);
    masters->gameObject()->SetActive(true);
    Press(PressOf(masters));
    // The counter has run since before the row was hidden, so two means one purchase on each side.
    // A subscription doubled by the new enable would give three.
    EXPECT_EQ(purchased.count, 2);
}

// A staff member's level from 1 to 3 with an experience target of 5000 + 1000 per level.
struct Staff {
    // The target is 5000 at level 1 and 6000 at level 2.
    explicit Staff(int level = 1, double experience = 0)
        : levelValue(level, 3), target(levelValue, 5000, 1000, false), experienceValue(levelValue, experience, target) {}
    // The order of these members matters: they are initialised as declared, and target is built
    // from levelValue, experienceValue from both. Moving one up would hand it an object that does
    // not exist yet.
    Game::Level levelValue;
    Pelm::Common::Increments::DoubleLinearIncrement target;
    Game::Experience experienceValue;
};

// Wires the experience panel with its four labels and its gem button; Bind then attaches a staff
// member.
class LevelPanel : public IsleTest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Created inactive, so the labels and the button are in place before the panel can be
        // enabled.
        Engine::GameObject* go = Object("panel", nullptr, false);
        panel = go->AddComponent<LevelProgressDisplay>();
        levelLabel = MakeCountLabel("level", go);
        experienceLabel = MakeCountLabel("experience", go);
        shareLabel = MakeCountLabel("share", go);
        rewardLabel = MakeCountLabel("reward", go);
        Engine::UI::Button* press = MakeButton("buy", go);
        buy = press->gameObject()->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
        buy->SetButton(press);
        // The scene makes the switched-off button unusable.
        auto* toggle = press->gameObject()->AddComponent<Pelm::Switches::Toggles::ButtonActivityToggle>();
        // The buy button is itself the state the toggle watches, so switching it off also blocks
        // the press.
        toggle->SetState(buy);
        toggle->SetButton(press);
        panel->SetLevelDisplay(levelLabel);
        panel->SetExperienceDisplay(experienceLabel);
        panel->SetGetExperienceForGems(shareLabel);
        panel->SetExperienceAdditional(rewardLabel);
        panel->SetBuyExperienceButton(buy);
    }
    // The percentage goes in before Init and Set, so the first reward shown is already worked out
    // with it. The staff member is bound by reference and has to outlive its use by the panel.
    void Bind(Staff& staff, int percentage = LevelProgressDisplay::DefaultExperiencePercentage) {
        panel->SetExperiencePercentage(percentage);
        panel->Init(gems);
        panel->Set(staff.levelValue, staff.experienceValue);
        Frames(1);  // the toggles' first look
    }
    Engine::UI::Button* BuyPress() const { return buy->gameObject()->GetComponent<Engine::UI::Button>(); }

    Game::IntCurrency gems{1000};
    LevelProgressDisplay* panel = nullptr;
    Pelm::Common::Purchased::IntBuyButton* buy = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* levelLabel = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* experienceLabel = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* shareLabel = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* rewardLabel = nullptr;
};

TEST_F(LevelPanel, TheGrantIsAShareOfTheTargetInWholeNumberDivision) {
    // The percentage is first turned into a whole divisor, 100 / percentage, and the target is
    // divided by that. 30 gives 3 and a reward of 5000 / 3; 60 gives 1 and so the full 5000, the
    // same as 100. The reward keeps its fraction, while the text cuts 1666.67 to 1.66K without
    // rounding up.
    const struct {
        int percentage;
        double reward;
        const char* rewardText;
    } cases[] = {{10, 500, "500"}, {30, 5000.0 / 3, "1.66K"}, {100, 5000, "5.00K"}, {60, 5000, "5.00K"}, {1, 50, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        Staff staff;
        Bind(staff, c.percentage);
        EXPECT_DOUBLE_EQ(panel->RewardExperiencePoints(), c.reward);
        EXPECT_EQ(TextOf(rewardLabel), c.rewardText);
        EXPECT_EQ(TextOf(shareLabel), std::to_string(c.percentage));
    }
}

TEST_F(LevelPanel, APurchaseGrantsExperienceForTwoHundredGemsAndCanRaiseTheLevel) {
    // 400 short of the first target, so one grant of 500 is enough to pass it.
    Staff staff(1, 4600);
    Bind(staff);
    EXPECT_EQ(TextOf(levelLabel), "1/3");
    EXPECT_EQ(TextOf(experienceLabel), "4.60K/5.00K");
    EXPECT_EQ(buy->Price(), 200);
    EXPECT_TRUE(buy->IsOn());

    Press(BuyPress());
    EXPECT_EQ(gems.Value(), 800);
    EXPECT_EQ(staff.levelValue.Value(), 2);
    // 4600 + 500 = 5100; reaching level 2 uses up 5000 and the remaining 100 carry over.
    EXPECT_DOUBLE_EQ(staff.experienceValue.Current().Value(), 100);
    EXPECT_EQ(TextOf(levelLabel), "2/3");
    EXPECT_EQ(TextOf(experienceLabel), "100/6.00K");
    EXPECT_DOUBLE_EQ(panel->RewardExperiencePoints(), 600);  // a tenth of the new target
    EXPECT_EQ(TextOf(rewardLabel), "600");

    gems.Set(150);
    // Attached after the balance is set, so it records the failed purchase alone. The event
    // reports the missing amount, 200 - 150 = 50, not the price.
    ValueRecorder<int> failed(gems.FailedSpend());
    Press(BuyPress());
    EXPECT_EQ(failed.values, (std::vector<int>{50}));
    EXPECT_DOUBLE_EQ(staff.experienceValue.Current().Value(), 100);
}

TEST_F(LevelPanel, AtTheMaximumLevelTheButtonIsOffAndTakesNothing) {
    // Level 3 is the highest, so there is nothing left to buy experience for.
    Staff staff(3, 200);
    Bind(staff);
    EXPECT_EQ(TextOf(levelLabel), "3/3");
    EXPECT_FALSE(buy->IsOn());
    Press(BuyPress());
    EXPECT_EQ(gems.Value(), 1000);
    EXPECT_DOUBLE_EQ(staff.experienceValue.Current().Value(), 200);

    Staff below(2, 0);
    panel->Set(below.levelValue, below.experienceValue);
    EXPECT_TRUE(buy->IsOn());
    // Takes the level from 2 to 3 with no new Set: the panel follows the level and turns the
    // button off by itself.
    below.levelValue.Upgrade(1);
    EXPECT_FALSE(buy->IsOn());
}

TEST_F(LevelPanel, SetRebindsToTheNewStaffMemberOnly) {
    Staff first(1, 10), second(2, 20);
    Bind(first);
    panel->Set(second.levelValue, second.experienceValue);
    EXPECT_EQ(TextOf(levelLabel), "2/3");
    EXPECT_EQ(TextOf(experienceLabel), "20/6.00K");
    // These raise the old member to level 3 and add experience, and neither may reach the labels.
    first.levelValue.Upgrade(2);
    first.experienceValue.Add(30);
    EXPECT_EQ(TextOf(levelLabel), "2/3");
    EXPECT_EQ(TextOf(experienceLabel), "20/6.00K");
    // Both members are built alike, so handlers of their own cancel out and the one extra on the
    // second is the panel's.
    EXPECT_EQ(first.levelValue.ValueChanged().HandlerCount(), second.levelValue.ValueChanged().HandlerCount() - 1);
    EXPECT_EQ(first.experienceValue.Changed().HandlerCount(), 0u);
    EXPECT_EQ(second.experienceValue.Changed().HandlerCount(), 1u);

    Press(BuyPress());
    // 20 + 600, a tenth of the second member's target of 6000.
    EXPECT_DOUBLE_EQ(second.experienceValue.Current().Value(), 620);
    // Binding another member must not subscribe to the button again, or one press would grant
    // twice.
    EXPECT_EQ(buy->Purchased().HandlerCount(), 1u);
}

}  // namespace
