// The artifacts window and the way into it: the open button leads to a lock
// window listing the regions still to open until rare mine 1's region opens
// (or from prestige level 2 on); the window has the list tab (one equipped
// slot per artifact type, and the artifacts of the chosen type, which a press
// equips or opens) and the crafting tab.
#pragma once

#include <functional>
#include <utility>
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
#include "framework/ui/switches/State.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/artifacts/ArtifactCraftTab.h"
#include "game/ui/artifacts/ArtifactItem.h"
#include "game/ui/artifacts/ArtifactWindow.h"
#include "game/ui/windows/orders/OrdersEntry.h"

namespace Game {
class IslandRegion;
}

namespace Game::UI::Artifacts {

using Core::World::Artifacts::ArtifactType;

// The lock window: the region that opens the artifacts and one row per region up to it.
class ArtifactsLockWindow : public Pelm::UI::Windows::Window {
public:
    void Init(Game::IslandRegion& region);
    const std::vector<Engine::Ref<Windows::RegionRequiredProductItem>>& ProductItems() const { return _productItems; }

    // Scene setup: at least as many rows as the region's Id.
    void SetArtifactRequiredDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _artifactRequiredDisplay = label; }
    void SetProductItems(std::vector<Engine::Ref<Windows::RegionRequiredProductItem>> items) {
        _productItems = std::move(items);
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _artifactRequiredDisplay;
    std::vector<Engine::Ref<Windows::RegionRequiredProductItem>> _productItems;
};

// A type tab of the artifact list.
class ArtifactGroupTabItem : public Pelm::UI::SwitchableTabItem {
public:
    ArtifactType GetArtifactType() const { return _artifactType; }
    // Scene setup.
    void SetArtifactType(ArtifactType type) { _artifactType = type; }

private:
    ArtifactType _artifactType = ArtifactType::Null;
};

// The equipped slot of one type: the equipped artifact's icon, a warning while it is broken; its
// press shows the artifacts of its type.
class ActiveArtifactItem : public Engine::Behaviour {
public:
    ArtifactType GetArtifactType() const { return _artifactType; }
    ArtifactState* CurrentArtifact() const { return _currentArtifact; }

    void Init(ArtifactStateGroup& group);
    void Release();

    // Scene setup.
    void SetArtifactIcon(Engine::UI::Image* image) { _artifactIcon = image; }
    void SetWarningSwitch(Pelm::Switches::Common::Switch* state) { _warningSwitch = state; }
    void SetActiveArtifactSwitch(Pelm::Switches::Common::Switch* state) { _activeArtifactSwitch = state; }
    void SetSwitchableTabItem(Pelm::UI::SwitchableTabItem* tab) { _switchableTabItem = tab; }
    void SetArtifactType(ArtifactType type) { _artifactType = type; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }

    void OnDestroy() override { Release(); }

private:
    void Show(ArtifactState* artifact);

    Engine::Ref<Engine::UI::Image> _artifactIcon;
    Engine::Ref<Pelm::Switches::Common::Switch> _warningSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _activeArtifactSwitch;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _switchableTabItem;
    ArtifactType _artifactType = ArtifactType::Null;
    Engine::Ref<Engine::UI::Button> _selectButton;
    ArtifactStateGroup* _artifactStateGroup = nullptr;
    ArtifactState* _currentArtifact = nullptr;
    Pelm::ScopedConnection activeChanged_;
    Pelm::ScopedConnection brokenChanged_;
    Pelm::ScopedConnection destroyed_;
    Pelm::ScopedConnection click_;
};

class ActiveArtifactsDisplay : public Engine::Behaviour {
public:
    void Init(ArtifactStateCollection& artifacts);
    const std::vector<Engine::Ref<ActiveArtifactItem>>& Items() const { return _activeArtifactItems; }

    // Scene setup: a slot for every type.
    void SetActiveArtifactItems(std::vector<Engine::Ref<ActiveArtifactItem>> items) { _activeArtifactItems = std::move(items); }

    void OnDestroy() override;

private:
    std::vector<Engine::Ref<ActiveArtifactItem>> _activeArtifactItems;
};

// The artifacts of the chosen type, highest rarity first; rows are made ahead and kept.
class ArtifactsDisplay : public Engine::Behaviour {
public:
    static constexpr int RowsAhead = 5;
    using ItemTemplate = std::function<ArtifactItem*(Engine::GameObject* parent)>;

    void Init(ArtifactStateCollection& artifacts);
    const std::vector<Engine::Ref<ArtifactItem>>& Items() const { return _items; }
    ArtifactStateGroup* Group() const { return _artifactStateGroup; }

