/*
 * Builds the window's rows from a bought pack and destroys them when the window is disabled. Open
 * hands the pack to AddRewardRows, which calls back into one of the two Add overloads for each
 * line that gets a row, and both overloads append to _items. Init has to run before Open for
 * inspirations to appear, since without _gameInfo their lines get no row.
 */
#include "game/ui/store/confirm/PurchasedOfferWindow.h"

#include "game/model/state/GameInfo.h"
#include "game/ui/store/confirm/RewardRows.h"

namespace Game::Purchasing::UI {

void PurchasedOfferWindow::Init() {
    _gameInfo = Game::GameInfo::Instance();
}

void PurchasedOfferWindow::Open(const Data::MultiOfferData& pack) {
    AddRewardRows(
        pack.Content, _gameInfo ? _gameInfo->Inspiration() : nullptr,
        [this](const Data::SingleOfferData& reward) { Add(reward); },
        [this](const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count) { Add(config, count); });
    Window::Open();
}

void PurchasedOfferWindow::Add(const Data::SingleOfferData& reward) {
    Game::UI::Windows::RewardOfferItem* item = _rewardTemplate ? _rewardTemplate(_parentItems.get()) : nullptr;
    if (!item) return;
    item->Init(reward);
    item->gameObject()->SetActive(true);
    _items.emplace_back(item);
}

void PurchasedOfferWindow::Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count) {
    InspirationRewardOfferItem* item = _inspirationTemplate ? _inspirationTemplate(_parentItems.get()) : nullptr;
    if (!item) return;
    item->Init(config, count);
    item->gameObject()->SetActive(true);
    _items.emplace_back(item);
}

void PurchasedOfferWindow::OnDisable() {
    for (const auto& item : _items)
        if (auto* row = item.get()) Engine::Object::Destroy(row->gameObject());
    // Without this the next Open would append its rows after references to the destroyed ones.
    _items.clear();
}

}  // namespace Game::Purchasing::UI
