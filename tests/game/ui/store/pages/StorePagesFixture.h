// The live game scene with the store's pages of the progression features on a window of their own, for
// their tests: the window is opened by code and a page by its tab, and a purchase asked by a price
// button is answered by a stand-in for the purchase service.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartLists.h"
#include "game/scenes/StorePagesScene.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"

namespace IsleTest {

// Asked for a purchase, it waits for the test's word.
class PurchaseServiceStandIn : public Pelm::Purchasing::PelmIAPListener {
public:
    void Purchase(const std::string& productId) override {
        requests_.push_back(productId);
        OnPurchasing();
    }
    const std::vector<std::string>& Requests() const { return requests_; }
    void Complete(const std::string&) { OnPurchased(); }
    void Fail(const std::string&) { OnPurchaseFailed(); }

private:
    std::vector<std::string> requests_;
};

template <class Base = FactoryWindowTest>
class StorePagesTestOf : public Base {
protected:
    // The scene live (again after a Quit), the stand-in in the service's place and the pages filled.
    void StartStore() {
        this->Start();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        Engine::GameObject* serviceObject = Engine::GameObject::Create("PurchaseServiceStandIn");
        serviceObject->SetActive(false);
        service = serviceObject->AddComponent<PurchaseServiceStandIn>();
        Pelm::Purchasing::PelmIAPListener::ResetForTests();
        Pelm::Purchasing::PelmIAPListener::SetInstance(service);
        serviceObject->SetActive(true);

        namespace Kit = Game::Scenes::Kit;
        Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "PagesWindow", "royal_court.title", {1000, 1700});
        store = frame.object->AddComponent<Pelm::UI::Windows::Window>();
        store->SetCloseButtons({frame.close});
        Engine::GameObject* tabsObject = Kit::Area(frame.panel, "Tabs", {1000, 80}, {0, 660});
        Engine::GameObject* pages = Kit::Area(frame.panel, "Pages", {940, 1280}, {0, -150});
        const Kit::TabbedPages tabbed = Kit::TabPages(
            tabsObject, pages, {{"RoyalCourt", "royal_court.title"}, {"ArtifactSets", "artifacts.title"}, {"RareOreSets", "rare_ore.1.name"}},
            {300, 80}, 320);
        auto* tabs = tabsObject->GetComponent<Pelm::UI::SwitchableTabs>();
        Game::Scenes::StartLists lists;
        auto* court = Game::Scenes::BuildRoyalCourtStorePage(tabbed.pages[0]);
        const auto artifacts = Game::Scenes::BuildArtifactSetsStorePage(
            canvas, lists, tabbed.pages[1], tabs, tabbed.buttons[1]->gameObject()->GetComponent<Pelm::UI::SwitchableTabItem>());
        auto* ores = Game::Scenes::BuildRareOreStorePage(tabbed.pages[2]);
        frame.blockPanel->transform()->SetAsLastSibling();
        // What the store window does at the scene's start.
        for (auto* part : lists.Spread) part->Init();
        Game::Island& island = *Game::GameInfo::Instance()->Island();
        court->Init(Store().RoyalCourtOffers(), island.RoyalCourt().BonusesConfig());
        artifacts.page->Init(Store().ArtifactSets(), island.Artifacts().ArtifactRarities());
        ores->Init(Store().RareOreSets());
        this->Frames(2);
    }
    void QuitStore() {
        this->Quit();
        store = nullptr;
        service = nullptr;
    }

    Engine::GameObject* Panel() const { return store->gameObject()->transform()->GetChild(0)->gameObject(); }
    // The tab's button: "RoyalCourt", "ArtifactSets", "RareOreSets".
    Engine::GameObject* TabButton(const std::string& name) const { return this->FindUnder(Panel(), "Tabs/" + name + "Tab"); }
    Engine::GameObject* Page(const std::string& name) const { return this->FindUnder(Panel(), "Pages/" + name + "Page"); }
    std::vector<std::string> TabsOnRow() const {
        std::vector<std::string> names;
        for (const auto& tab : this->FindUnder(Panel(), "Tabs")->template GetComponent<Pelm::UI::SwitchableTabs>()->Tabs())
            names.push_back(tab->gameObject()->name());
        return names;
    }
    bool FirstTabOn() const {
        return this->FindUnder(Panel(), "Tabs")->template GetComponent<Pelm::UI::SwitchableTabs>()->Tabs().front()->IsOn();
    }
    void PressTab(const std::string& name) {
        this->PressUnder(Panel(), "Tabs/" + name + "Tab");
        this->Frames(2);
    }
    // The window opened, then the tab pressed.
    void OpenPage(const std::string& name) {
        if (!store->gameObject()->activeInHierarchy()) {
            store->Open();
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
    Pelm::UI::Windows::Window* store = nullptr;
    PurchaseServiceStandIn* service = nullptr;
};

using StorePagesTest = StorePagesTestOf<>;

}  // namespace IsleTest
