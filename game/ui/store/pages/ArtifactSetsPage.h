// The store's artifact sets: a row a set not bought yet, with its rarity,
// durability, repairability and the icons of its six artifacts, and a button
// to the set's details. The artifact tab is marked available once the
// artifacts feature is reachable, and leaves the tab row with its last set.
#pragma once

#include <functional>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"
#include "game/ui/store/pages/ArtifactSlotIcons.h"

namespace Game {
class IslandRegion;
class Prestige;
}  // namespace Game

namespace Game::Core::World::Artifacts {
class ArtifactRarities;
class ArtifactSetState;
class ArtifactSetStateCollection;
}  // namespace Game::Core::World::Artifacts

namespace Game::Purchasing::UI::Windows::InGameStore {

using Game::Core::World::Artifacts::ArtifactSetState;

class ArtifactSetItem : public Engine::Behaviour {
public:
    Pelm::Event<ArtifactSetItem*>& Purchased() { return purchased_; }
    Pelm::Event<ArtifactSetState&>& DetailsOpened() { return detailsOpened_; }

    void Init(ArtifactSetState& state, const Game::Core::World::Artifacts::Data::ChanceOfRarityData& rarityData);
    ArtifactSetState* State() const { return _artifactSetState; }

    // Scene setup.
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetSlotIcons(ArtifactSlotIcons icons) { _icons = std::move(icons); }
    void SetRareDisplay(Pelm::Localizations::LocalizedTmp* label) { _rareDisplay = label; }
    void SetDurabilityDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _durabilityDisplay = label; }
    void SetRepairabilitySwitch(Pelm::Switches::Common::Switch* state) { _repairabilitySwitch = state; }
    void SetOpenDetailsButton(Engine::UI::Button* button) { _openDetailsButton = button; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    ArtifactSlotIcons _icons;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _rareDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _durabilityDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _repairabilitySwitch;
    Engine::Ref<Engine::UI::Button> _openDetailsButton;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Pelm::EventSource<ArtifactSetItem*> purchased_;
    Pelm::EventSource<ArtifactSetState&> detailsOpened_;
    ArtifactSetState* _artifactSetState = nullptr;
    Pelm::ScopedConnection statePurchased_;
    Pelm::ScopedConnection buttonPurchased_;
    Pelm::ScopedConnection detailsClick_;
};

class ArtifactSetsPage : public Engine::Behaviour {
public:
    // Makes a row, inactive, under the container it is given.
    using ItemTemplate = std::function<ArtifactSetItem*(Engine::GameObject* parent)>;

    // Raised on every change of IsEmpty, also while the page is filled: a page that starts empty says so.
    Pelm::Event<ArtifactSetsPage*>& Empty() { return empty_; }
    bool IsEmpty() const { return _isEmpty; }

    void Init(Game::Core::World::Artifacts::ArtifactSetStateCollection& artifactSets,
              const Game::Core::World::Artifacts::ArtifactRarities& artifactRarities);

    // The rows still for sale, in the sets' order.
    std::vector<ArtifactSetItem*> Items() const;

    // Scene setup.
    void SetArtifactSetDetailsWindow(ArtifactSetDetails::ArtifactSetDetailsWindow* window) {
        _artifactSetDetailsWindow = window;
    }
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDestroy() override;

private:
    struct Row {
        Engine::Ref<ArtifactSetItem> item;
        Pelm::ScopedConnection purchased;
        Pelm::ScopedConnection detailsOpened;
    };

    void SetIsEmpty(bool isEmpty);
    void OnItemPurchased(ArtifactSetItem* item);

    Engine::Ref<ArtifactSetDetails::ArtifactSetDetailsWindow> _artifactSetDetailsWindow;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Pelm::EventSource<ArtifactSetsPage*> empty_;
    bool _isEmpty = false;
    std::vector<Row> _items;
};

// The artifact tab's own watcher: it takes the tab off the row once the page is empty, and marks the
// tab available while the region of rare mine 1 is open or after the first prestige.
class ArtifactsPageActivity : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    // Runs before the component is first enabled.
    void Init() override;

    // Scene setup.
    void SetTabs(Pelm::UI::SwitchableTabs* tabs) { _tabs = tabs; }
    void SetTabItem(Pelm::UI::SwitchableTabItem* tab) { _tabItem = tab; }
    void SetAvailableSwitch(Pelm::Switches::Common::Switch* state) { _availableSwitch = state; }
    void SetPage(ArtifactSetsPage* page) { _page = page; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
    void RemoveTab();

    Engine::Ref<Pelm::UI::SwitchableTabs> _tabs;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _tabItem;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableSwitch;
    Engine::Ref<ArtifactSetsPage> _page;
    Game::IslandRegion* _region = nullptr;
    Game::Prestige* _prestige = nullptr;
    bool removed_ = false;
    Pelm::ScopedConnection empty_;
    Pelm::ScopedConnection regionOpened_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
