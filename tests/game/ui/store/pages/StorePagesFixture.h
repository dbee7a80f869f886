// The live game scene with the store offered and the purchase double in the service's place, for the
// store's pages of the progression features: the store is opened from the HUD's store button and a
// page from its tab, and a purchase asked by a price button is answered by the double.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/settings/GameSettings.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/ShopWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "support/PurchaseServiceDouble.h"

namespace IsleTest {

template <class Base = FactoryWindowTest>
class StorePagesTestOf : public Base {
protected:
    using ShopWindow = Game::Purchasing::UI::Windows::InGameStore::ShopWindow;

    void TearDown() override {
        loaded_.Disconnect();
        Base::TearDown();
    }

    // The scene live (again after a Quit) with purchases offered and the double installed.
    void StartStore() {
        service = nullptr;
        loaded_ = Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene*) {
            Pelm::Settings::GameSettings::Instance()->SetIsPurchaseAvailable(true);
            if (service == nullptr) service = PurchaseServiceDouble::Install();
        });
        this->Start();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        store = this->template OnCanvas<ShopWindow>();
        ASSERT_NE(store, nullptr);
        this->Settle();
    }
    void QuitStore() {
        loaded_.Disconnect();
        this->Quit();
        store = nullptr;
        service = nullptr;
    }

    Engine::GameObject* Panel() const { return store->gameObject()->transform()->GetChild(0)->gameObject(); }
    // The tab's button: "RoyalCourt", "ArtifactSets", "RareOreSets".
    Engine::GameObject* TabButton(const std::string& name) const {
        return this->FindUnder(Panel(), "Tabs/Row2/" + name + "Tab");
    }
    Engine::GameObject* Page(const std::string& name) const { return this->FindUnder(Panel(), "Pages/" + name + "Page"); }
    std::vector<std::string> TabsOnRow() const {
        std::vector<std::string> names;
        for (const auto& tab : Tabs()->Tabs()) names.push_back(tab->gameObject()->name());
        return names;
    }
    bool FirstTabOn() const { return Tabs()->Tabs().front()->IsOn(); }
    void PressTab(const std::string& name) {
        this->PressUnder(Panel(), "Tabs/Row2/" + name + "Tab");
        this->Frames(2);
    }
    // The store opened from the HUD, then the tab pressed.
    void OpenPage(const std::string& name) {
        if (!store->gameObject()->activeInHierarchy()) {
            this->PressUnder(canvas, "Hud/RightButtons/OpenStore");
            this->Settle();
        }
        ASSERT_TRUE(store->gameObject()->activeInHierarchy());
        PressTab(name);
        ASSERT_TRUE(Page(name)->activeInHierarchy()) << name;
    }
    void CloseStore() {
        this->PressUnder(Panel(), "Close");
        this->Settle();
    }
    // A press on the price button under the object, then the store's answer.
    void Buy(Engine::GameObject* under, const std::string& productId, bool pays = true) {
        this->PressUnder(under, "Buy");
        ASSERT_FALSE(service->Requests().empty());
        EXPECT_EQ(service->Requests().back(), productId);
        if (pays)
            service->Complete(productId);
        else
            service->Fail(productId);
        this->Frames(2);
    }

    static Game::Purchasing::Purchases& Store() { return *Game::GameInfo::Instance()->Purchases(); }

    Engine::GameObject* canvas = nullptr;
    ShopWindow* store = nullptr;
    PurchaseServiceDouble* service = nullptr;

private:
    Pelm::UI::SwitchableTabs* Tabs() const {
        return this->FindUnder(Panel(), "Tabs")->template GetComponent<Pelm::UI::SwitchableTabs>();
    }

    Engine::ScopedConnection loaded_;
};

using StorePagesTest = StorePagesTestOf<>;

}  // namespace IsleTest
