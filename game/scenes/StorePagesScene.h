// The store's pages of the progression features, each built into the page area of its tab: the
// royal court's premium masters, the artifact sets with their details window, and the rare-ore
// sets' point allocation. The store window fills them when the scene starts.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Pelm::UI {
class SwitchableTabItem;
class SwitchableTabs;
}  // namespace Pelm::UI
namespace Game::Purchasing::UI::Windows::InGameStore {
class ArtifactSetsPage;
class ArtifactsPageActivity;
class RoyalCourtPage;
namespace RareOre {
class RareOreSetsPage;
}
}  // namespace Game::Purchasing::UI::Windows::InGameStore
namespace Game::Purchasing::UI::Windows::ArtifactSetDetails {
class ArtifactSetDetailsWindow;
}

namespace Game::Scenes {

// A row an offer, stacked from the top of the page.
Game::Purchasing::UI::Windows::InGameStore::RoyalCourtPage* BuildRoyalCourtStorePage(Engine::GameObject* page);

struct ArtifactSetsStorePage {
    Game::Purchasing::UI::Windows::InGameStore::ArtifactSetsPage* page = nullptr;
    Game::Purchasing::UI::Windows::InGameStore::ArtifactsPageActivity* activity = nullptr;
    // Over the whole canvas; not among the HUD's covering windows, as it opens over the store.
    Game::Purchasing::UI::Windows::ArtifactSetDetails::ArtifactSetDetailsWindow* detailsWindow = nullptr;
};

// The rows, a notice shown while the artifacts are out of reach, the tab's watcher on the tab's own
// object (which it hides with the last set) and the details window on the canvas. The watcher and the
// window start with the frame-spread list.
ArtifactSetsStorePage BuildArtifactSetsStorePage(Engine::GameObject* canvas, StartLists& start, Engine::GameObject* page,
                                                 Pelm::UI::SwitchableTabs* tabs, Pelm::UI::SwitchableTabItem* tab);

// The browser over the sets: the set's name, the points left, a row an ore with its count and the add
// and take-back presses, the step selector, the arrows to the other sets and the price button.
Game::Purchasing::UI::Windows::InGameStore::RareOre::RareOreSetsPage* BuildRareOreStorePage(Engine::GameObject* page);

}  // namespace Game::Scenes
