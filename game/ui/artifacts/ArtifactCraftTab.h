// The crafting tab of the artifacts window: the artifact groups with their
// fill, the chosen group's header (stock, quality, repairability chance), the
// crafting ores in stock for the chosen amounts, the window that changes those
// amounts, the window of rarity chances at the current quality, and the
// popup that shows a crafted artifact.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/artifacts/ArtifactWindow.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::Core::World::Artifacts {
class ArtifactStateCollection;
class ArtifactStateGroup;
class RareOreCraftingState;
class RareOreCraftingStateCollection;
}  // namespace Game::Core::World::Artifacts

namespace Game::UI::Artifacts {

using Core::World::Artifacts::ArtifactStateCollection;
using Core::World::Artifacts::ArtifactStateGroup;
using Core::World::Artifacts::RareOreCraftingState;
using Core::World::Artifacts::RareOreCraftingStateCollection;

// Shows a value as its percent with two decimals, without a sign of its own.
std::string PercentText(double value);

// One group: icon, name and "artifacts/capacity"; its press selects the group.
class ArtifactGroupItem : public Engine::Behaviour {
public:
    Pelm::Event<ArtifactStateGroup&>& Selected() { return selected_; }
    ArtifactStateGroup* Group() const { return _artifactStateGroup; }

    void Init(ArtifactStateGroup& group);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetCapacityArtifactsDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _capacityArtifactsDisplay = label; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }

    void OnEnable() override;
    void OnDisable() override { capacityChanged_.Disconnect(); }
    void OnDestroy() override { click_.Disconnect(); }

private:
    void Render();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _capacityArtifactsDisplay;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Pelm::EventSource<ArtifactStateGroup&> selected_;
    ArtifactStateGroup* _artifactStateGroup = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection capacityChanged_;
};

// The group rows, one per group in the collection's order; a row's press is the list's Selected.
class ArtifactGroupsDisplay : public Engine::Behaviour {
public:
    using ItemTemplate = std::function<ArtifactGroupItem*(Engine::GameObject* parent)>;

    Pelm::Event<ArtifactStateGroup&>& Selected() { return selected_; }
    void Init(ArtifactStateCollection& artifacts);
    std::vector<ArtifactGroupItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDestroy() override { connections_.clear(); }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Pelm::EventSource<ArtifactStateGroup&> selected_;
    std::vector<Engine::Ref<ArtifactGroupItem>> _items;
    std::vector<Pelm::ScopedConnection> connections_;
};

// The chosen group: icon, name, its stock against capacity (marked when full), the quality and
// the repairability chance the chosen ore amounts give.
class SelectedArtifactGroupDisplay : public Engine::Behaviour {
public:
    void Init(RareOreCraftingStateCollection& crafting);
    void SetArtifactGroup(ArtifactStateGroup& group);
    ArtifactStateGroup* CurrentGroup() const { return _currentGroup; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetInStockDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStockDisplay = label; }
    void SetArtifactQualityDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _artifactQualityDisplay = label; }
    void SetChanceRepairabilityDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _chanceRepairabilityDisplay = label;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderStock();
    void RenderChances();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStockDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _artifactQualityDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _chanceRepairabilityDisplay;
    ArtifactStateGroup* _currentGroup = nullptr;
    RareOreCraftingStateCollection* _rareOreCraftingStateCollection = nullptr;
    Pelm::ScopedConnection capacityChanged_;
    Pelm::ScopedConnection qualityChanged_;
    Pelm::ScopedConnection repairabilityChanged_;
};

// One row of the rarity chances: icon, rarity-coloured name and chance.
class ArtifactRarityItem : public Engine::Behaviour {
public:
    void Init(const Core::World::Artifacts::Data::ChanceOfRarityData& row, double chance);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetDroppedChanceDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _droppedChanceDisplay = label; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _droppedChanceDisplay;
};

// The chances of each rarity at the quality of the moment it opens; its rows last while it is open.
class ArtifactRarityWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    using ItemTemplate = std::function<ArtifactRarityItem*(Engine::GameObject* parent)>;

    void Init() override;
    void Open() override;
    std::vector<ArtifactRarityItem*> Items() const;

    // Scene setup.
    void SetArtifactQualityDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _artifactQualityDisplay = label; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDisable() override;

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _artifactQualityDisplay;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    ArtifactStateCollection* _artifacts = nullptr;
    std::vector<Engine::Ref<ArtifactRarityItem>> _items;
};

