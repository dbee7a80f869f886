/*
 * Mirrors the set of running inspirations in a fixed row of slots. A slot listens to its own
 * flag's end, empties itself and raises Freed, and the page answers by filling all slots again by
 * index. A newly added flag needs no such pass and goes into the first empty slot. The page
 * listens for additions only while enabled, and Render on enabling catches up with what changed in
 * between.
 */
#include "game/ui/windows/inspirations/ActiveInspirationPage.h"

#include "game/model/economy/inspirations/Inspiration.h"

namespace Game::UI::Windows::Inspirations {

// --- ActiveInspirationItem ---

void ActiveInspirationItem::SetInspiration(FlagInspiration& flag) {
    Clear();
    _flagInspiration = &flag;
    if (auto* icon = _icon.get()) icon->SetSprite(flag.Config().Icon);
    deactivated_ = flag.Deactivated().Subscribe([this](FlagInspiration&) { OnDeactivated(); });
    if (auto* timer = _timer.get()) timer->Init(flag.Timer());
    ApplyFree();
}

// Raises no Freed, because Render calls this for each slot and is itself the answer to Freed;
// raising it here would start Render again from within its own loop.
void ActiveInspirationItem::Clear() {
    if (!_flagInspiration) return;
    deactivated_.Disconnect();
    _flagInspiration = nullptr;
    ApplyFree();
}

// Unlike Clear, leaves the icon and the switch untouched and only drops the connection and the
// pointer.
void ActiveInspirationItem::Destroy() {
    deactivated_.Disconnect();
    _flagInspiration = nullptr;
}

void ActiveInspirationItem::ApplyFree() {
    const bool empty = IsEmpty();
    if (auto* s = _freeSwitch.get()) s->SetState(empty);
    if (auto* icon = _icon.get(); icon && empty) icon->SetSprite(_freeFlag);
}

// The slot is emptied before Freed is raised, so the page's Render finds it already free and its
// Clear returns at once.
void ActiveInspirationItem::OnDeactivated() {
    deactivated_.Disconnect();
    _flagInspiration = nullptr;
    ApplyFree();
    freed_.Raise();
}

// --- ActiveInspirationPage ---

void ActiveInspirationPage::Init(Game::Inspiration& inspiration) {
    _activeInspiration = &inspiration.ActiveInspiration();
    // Slots are built once. A later call changes only the bound set and returns here.
    if (!_items.empty() || !_slotTemplate) return;
    for (int i = 0; i < Game::ActiveInspiration::Maximum; ++i) {
        ActiveInspirationItem* item = _slotTemplate(_slotParent.get());
        if (!item) continue;
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
        freed_.push_back(item->Freed().Subscribe([this] { Render(); }));
    }
    // An OnEnable that ran before binding returned early, so a page already on screen is enabled
    // again here to draw and subscribe.
    if (gameObject()->activeInHierarchy()) {
        OnDisable();
        OnEnable();
    }
}

void ActiveInspirationPage::Destroy() {
    freed_.clear();
    added_.Disconnect();
    for (const auto& ref : _items)
        if (ActiveInspirationItem* item = ref.get()) item->Destroy();
}

void ActiveInspirationPage::Render() {
    if (!_activeInspiration) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        ActiveInspirationItem* item = _items[i].get();
        if (!item) continue;
        // Example: with A, B and C shown, if index 0 now gives B and index 1 gives C, they land in
        // slots 0 and 1 and slot 2 stays free.
        item->Clear();
        if (FlagInspiration* flag = _activeInspiration->GetItemByIndex(static_cast<int>(i)))
            item->SetInspiration(*flag);
    }
}

std::vector<ActiveInspirationItem*> ActiveInspirationPage::Items() const {
    std::vector<ActiveInspirationItem*> items;
    for (const auto& ref : _items)
        if (ActiveInspirationItem* item = ref.get()) items.push_back(item);
    return items;
}

void ActiveInspirationPage::OnEnable() {
    if (!_activeInspiration) return;  // not bound yet
    Render();
    added_ = _activeInspiration->Added().Subscribe([this](FlagInspiration& flag) { OnAdded(flag); });
}

void ActiveInspirationPage::OnDisable() {
    added_.Disconnect();
    for (const auto& ref : _items)
        if (ActiveInspirationItem* item = ref.get()) item->Clear();
}

void ActiveInspirationPage::OnAdded(FlagInspiration& flag) {
    for (const auto& ref : _items) {
        ActiveInspirationItem* item = ref.get();
        if (item && item->IsEmpty()) {
            item->SetInspiration(flag);
            return;
        }
    }
}

}  // namespace Game::UI::Windows::Inspirations
