// The store in the live game scene, driven by presses: purchases offered (with the purchase double
// in the service's place, knowing the given products) or not, the HUD and the store window at
// hand, and the window's tab row and pages found by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "framework/settings/GameSettings.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/ui/store/ShopWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "support/PurchaseServiceDouble.h"

namespace IsleTest {

class StoreSceneTest : public FactoryWindowTest {
protected:
    using ShopWindow = Game::Purchasing::UI::Windows::InGameStore::ShopWindow;

    static Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
    static Game::Purchasing::Purchases& Store() { return *Model().Purchases(); }

    // Loads the game scene until it is live. With purchases offered the double takes the service's
    // place before anything asks it, priced for `products`.
    void StartStore(bool purchasesOffered, std::vector<std::pair<std::string, std::string>> products = {}) {
        offered_ = purchasesOffered;
        products_ = products;
        loaded_ = Engine::SceneManager::SceneLoaded().Subscribe([this, purchasesOffered, products](Engine::Scene*) {
            Pelm::Settings::GameSettings::Instance()->SetIsPurchaseAvailable(purchasesOffered);
            if (!purchasesOffered || service != nullptr) return;
            service = PurchaseServiceDouble::Install();
            for (const auto& [id, price] : products) service->AddProduct(id, price);
        });
        Start();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        hud = FindUnder(canvas, "Hud");
        ASSERT_NE(hud, nullptr);
        store = OnCanvas<ShopWindow>();
        ASSERT_NE(store, nullptr);
        Settle();
    }
    // Ends the run as the application does (with its save) and starts it again from the files, as
    // it was started.
    void RestartStore() {
        Quit();
        loaded_.Disconnect();
        service = nullptr;
        StartStore(offered_, products_);
    }
    void TearDown() override {
        loaded_.Disconnect();
        FactoryWindowTest::TearDown();
        Engine::Clock::ClearOverride();
    }

    Engine::GameObject* Panel() const { return store->gameObject()->transform()->GetChild(0)->gameObject(); }
    Engine::GameObject* StoreButton() const { return FindUnder(hud, "RightButtons/OpenStore"); }
    // The object at the path under the page area of the tab ("TempOffer": "Pages/TempOfferPage/...").
    Engine::GameObject* OnPage(const std::string& tab, const std::string& path = "") const {
        return FindUnder(Panel(), "Pages/" + tab + "Page" + (path.empty() ? "" : "/" + path));
    }
    bool PageShown(const std::string& tab) const {
        Engine::GameObject* page = OnPage(tab);
        EXPECT_NE(page, nullptr) << tab;
        return page && page->activeInHierarchy();
    }
    // The text of the object at the path on the page (its label's, or the first under it).
    std::string TextOnPage(const std::string& tab, const std::string& path) const {
        Engine::GameObject* object = OnPage(tab, path);
        EXPECT_NE(object, nullptr) << tab << "/" << path;
        if (!object) return {};
        auto* text = object->GetComponent<Engine::UI::Text>();
        if (!text) text = object->GetComponentInChildren<Engine::UI::Text>(true);
        return text ? text->text() : std::string();
    }
    void PressOnPage(const std::string& tab, const std::string& path) { PressUnder(Panel(), "Pages/" + tab + "Page/" + path); }
    Pelm::UI::SwitchableTabs* Tabs() const { return FindUnder(Panel(), "Tabs")->GetComponent<Pelm::UI::SwitchableTabs>(); }
    // The names of the tabs left on the row, in order.
    std::vector<std::string> TabsOnRow() const {
        std::vector<std::string> names;
        for (const auto& tab : Tabs()->Tabs()) names.push_back(tab->gameObject()->name());
        return names;
    }
    bool OnRow(const std::string& tab) const {
        for (const std::string& name : TabsOnRow())
            if (name == tab + "Tab") return true;
        return false;
    }
    // Opens the store from the HUD's store button and lets the animation end.
    void OpenStore() {
        PressUnder(hud, "RightButtons/OpenStore");
        Settle();
    }
    // Presses the tab's button and lets its page settle.
    void PressTab(const std::string& tab) {
        for (const char* row : {"Row1", "Row2"}) {
            const std::string path = std::string("Tabs/") + row + "/" + tab + "Tab";
            if (FindUnder(Panel(), path) == nullptr) continue;
            PressUnder(Panel(), path);
            Frames(2);  // the page's rows laid out
            return;
        }
        ADD_FAILURE() << "no tab " << tab;
    }

    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* hud = nullptr;
    ShopWindow* store = nullptr;
    PurchaseServiceDouble* service = nullptr;

private:
    Engine::ScopedConnection loaded_;
    bool offered_ = false;
    std::vector<std::pair<std::string, std::string>> products_;
};

}  // namespace IsleTest
