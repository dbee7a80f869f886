// The two windows that list an order's reward lines: the preview of what an
// order pays and what a sent order paid. Each opening adds a row per line and
// sizes the panel to show up to the most rows that fit, with half of the next
// one peeking out when there are more; the rows go when the window is hidden.
// The windows only show: whoever opens them grants the rewards.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "config/purchasing/SingleOfferData.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::UI::Windows {

class RewardItemsWindow : public Pelm::UI::Windows::Window {
public:
    // Builds one empty row under the given parent (the scene's row template).
    using ItemTemplate = std::function<RewardOfferItem*(Engine::GameObject* parent)>;

    // base + (shown - 1) x per, with shown = min(n, most) (1 for no rows), and half a row more past the most.
    static int PanelHeight(int rows, int baseHeight, int heightPerItem, int maxVisibleItems);

    using Pelm::UI::Windows::Window::Open;
    // Adds a row per line, in order, to those of an opening not yet hidden; sizes the panel; opens.
    void Open(const std::vector<Game::Purchasing::Data::SingleOfferData>& rewards);

    const std::vector<Engine::Ref<RewardOfferItem>>& Items() const { return _items; }

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetMainPanel(Engine::GameObject* panel) { _mainPanel = panel; }
    void SetBaseHeight(int height) { _baseHeight = height; }
    void SetHeightPerItem(int height) { _heightPerItem = height; }
    void SetMaxVisibleItems(int count) { _maxVisibleItems = count; }

    void OnDisable() override;

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Engine::GameObject> _mainPanel;
    int _baseHeight = 0;
    int _heightPerItem = 0;
    int _maxVisibleItems = 1;
    std::vector<Engine::Ref<RewardOfferItem>> _items;
};

// What an order pays, before it is sent.
class RewardPreviewWindow : public RewardItemsWindow {};

// What a sent order paid, with the confirmation button that closes it.
class RewardWindow : public RewardItemsWindow {
public:
    // Scene setup.
    void SetAwesomeButton(Engine::UI::Button* button) { _awesomeButton = button; }

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _awesomeButton;
    Pelm::ScopedConnection awesomeClick_;
};

}  // namespace Game::UI::Windows
