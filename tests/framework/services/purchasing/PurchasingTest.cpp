/*
 * Follows a purchase from a price button through the service and back as events. The plain service
 * fails every purchase inside the call, while the double can complete, fail or hold requests,
 * which lets the tests control when a result arrives. Price labels go through localization, so the
 * fixture writes its own language file before it creates settings and localization. Buttons come
 * from MakeButton, which also leaves the clickable part and the label in fixture fields. Many
 * checks end on handler counts or pending flags, to show that a finished purchase leaves nothing
 * subscribed or waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventRecorder.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/purchasing/RealBuyButton.h"
#include "framework/localization/LanguageDeterminant.h"
#include "framework/localization/LocalizationFixture.h"
#include "support/PurchaseServiceDouble.h"

namespace {

using Pelm::Purchasing::PelmIAPListener;
using Pelm::Purchasing::PurchaseButton;

class PurchasingTest : public IsleTest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        // The {0} is where the price goes: $2.99 gives "Buy for $2.99", and a product without a
        // price gives "Buy for -----".
        WriteLanguage("English", R"({"Values":[{"Key":"price","Value":"Buy for {0}"}]})");
        CreateSettings()->Init(Pelm::Settings::GameSettingsData{});
        CreateLocalization<Pelm::Localizations::DefaultLanguageDeterminant>();
    }
    void TearDown() override {
        LocalizationTest::TearDown();
    }

    // Pass false to get a service that has not awoken yet; its Status is still Null and a test can
    // subscribe before it initialises.
    PelmIAPListener* MakeService(bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create("IAP");
        object->SetActive(active);
        return object->AddComponent<PelmIAPListener>();
    }
    // A price button whose label shows "Buy for {0}".
    PurchaseButton* MakeButton() {
        Engine::GameObject* object = Engine::GameObject::Create("PriceButton");
        // The object stays inactive until the display has its label and key and the button has its
        // display.
        object->SetActive(false);
        // This field and label are overwritten on each call, so a test with several buttons must
        // copy them before making the next one.
        clickable = object->AddComponent<Engine::UI::Button>();
        label = object->AddComponent<Engine::UI::Text>();
        auto* display = object->AddComponent<Pelm::Localizations::FormattedLocalizedTmp>();
        display->SetTmp(label);
        display->SetKeyLocalization("price");
        auto* button = object->AddComponent<PurchaseButton>();
        button->SetPriceDisplay(display);
        object->SetActive(true);
        Frames(1);  // Start binds the click
        return button;
    }

    Engine::UI::Button* clickable = nullptr;
    Engine::UI::Text* label = nullptr;
};

TEST_F(PurchasingTest, TheServiceInitialisesAsFailedAndFailsEveryPurchaseInTheCall) {
    PelmIAPListener* service = MakeService(false);
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(service->Status(), PelmIAPListener::InitializationStatus::Null);
    // Has to be subscribed while the object is inactive, because activation raises Initialized
    // before SetActive returns.
    CallCounter initialized(service->Initialized());
    service->gameObject()->SetActive(true);
    EXPECT_EQ(initialized.count, 1);
    // Initialized means that the attempt has ended, not that it worked: the flag is true while the
    // status is Failed.
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->Status(), PelmIAPListener::InitializationStatus::Failed);

    // One list shared by the three handlers, so the test checks the order between events and not
    // just their number.
    std::vector<std::string> order;
    auto a = service->Purchasing().Subscribe([&](const std::string& id) { order.push_back("purchasing " + id); });
    auto b = service->Purchased().Subscribe([&](const std::string& id) { order.push_back("purchased " + id); });
    auto c = service->PurchaseFailed().Subscribe([&](const std::string& id) { order.push_back("failed " + id); });
    // The repeated id shows that a failed purchase does not block a later one for the same
    // product.
    for (const char* id : {"disable.ads", "order.manager.1", "disable.ads"}) {
        EXPECT_EQ(service->GetProduct(id), nullptr);
        // True says that the request was accepted, not that it succeeded; the failure has already
        // come through the event by the time the call returns.
        EXPECT_TRUE(service->Purchase(id));
        EXPECT_FALSE(service->IsPending(id));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"purchasing disable.ads", "failed disable.ads",
                                               "purchasing order.manager.1", "failed order.manager.1",
                                               "purchasing disable.ads", "failed disable.ads"}));
}

TEST_F(PurchasingTest, APriceButtonSetBeforeTheServiceStartsStillShowsNoPrice) {
    PelmIAPListener* service = MakeService(false);
    PelmIAPListener::SetInstance(service);  // known to the scene, not yet awake
    PurchaseButton* button = MakeButton();
    button->SetProductId("disable.ads");
    EXPECT_EQ(label->text(), "Buy for -----");
    // The single handler is the button waiting for the service to initialise, so that it can ask
    // for the price again.
    EXPECT_EQ(service->Initialized().HandlerCount(), 1u);
    service->gameObject()->SetActive(true);
    // The service initialises as failed and has no product to give, so the label keeps its dashes.
    EXPECT_EQ(label->text(), "Buy for -----");
    EXPECT_EQ(service->Initialized().HandlerCount(), 0u);  // it stopped waiting
}

TEST_F(PurchasingTest, APriceButtonWithoutAnyServiceShowsNoPrice) {
    PurchaseButton* button = MakeButton();
    button->SetProductId("disable.ads");
    EXPECT_EQ(label->text(), "Buy for -----");
    clickable->Click();  // nothing to buy from
}

TEST_F(PurchasingTest, PressingAPriceButtonBuysNothingAndLeavesNoListenerBehind) {
    PelmIAPListener* service = MakeService();
    PurchaseButton* button = MakeButton();
    CallCounter purchased(button->Purchased());
    CallCounter purchasing(service->Purchasing());

    clickable->Click();  // no product id: nothing at all
    EXPECT_EQ(purchasing.count, 0);

    button->SetProductId("order.manager.1");
    EXPECT_EQ(label->text(), "Buy for -----");
    clickable->Click();
    EXPECT_EQ(purchasing.count, 1);
    EXPECT_EQ(purchased.count, 0);
    // The button listens for results only while a purchase runs. The failure came inside the
    // click, so both handlers must be gone again when Click returns.
    EXPECT_EQ(service->Purchased().HandlerCount(), 0u);
    EXPECT_EQ(service->PurchaseFailed().HandlerCount(), 0u);
}

TEST_F(PurchasingTest, ThePriceButtonPassesOnAPurchaseTheStoreReports) {
    // A store connection would report through the hooks; none does here.
    auto* service = IsleTest::PurchaseServiceDouble::Create(IsleTest::PurchaseServiceDouble::Answer::Complete);
    // The product must be known before SetProductId, as the label is checked straight after that
    // call with no further event.
    service->AddProduct("disable.ads", "$2.99");
    PurchaseButton* button = MakeButton();
    button->SetProductId("disable.ads");
    EXPECT_EQ(label->text(), "Buy for $2.99");
    CallCounter purchased(button->Purchased());
    clickable->Click();
    // This answer comes inside the click too, so the counter has to be subscribed before it.
    EXPECT_EQ(purchased.count, 1);
    EXPECT_FALSE(button->IsWaiting());
    EXPECT_EQ(service->Purchased().HandlerCount(), 0u);
    EXPECT_EQ(service->PurchaseFailed().HandlerCount(), 0u);
}

// Two price buttons on one screen, each with its own product and label.
class TwoButtonsTest : public PurchasingTest {
protected:
    void SetUp() override {
        PurchasingTest::SetUp();
        // Created without an answer, the double leaves requests pending until a test calls
        // Complete or Fail.
        service = IsleTest::PurchaseServiceDouble::Create();
        service->AddProduct("gems.small", "$0.99");
        service->AddProduct("gems.big", "$9.99");
        first = MakeButton();
        // Copied at once, since the next MakeButton call replaces clickable.
        firstClick = clickable;
        second = MakeButton();
        secondClick = clickable;
    }

    IsleTest::PurchaseServiceDouble* service = nullptr;
    PurchaseButton* first = nullptr;
    PurchaseButton* second = nullptr;
    Engine::UI::Button* firstClick = nullptr;
    Engine::UI::Button* secondClick = nullptr;
};

TEST_F(TwoButtonsTest, EachButtonTakesOnlyTheResultOfItsOwnProduct) {
    first->SetProductId("gems.small");
    second->SetProductId("gems.big");
    CallCounter firstBought(first->Purchased());
    CallCounter secondBought(second->Purchased());
    firstClick->Click();
    secondClick->Click();
    // Both requests must be open at the same time, otherwise the answers below would not test that
    // results are told apart by product. ASSERT ends the test here if they are not.
    ASSERT_TRUE(first->IsWaiting() && second->IsWaiting());

    service->Complete("gems.big");  // the later request is answered first
    EXPECT_EQ(firstBought.count, 0);
    EXPECT_EQ(secondBought.count, 1);
    EXPECT_TRUE(first->IsWaiting());
    EXPECT_FALSE(second->IsWaiting());

    // A failure also ends the waiting, but it does not raise Purchased on the button.
    service->Fail("gems.small");
    EXPECT_EQ(firstBought.count, 0);
    EXPECT_FALSE(first->IsWaiting());
    // A late result for a product nobody waits for reaches no one.
    service->Complete("gems.small");
    EXPECT_EQ(firstBought.count, 0);
    EXPECT_EQ(secondBought.count, 1);
}

TEST_F(TwoButtonsTest, ASecondRequestForAPendingProductFailsAtOnceAndTheFirstKeepsItsResult) {
    // Both buttons get the same id on purpose: results are matched by product, so only the refusal
    // keeps the second button from taking the first one's result.
    first->SetProductId("gems.small");
    second->SetProductId("gems.small");
    CallCounter firstBought(first->Purchased());
    CallCounter secondBought(second->Purchased());
    CallCounter failed(service->PurchaseFailed());

    firstClick->Click();
    EXPECT_TRUE(service->IsPending("gems.small"));
    EXPECT_FALSE(service->Purchase("gems.small"));  // refused, and nothing raised
    EXPECT_EQ(failed.count, 0);
    secondClick->Click();  // the other button is refused the same way
    // A refused button must not stay waiting, or it would count the Complete below as its own
    // purchase.
    EXPECT_FALSE(second->IsWaiting());
    firstClick->Click();  // pressing again while waiting asks nothing more
    // Three clicks and one direct call asked for the product, yet a single request got through.
    EXPECT_EQ(service->Requests(), (std::vector<std::string>{"gems.small"}));

    service->Complete("gems.small");
    EXPECT_EQ(firstBought.count, 1);
    EXPECT_EQ(secondBought.count, 0);
    // Once answered, the product can be bought again.
    secondClick->Click();
    // This time the second button made the request, so its count rises to 1 while the first
    // button's stays at 1.
    service->Complete("gems.small");
    EXPECT_EQ(firstBought.count, 1);
    EXPECT_EQ(secondBought.count, 1);
}

TEST_F(TwoButtonsTest, AStoreThatAnswersAtOnceCompletesKnownProductsAndFailsTheRest) {
    struct Case {
        IsleTest::PurchaseServiceDouble::Answer answer;
        const char* product;
        int bought;
    };
    using Answer = IsleTest::PurchaseServiceDouble::Answer;
    // A product that was never added fails even when the double is set to complete: "unknown.pack"
    // expects 0 purchases under the same answer that gives "gems.big" 1.
    for (const Case& c : {Case{Answer::Complete, "gems.big", 1}, Case{Answer::Complete, "unknown.pack", 0},
                          Case{Answer::Fail, "gems.big", 0}}) {
        SCOPED_TRACE(c.product);
        service->SetAnswer(c.answer);
        first->SetProductId(c.product);
        // A new counter for each case starts at zero, though the button is the same throughout.
        CallCounter bought(first->Purchased());
        firstClick->Click();
        EXPECT_EQ(bought.count, c.bought);
        EXPECT_FALSE(first->IsWaiting());
        // Neither a completion nor a failure may leave the product pending, or the next case with
        // the same id would be refused.
        EXPECT_FALSE(service->IsPending(c.product));
    }
}

TEST_F(PurchasingTest, TheRealBuyButtonNeverReportsAPurchase) {
    auto* button = Engine::GameObject::Create("Real")->AddComponent<Pelm::Purchasing::RealBuyButton>();
    CallCounter purchased(button->Purchased());
    button->Init("disable.ads");
    EXPECT_EQ(purchased.count, 0);
}

}  // namespace
