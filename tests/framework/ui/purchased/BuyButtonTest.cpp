/*
 * Tests purchase buttons that spend a double currency, spend an int currency, or cost nothing. The
 * paying buttons get their currency from Init and their amount from SetPrice, and a click tries to
 * spend it, raising Purchased if that succeeds. The double button also keeps an on/off flag that
 * follows the balance while it is enabled; the int button leaves its flag to its caller. Each test
 * builds an inactive object, wires the component and then activates it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventRecorder.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/purchased/FreePurchaseButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/currencies/IntCurrency.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Common::Purchased;

namespace {

class BuyButtons : public IsleTest::EngineTest {
protected:
    // A button object with its price label, made inactive for the scene setup.
    GameObject* MakeObject() {
        auto* go = GameObject::Create("buy", true);
        go->SetActive(false);
        button = go->AddComponent<UI::Button>();
        label = go->AddComponent<UI::Text>();
        return go;
    }
    // Both point into the object made by the latest MakeObject call and are null before it.
    UI::Button* button = nullptr;
    UI::Text* label = nullptr;
};

}  // namespace

TEST_F(BuyButtons, DoubleFlagComparesExactlyAndAClickSpendsOnce) {
    Game::DoubleCurrency gold(99.99);
    auto* go = MakeObject();
    auto* buy = go->AddComponent<DoubleBuyButton>();
    buy->SetButton(button);
    buy->SetPriceTmp(label);
    buy->Init(gold).SetPrice(100);
    // Label and flag are already right while the object is inactive, since Init and SetPrice
    // update them directly. 99.99 is not rounded up to meet 100.
    EXPECT_EQ(label->text(), "100");
    EXPECT_FALSE(buy->IsOn());
    go->SetActive(true);
    CallCounter purchased(buy->Purchased());
    gold.Set(100);
    EXPECT_TRUE(buy->IsOn());
    button->Click();
    EXPECT_EQ(purchased.count, 1);
    EXPECT_DOUBLE_EQ(gold.Value(), 0);
    // The spend lowers the balance to 0, and the button follows that change too, so its flag goes
    // off without further calls.
    EXPECT_FALSE(buy->IsOn());
}

TEST_F(BuyButtons, DoubleSpendFollowsTheCurrencysWholeUnitRule) {
    Game::DoubleCurrency gold(99.6);
    auto* go = MakeObject();
    auto* buy = go->AddComponent<DoubleBuyButton>();
    buy->SetButton(button);
    go->SetActive(true);
    buy->Init(gold).SetPrice(99.9);
    EXPECT_FALSE(buy->IsOn());  // 99.6 < 99.9
    CallCounter purchased(buy->Purchased());
    // The flag does not block the click. The spend counts whole units, 99 from 99.6 against 99
    // from 99.9, and takes 99, leaving 0.6. The result is compared with a tolerance because 99.6
    // has no exact binary form.
    button->Click();            // but 99 covers 99
    EXPECT_EQ(purchased.count, 1);
    EXPECT_NEAR(gold.Value(), 0.6, 1e-9);
}

TEST_F(BuyButtons, DoubleFollowsTheBalanceOnlyWhileEnabled) {
    Game::DoubleCurrency gold(0);
    auto* go = MakeObject();
    auto* buy = go->AddComponent<DoubleBuyButton>();
    buy->Init(gold).SetPrice(5);
    go->SetActive(true);
    EXPECT_FALSE(buy->IsOn());
    go->SetActive(false);
    gold.Set(10);
    // Balance changes are not followed while disabled; enabling compares again, and 10 covers the
    // price of 5.
    EXPECT_FALSE(buy->IsOn());
    go->SetActive(true);
    EXPECT_TRUE(buy->IsOn());
}

TEST_F(BuyButtons, IntClickWithTooLittleRaisesNoPurchaseButAShortfall) {
    Game::IntCurrency gems(3);
    auto* go = MakeObject();
    auto* buy = go->AddComponent<IntBuyButton>();
    buy->SetButton(button);
    buy->SetPriceTmp(label);
    go->SetActive(true);
    buy->Init(gems).SetPrice(5);
    EXPECT_EQ(label->text(), "5");
    EXPECT_TRUE(buy->IsOn());  // its flag is the screens' business
    CallCounter purchased(buy->Purchased());
    ValueRecorder<int> failed(gems.FailedSpend());
    button->Click();
    EXPECT_EQ(purchased.count, 0);
    // The failed spend reports the missing amount, 5 - 3 = 2, and leaves the balance alone. A
    // balance equal to the price is enough, as the next click shows.
    EXPECT_EQ(failed.values, (std::vector<int>{2}));
    gems.Set(5);
    button->Click();
    EXPECT_EQ(purchased.count, 1);
    EXPECT_EQ(gems.Value(), 0);
    buy->SetState(false);
    EXPECT_FALSE(buy->IsOn());
}

TEST_F(BuyButtons, FreePurchaseOnEveryClick) {
    auto* go = MakeObject();
    auto* free = go->AddComponent<FreePurchaseButton>();
    free->SetFreeButton(button);
    go->SetActive(true);
    CallCounter purchased(free->Purchased());
    // No currency is involved, so nothing can refuse the purchase and two clicks give two events.
    button->Click();
    button->Click();
    EXPECT_EQ(purchased.count, 2);
}
