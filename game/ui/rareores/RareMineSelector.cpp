/*
 * Connects the map's mine displays to the island's mine states by id and passes a selected mine to
 * the rare mine window. The displays and the window have to be set before Init, which makes one
 * subscription per bound display. Destroy drops them all.
 */
#include "game/ui/rareores/RareMineSelector.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/rareores/RareMineWindow.h"

namespace Game::UI::RareOres {

using Game::Core::World::RareOres::RareMineState;

void RareMineSelector::SetRareMines(std::vector<RareMineDisplay*> displays) {
    _rareMines.clear();
    for (RareMineDisplay* display : displays) _rareMines.emplace_back(display);
}

void RareMineSelector::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    Game::Island* island = gameInfo ? gameInfo->Island() : nullptr;
    if (island == nullptr) return;
    // Old connections go first, so a repeated Init does not leave two handlers on one display.
    selected_.clear();
    for (const auto& ref : _rareMines) {
        RareMineDisplay* display = ref.get();
        if (display == nullptr) continue;
        RareMineState* mine = island->RareOreMining().RareMines().GetItem(display->Id());
        if (mine == nullptr) continue;
        display->Init(*mine);
        selected_.emplace_back(display->Selected().Subscribe([this](RareMineState& state) { OnSelected(state); }));
        // Shown last, when the display already has its mine and its listener.
        display->gameObject()->SetActive(true);
    }
}

void RareMineSelector::Destroy() { selected_.clear(); }

void RareMineSelector::OnSelected(RareMineState& mine) {
    RareMineWindow* window = _rareMineWindow.get();
    // In any state other than Close the selection is dropped, so the window's mine is not swapped
    // while it is in use.
    if (window == nullptr || window->State() != Pelm::UI::Windows::Window::StateWindow::Close) return;
    window->Open(mine);
}

}  // namespace Game::UI::RareOres
