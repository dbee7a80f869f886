// The in-game store: one window with a row of tabs and a page behind each.
// The pages are filled once, when the scene starts; the tab checkers wake
// only after that, so a page with nothing to sell has its tab taken off.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/init/Initiation.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/store/SpecialOffersPage.h"
#include "game/ui/store/TempOfferPage.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"

namespace Game {
class GameInfo;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class ShopWindow : public Pelm::UI::Windows::Window,
                   public Pelm::Initialization::IThreadInitiation,
                   public Pelm::Initialization::IDestroyable {
public:
    // Fills every page, in the store's order, then wakes the tab checkers.
    void Init() override;
    void Destroy() override;

    using Window::Open;
    // Opens the window on that tab; a tab taken off the row leaves the first one.
    void Open(Pelm::UI::SwitchableTabItem* tab);
    void OpenManagersPage() { Open(_managersTab.get()); }
    void OpenTempOfferPage() { Open(_tempOfferTab.get()); }

    // Scene setup.
    void SetTempOfferPage(TempOfferPage* page) { _tempOfferPage = page; }
    void SetSpecialOffersPage(SpecialOffersPage* page) { _specialOffersPage = page; }
    void SetRoyalCourtPage(RoyalCourtPage* page) { _royalCourtPage = page; }
    void SetArtifactSetsPage(ArtifactSetsPage* page) { _artifactSetsPage = page; }
    void SetRareOreSetsPage(RareOre::RareOreSetsPage* page) { _rareOreSetsPage = page; }
    void SetManagersTab(Pelm::UI::SwitchableTabItem* tab) { _managersTab = tab; }
    void SetTempOfferTab(Pelm::UI::SwitchableTabItem* tab) { _tempOfferTab = tab; }
    // Built inactive; Init shows it at its end.
    void SetEmptyCheckers(Engine::GameObject* checkers) { _emptyCheckers = checkers; }

private:
    Engine::Ref<TempOfferPage> _tempOfferPage;
    Engine::Ref<SpecialOffersPage> _specialOffersPage;
    Engine::Ref<RoyalCourtPage> _royalCourtPage;
    Engine::Ref<ArtifactSetsPage> _artifactSetsPage;
    Engine::Ref<RareOre::RareOreSetsPage> _rareOreSetsPage;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _managersTab;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _tempOfferTab;
    Engine::Ref<Engine::GameObject> _emptyCheckers;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