    // Scene setup.
    void SetArtifactWindow(ArtifactWindow* window) { _artifactWindow = window; }
    void SetSwitchableTabs(Pelm::UI::SwitchableTabs* tabs) { _switchableTabs = tabs; }
    void SetEmptyArtifactsSwitch(Pelm::Switches::Common::Switch* state) { _emptyArtifactsSwitch = state; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    // The list's scroll content, put back to the top at every switch.
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    ArtifactItem* CreateItem();
    void OnSwitched(Pelm::UI::SwitchableTabItem* tab);
    void Fill(ArtifactState& artifact);
    void UpdateEmpty();
    void OnSelected(ArtifactState& artifact);

    Engine::Ref<ArtifactWindow> _artifactWindow;
    Engine::Ref<Pelm::UI::SwitchableTabs> _switchableTabs;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptyArtifactsSwitch;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    ArtifactStateGroup* _artifactStateGroup = nullptr;
    ArtifactStateCollection* _artifacts = nullptr;
    std::vector<Engine::Ref<ArtifactItem>> _items;
    int _index = 0;
    std::vector<Pelm::ScopedConnection> rowConnections_;
    Pelm::ScopedConnection switched_;
    Pelm::ScopedConnection added_;
    Pelm::ScopedConnection removed_;
};

class ArtifactsTab : public Engine::Behaviour {
public:
    void Init(ArtifactStateCollection& artifacts);

    ActiveArtifactsDisplay* Slots() const { return _activeArtifactsDisplay.get(); }
    ArtifactsDisplay* List() const { return _artifactsDisplay.get(); }

    // Scene setup.
    void SetActiveArtifactsDisplay(ActiveArtifactsDisplay* display) { _activeArtifactsDisplay = display; }
    void SetArtifactsDisplay(ArtifactsDisplay* display) { _artifactsDisplay = display; }

private:
    Engine::Ref<ActiveArtifactsDisplay> _activeArtifactsDisplay;
    Engine::Ref<ArtifactsDisplay> _artifactsDisplay;
};

class ArtifactsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Frame-spread scene start: the list tab, then the crafting tab.
    void Init() override;

    ArtifactsTab* ListTab() const { return _artifactsTab.get(); }
    ArtifactCraftTab* CraftTab() const { return _artifactCraftTab.get(); }

    // Scene setup.
    void SetArtifactsTab(ArtifactsTab* tab) { _artifactsTab = tab; }
    void SetArtifactCraftTab(ArtifactCraftTab* tab) { _artifactCraftTab = tab; }

private:
    Engine::Ref<ArtifactsTab> _artifactsTab;
    Engine::Ref<ArtifactCraftTab> _artifactCraftTab;
};

// Whether the artifacts are open, and the open button's press: the window when they are, else the lock window.
class ArtifactsUnlockChecker : public Engine::Behaviour,
                               public Pelm::Initialization::IThreadInitiation,
                               public Pelm::Initialization::IDestroyable {
public:
    // From this prestige level on the artifacts are open whatever the regions.
    static constexpr int OpenPrestigeLevel = 2;

    Pelm::Event<bool>& AvailableChanged() { return availableChanged_; }
    bool IsAvailable() const { return _isAvailable; }

    void Init() override;
    void Destroy() override;
    void OpenArtifacts();

    // Scene setup.
    void SetArtifactsWindow(ArtifactsWindow* window) { _artifactsWindow = window; }
    void SetArtifactsLockWindow(ArtifactsLockWindow* window) { _artifactsLockWindow = window; }
    void SetOpenArtifactsButton(Engine::UI::Button* button) { _openArtifactsButton = button; }

private:
    void SetIsAvailable(bool isAvailable);

    Engine::Ref<ArtifactsWindow> _artifactsWindow;
    Engine::Ref<ArtifactsLockWindow> _artifactsLockWindow;
    Engine::Ref<Engine::UI::Button> _openArtifactsButton;
    Pelm::EventSource<bool> availableChanged_;
    bool _isAvailable = false;
    Game::IslandRegion* _region = nullptr;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection click_;
};

// The open button's unlocked look.
class ArtifactAvailableState : public Engine::Behaviour {
public:
    // Scene setup.
    void SetArtifactsUnlockChecker(ArtifactsUnlockChecker* checker) { _artifactsUnlockChecker = checker; }
    void SetOpenSwitch(Pelm::Switches::Common::Switch* state) { _openSwitch = state; }

    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

private:
    Engine::Ref<ArtifactsUnlockChecker> _artifactsUnlockChecker;
    Engine::Ref<Pelm::Switches::Common::Switch> _openSwitch;
    Pelm::ScopedConnection changed_;
};

}  // namespace Game::UI::Artifacts