// The craft panel: the craft button, on while the group has room and every chosen amount is in stock.
class ArtifactCraftingDisplay : public Engine::Behaviour {
public:
    void Init(ArtifactStateCollection& artifacts);
    void SetArtifactGroup(ArtifactStateGroup& group);
    // Crafts for the group; nothing when it is full or an ore is short.
    void Craft();

    // Scene setup.
    void SetArtifactRarityWindow(ArtifactRarityWindow* window) { _artifactRarityWindow = window; }
    void SetAvailableCraftSwitch(Pelm::Switches::ButtonSwitch* state) { _availableCraftSwitch = state; }
    void SetRaritiesButton(Engine::UI::Button* button) { _raritiesButton = button; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Evaluate();

    Engine::Ref<ArtifactRarityWindow> _artifactRarityWindow;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _availableCraftSwitch;
    Engine::Ref<Engine::UI::Button> _raritiesButton;
    ArtifactStateCollection* _artifacts = nullptr;
    ArtifactStateGroup* _artifactStateGroup = nullptr;
    Pelm::ScopedConnection craftClick_;
    Pelm::ScopedConnection raritiesClick_;
    Pelm::ScopedConnection capacityChanged_;
    Pelm::ScopedConnection availableChanged_;
};

// One crafting ore of the tab: its icon and chosen amount, lit while the stock covers it.
class RareOreMiniItem : public Engine::Behaviour {
public:
    Pelm::Event<>& Selected() { return selected_; }
    int Id() const { return _id; }

    void Init(RareOreCraftingState& state);

    // Scene setup.
    void SetId(int id) { _id = id; }
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetRequireOreDisplay(Pelm::Localizations::LocalizedTmp* label) { _requireOreDisplay = label; }
    void SetAvailableOre(Pelm::Switches::Common::Switch* state) { _availableOre = state; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { click_.Disconnect(); }

private:
    void Render();

    int _id = 0;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _requireOreDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableOre;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Pelm::EventSource<> selected_;
    RareOreCraftingState* _rareOreCraftingState = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection volumeChanged_;
    Pelm::ScopedConnection stockChanged_;
};

// One ore of the ore-amount window: the chosen amount with its plus and minus by the step, and
// what it adds to the quality (or to the repairability chance, for the repairability ore).
class RareOreCraftingItem : public Engine::Behaviour {
public:
    void Init(RareOreCraftingState& state, Pelm::UI::Multipliers::IMultiplier& multiplier);
    void AddVolume();
    void SubVolume();

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetTargetVolumeDisplay(Pelm::Localizations::LocalizedTmp* label) { _targetVolumeDisplay = label; }
    void SetArtifactQualityDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _artifactQualityDisplay = label; }
    void SetBonusSwitch(Pelm::Switches::Common::Switch* state) { _bonusSwitch = state; }
    void SetAddButton(Engine::UI::Button* button) { _addButton = button; }
    void SetSubButton(Engine::UI::Button* button) { _subButton = button; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Render();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _targetVolumeDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _artifactQualityDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _bonusSwitch;
    Engine::Ref<Engine::UI::Button> _addButton;
    Engine::Ref<Engine::UI::Button> _subButton;
    RareOreCraftingState* _rareOreCraftingState = nullptr;
    Pelm::UI::Multipliers::IMultiplier* _multiplier = nullptr;
    Pelm::ScopedConnection addClick_;
    Pelm::ScopedConnection subClick_;
    Pelm::ScopedConnection volumeChanged_;
    Pelm::ScopedConnection qualityChanged_;
};

// The ore-amount rows with their step selector, kept in the player's settings.
class RareOreCraftingDisplay : public Engine::Behaviour {
public:
    using ItemTemplate = std::function<RareOreCraftingItem*(Engine::GameObject* parent)>;

    void Init(RareOreCraftingStateCollection& crafting);
    std::vector<RareOreCraftingItem*> Items() const;

    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _rarePreCraftingMultiplierTransmitter;
    std::vector<Engine::Ref<RareOreCraftingItem>> _items;
};

// The window that changes the chosen ore amounts, headed by the group they are for.
class RareOreCraftingWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;
    void Open(ArtifactStateGroup& group);

