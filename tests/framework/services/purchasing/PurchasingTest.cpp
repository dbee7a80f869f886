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

namespace {

using Pelm::Purchasing::PelmIAPListener;
using Pelm::Purchasing::PurchaseButton;

class PurchasingTest : public IsleTest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[{"Key":"price","Value":"Buy for {0}"}]})");
        CreateSettings()->Init(Pelm::Settings::GameSettingsData{});
        CreateLocalization<Pelm::Localizations::DefaultLanguageDeterminant>();
    }
    void TearDown() override {
        LocalizationTest::TearDown();
    }

    PelmIAPListener* MakeService(bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create("IAP");
        object->SetActive(active);
        return object->AddComponent<PelmIAPListener>();
    }
    // A price button whose label shows "Buy for {0}".
    PurchaseButton* MakeButton() {
        Engine::GameObject* object = Engine::GameObject::Create("PriceButton");
        object->SetActive(false);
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
    CallCounter initialized(service->Initialized());
    service->gameObject()->SetActive(true);
    EXPECT_EQ(initialized.count, 1);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->Status(), PelmIAPListener::InitializationStatus::Failed);

    std::vector<std::string> order;
    auto a = service->Purchasing().Subscribe([&] { order.push_back("purchasing"); });
    auto b = service->Purchased().Subscribe([&] { order.push_back("purchased"); });
    auto c = service->PurchaseFailed().Subscribe([&] { order.push_back("failed"); });
    for (const char* id : {"disable.ads", "order.manager.1"}) {
        EXPECT_EQ(service->GetProduct(id), nullptr);
        service->Purchase(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"purchasing", "failed", "purchasing", "failed"}));
}

TEST_F(PurchasingTest, APriceButtonSetBeforeTheServiceStartsStillShowsNoPrice) {
    PelmIAPListener* service = MakeService(false);
    PelmIAPListener::SetInstance(service);  // known to the scene, not yet awake
    PurchaseButton* button = MakeButton();
    button->SetProductId("disable.ads");
    EXPECT_EQ(label->text(), "Buy for -----");
    EXPECT_EQ(service->Initialized().HandlerCount(), 1u);
    service->gameObject()->SetActive(true);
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
    EXPECT_EQ(service->Purchased().HandlerCount(), 0u);
    EXPECT_EQ(service->PurchaseFailed().HandlerCount(), 0u);
}

TEST_F(PurchasingTest, ThePriceButtonPassesOnAPurchaseTheStoreReports) {
    // A store connection would report through the hooks; none does here.
    class ReportingService : public PelmIAPListener {
    public:
        void Purchase(const std::string&) override {
            OnPurchasing();
            OnPurchased();
        }
    };
    Engine::GameObject::Create("IAP")->AddComponent<ReportingService>();
    PurchaseButton* button = MakeButton();
    button->SetProductId("disable.ads");
    CallCounter purchased(button->Purchased());
    clickable->Click();
    EXPECT_EQ(purchased.count, 1);
    EXPECT_EQ(PelmIAPListener::Instance()->PurchaseFailed().HandlerCount(), 0u);
}

TEST_F(PurchasingTest, TheRealBuyButtonNeverReportsAPurchase) {
    auto* button = Engine::GameObject::Create("Real")->AddComponent<Pelm::Purchasing::RealBuyButton>();
    CallCounter purchased(button->Purchased());
    button->Init("disable.ads");
    EXPECT_EQ(purchased.count, 0);
}

}  // namespace
