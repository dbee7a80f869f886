/*
 * Builds a row for each manager offer and moves the selection between them. Init finds the active
 * manager's slot, marks its row and subscribes to every row it builds; a row's Selected event then
 * leads to OnItemManagerSelected, which updates the marks, the slot and the save in turn.
 */
#include "game/ui/windows/expedition/ExpeditionManagersWindow.h"

#include <cstddef>

#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows {

void ExpeditionManagersWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr || !_itemTemplate) return;
    Game::ExpeditionManagerCollection& managers = gameInfo->Island()->Expeditions().Managers();
    _activeManager = &managers.ActiveManager();
    const int activeId = _activeManager->GetActiveManagerId();
    // Id 0 stands for no chosen manager. Offer Ids start at 1, so _currentManager then stays null
    // and the comparison in the loop marks no row.
    if (activeId != 0) _currentManager = managers.GetItem(activeId);
    for (Game::ExpeditionManagerOffer& offer : managers) {
        ExpeditionManagerOfferItem* item = _itemTemplate(_parentItems.get());
        if (item == nullptr) continue;
        item->Init(offer, *gameInfo->Currency());
        item->SetStateSelected(offer.Config().Id == activeId);
        item->gameObject()->SetActive(true);
        selected_.push_back(item->Selected().Subscribe(
            [this](Game::ExpeditionManagerOffer& chosen) { OnItemManagerSelected(chosen); }));
        _items.emplace_back(item);
    }
}

void ExpeditionManagersWindow::OnItemManagerSelected(Game::ExpeditionManagerOffer& offer) {
    // An offer that is not bought yet is nobody's to put to work.
    if (_activeManager == nullptr || !offer.IsPurchased()) return;
    // The old mark is cleared before the new one is set. Choosing the current manager again
    // therefore turns its row off and on, and it ends up selected.
    if (_currentManager != nullptr)
        if (ExpeditionManagerOfferItem* row = RowOf(*_currentManager)) row->SetStateSelected(false);
    _currentManager = &offer;
    if (ExpeditionManagerOfferItem* row = RowOf(offer)) row->SetStateSelected(true);
    _activeManager->Set(offer.Manager());
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

// Rows whose reference gives null are left out, so a position in this list need not match an offer
// Id as it does in RowOf.
std::vector<ExpeditionManagerOfferItem*> ExpeditionManagersWindow::Items() const {
    std::vector<ExpeditionManagerOfferItem*> items;
    for (const auto& item : _items)
        if (auto* row = item.get()) items.push_back(row);
    return items;
}

ExpeditionManagerOfferItem* ExpeditionManagersWindow::RowOf(const Game::ExpeditionManagerOffer& offer) const {
    // Id 1 maps to index 0 and Id 3 to index 2. The negative check comes before the cast, which
    // would turn -1 into a huge index.
    const int index = offer.Config().Id - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
    return _items[static_cast<std::size_t>(index)].get();
}

}  // namespace Game::UI::Windows