    SelectedArtifactGroupDisplay* Header() const { return _artifactGroupDisplay.get(); }
    RareOreCraftingDisplay* List() const { return _rareOreCraftingDisplay.get(); }

    // Scene setup.
    void SetArtifactGroupDisplay(SelectedArtifactGroupDisplay* display) { _artifactGroupDisplay = display; }
    void SetRareOreCraftingDisplay(RareOreCraftingDisplay* display) { _rareOreCraftingDisplay = display; }

private:
    Engine::Ref<SelectedArtifactGroupDisplay> _artifactGroupDisplay;
    Engine::Ref<RareOreCraftingDisplay> _rareOreCraftingDisplay;
};

// The ore cells of the tab; a press on any opens the ore-amount window for the chosen group.
class RareOresCraftingDisplay : public Engine::Behaviour {
public:
    void Init(RareOreCraftingStateCollection& crafting);

    // Scene setup.
    void SetRareOreCraftingWindow(RareOreCraftingWindow* window) { _rareOreCraftingWindow = window; }
    void SetSelectedArtifactGroupDisplay(SelectedArtifactGroupDisplay* display) { _selectedArtifactGroupDisplay = display; }
    void SetRareOreMiniItems(std::vector<Engine::Ref<RareOreMiniItem>> items) { _rareOreMiniItems = std::move(items); }

    void OnDestroy() override { connections_.clear(); }

private:
    Engine::Ref<RareOreCraftingWindow> _rareOreCraftingWindow;
    Engine::Ref<SelectedArtifactGroupDisplay> _selectedArtifactGroupDisplay;
    std::vector<Engine::Ref<RareOreMiniItem>> _rareOreMiniItems;
    std::vector<Pelm::ScopedConnection> connections_;
};

class ArtifactCraftTab : public Engine::Behaviour {
public:
    void Init(ArtifactStateCollection& artifacts);

    ArtifactGroupsDisplay* Groups() const { return _artifactGroupsDisplay.get(); }
    SelectedArtifactGroupDisplay* Header() const { return _selectedArtifactGroupDisplay.get(); }
    ArtifactCraftingDisplay* CraftPanel() const { return _artifactCraftingDisplay.get(); }

    // Scene setup.
    void SetSelectedArtifactGroupDisplay(SelectedArtifactGroupDisplay* d) { _selectedArtifactGroupDisplay = d; }
    void SetArtifactCraftingDisplay(ArtifactCraftingDisplay* d) { _artifactCraftingDisplay = d; }
    void SetArtifactGroupsDisplay(ArtifactGroupsDisplay* d) { _artifactGroupsDisplay = d; }
    void SetRareOresCraftingDisplay(RareOresCraftingDisplay* d) { _rareOresCraftingDisplay = d; }

    void OnEnable() override;
    void OnDisable() override { selected_.Disconnect(); }

private:
    void Select(ArtifactStateGroup& group);

    Engine::Ref<SelectedArtifactGroupDisplay> _selectedArtifactGroupDisplay;
    Engine::Ref<ArtifactCraftingDisplay> _artifactCraftingDisplay;
    Engine::Ref<ArtifactGroupsDisplay> _artifactGroupsDisplay;
    Engine::Ref<RareOresCraftingDisplay> _rareOresCraftingDisplay;
    Pelm::ScopedConnection selected_;
};

// The popup that shows a crafted artifact's card.
class CraftedArtifactWindow : public Pelm::UI::Windows::Window {
public:
    void Open(ArtifactState& artifact);
    ArtifactDisplay* Card() const { return _artifactDisplay.get(); }

    // Scene setup.
    void SetArtifactDisplay(ArtifactDisplay* display) { _artifactDisplay = display; }

private:
    Engine::Ref<ArtifactDisplay> _artifactDisplay;
};

// Opens the popup for every crafted artifact.
class CraftedArtifactChecker : public Engine::Behaviour,
                               public Pelm::Initialization::IThreadInitiation,
                               public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override { crafted_.Disconnect(); }

    // Scene setup.
    void SetCraftedArtifactWindow(CraftedArtifactWindow* window) { _craftedArtifactWindow = window; }

private:
    Engine::Ref<CraftedArtifactWindow> _craftedArtifactWindow;
    Pelm::ScopedConnection crafted_;
};

}  // namespace Game::UI::Artifacts
