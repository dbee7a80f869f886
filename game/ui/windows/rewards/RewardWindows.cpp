/*
 * Builds the reward rows, sizes the panel to them and opens the window; hiding it destroys the
 * rows again.
 */
#include "game/ui/windows/rewards/RewardWindows.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Game::UI::Windows {

// With base 300, 100 per item and at most 4 visible, 3 rows give 500 and 6 rows give 300 + 300 +
// 50 = 650.
int RewardItemsWindow::PanelHeight(int rows, int baseHeight, int heightPerItem, int maxVisibleItems) {
    const int visible = rows <= 0 ? 1 : std::min(rows, maxVisibleItems);
    int height = baseHeight + (visible - 1) * heightPerItem;
    if (rows > maxVisibleItems) height += heightPerItem / 2;
    return height;
}

void RewardItemsWindow::Open(const std::vector<Game::Purchasing::Data::SingleOfferData>& rewards) {
    if (_itemTemplate)
        for (const auto& reward : rewards) {
            RewardOfferItem* item = _itemTemplate(_parentItems.get());
            if (item == nullptr) continue;
            item->Init(reward);
            item->gameObject()->SetActive(true);
            _items.emplace_back(item);
        }
    if (auto* panel = _mainPanel.get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(panel->transform())) {
            // Counts the rows held, not the rewards passed in: lines the template returned null
            // for take no space, while rows from an opening not yet hidden do.
            const int height =
                PanelHeight(static_cast<int>(_items.size()), _baseHeight, _heightPerItem, _maxVisibleItems);
            rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(height)});
        }
    Open();
}

void RewardItemsWindow::OnDisable() {
    for (const auto& item : _items)
        if (auto* row = item.get()) Engine::Object::Destroy(row->gameObject());
    // Without this the next opening would count the destroyed rows in its height.
    _items.clear();
}

void RewardWindow::Awake() {
    if (auto* button = _awesomeButton.get()) awesomeClick_ = button->onClick().Subscribe([this] { Close(); });
    RewardItemsWindow::Awake();
}

}  // namespace Game::UI::Windows
