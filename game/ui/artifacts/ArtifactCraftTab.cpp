/*
 * Fills the artifact crafting tab and its windows from the island's artifact state and passes
 * presses back to that state. The parts that follow live values take their state in Init, then
 * render and subscribe in OnEnable and disconnect in OnDisable, so either call may come first. A
 * pressed group row travels through the group list to the tab, which hands the group to the header
 * and the craft panel. The ore cells read the chosen group from that header when they open the
 * ore-amount window. Changes to amounts and stock come back as events, which redraw the texts and
 * switch the craft button.
 */
#include "game/ui/artifacts/ArtifactCraftTab.h"

#include <string>

#include "framework/common/ConversionExtension.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"

namespace Game::UI::Artifacts {

namespace {

// Gives null while there is no game info or no island, so callers must test the result before use.
ArtifactStateCollection* IslandArtifacts() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return nullptr;
    return &gameInfo->Island()->Artifacts();
}

}  // namespace

std::string PercentText(double value) {
    return Game::ScientificNotationExtension::ToScnString(Pelm::ConversionExtension::ToPercent(value), 2);
}

// ---- a group row ----

void ArtifactGroupItem::Init(ArtifactStateGroup& group) {
    // Stored before anything else because both the press handler and Render dereference it.
    _artifactStateGroup = &group;
    if (auto* image = _icon.get()) image->SetSprite(group.Config().Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(group.Config().Name);
    if (auto* button = _selectButton.get())
        click_ = button->onClick().Subscribe([this] { selected_.Raise(*_artifactStateGroup); });
    // An OnEnable that ran before Init found no group and returned early. Running the pair again
    // renders the row and subscribes it; a row that is not active yet gets this from its next
    // OnEnable.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void ArtifactGroupItem::OnEnable() {
    if (_artifactStateGroup == nullptr) return;
    Render();
    capacityChanged_ = _artifactStateGroup->CapacityTracker().Changed().Subscribe([this](std::pair<int, int>) { Render(); });
}

// Needs a group, which OnEnable has tested. With 3 artifacts and room for 10, the label receives
// "3" and "10" as separate values and its own text joins them.
void ArtifactGroupItem::Render() {
    const auto [count, capacity] = _artifactStateGroup->CapacityTracker().GetValues();
    if (auto* label = _capacityArtifactsDisplay.get()) label->SetValue(std::to_string(count), std::to_string(capacity));
}

void ArtifactGroupsDisplay::Init(ArtifactStateCollection& artifacts) {
    // Calling an empty std::function throws, so a list without a template or a parent stays empty
    // instead.
    if (!_itemTemplate || !_parentItems) return;
    for (ArtifactStateGroup& group : artifacts) {
        ArtifactGroupItem* item = _itemTemplate(_parentItems.get());
        // Activated before Init, so that a row already visible is rendered by the restart inside
        // Init.
        item->gameObject()->SetActive(true);
        item->Init(group);
        // Passes the row's press on as the list's own event, so listeners subscribe once to the
        // list and need not know the rows. The connections are held until OnDestroy.
        connections_.push_back(item->Selected().Subscribe([this](ArtifactStateGroup& g) { selected_.Raise(g); }));
        _items.emplace_back(item);
    }
}

// Rows whose reference is empty are left out, so the result can be shorter than the stored list.
std::vector<ArtifactGroupItem*> ArtifactGroupsDisplay::Items() const {
    std::vector<ArtifactGroupItem*> items;
    for (const auto& item : _items)
        if (item) items.push_back(item.get());
    return items;
}

// ---- the chosen group's header ----

void SelectedArtifactGroupDisplay::Init(RareOreCraftingStateCollection& crafting) {
    // Only stores the collection. The chances are drawn at the next OnEnable, so a header already
    // shown needs a SetArtifactGroup afterwards, as the tab does by selecting its first group
    // after this call.
    _rareOreCraftingStateCollection = &crafting;
}

void SelectedArtifactGroupDisplay::SetArtifactGroup(ArtifactStateGroup& group) {
    // Hidden and shown again, so that what it follows moves to the new group.
    const bool shown = gameObject()->activeSelf();
    // Switched off while the old group is still current, so OnDisable drops the old subscriptions
    // before the pointer moves.
    gameObject()->SetActive(false);
    _currentGroup = &group;
    if (auto* image = _icon.get()) image->SetSprite(group.Config().Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(group.Config().Name);
    // Puts back the header's own flag rather than forcing it on. Under a closed window that flag
    // can still be set, and OnEnable then runs when the window shows.
    gameObject()->SetActive(shown);
}

// The group and the crafting collection arrive through separate calls, so each half is tested and
// drawn on its own; a header with just one of them shows that part.
void SelectedArtifactGroupDisplay::OnEnable() {
    if (_currentGroup != nullptr) {
        RenderStock();
        capacityChanged_ =
            _currentGroup->CapacityTracker().Changed().Subscribe([this](std::pair<int, int>) { RenderStock(); });
    }
    if (_rareOreCraftingStateCollection != nullptr) {
        RenderChances();
        qualityChanged_ =
            _rareOreCraftingStateCollection->ArtifactQuality().ValueChanged().Subscribe([this](double) { RenderChances(); });
        repairabilityChanged_ = _rareOreCraftingStateCollection->ChanceRepairability().ValueChanged().Subscribe(
            [this](double) { RenderChances(); });
    }
}

void SelectedArtifactGroupDisplay::OnDisable() {
    capacityChanged_.Disconnect();
    qualityChanged_.Disconnect();
    repairabilityChanged_.Disconnect();
}

void SelectedArtifactGroupDisplay::RenderStock() {
    auto* label = _inStockDisplay.get();
    if (label == nullptr) return;
    const auto& capacity = _currentGroup->CapacityTracker();
    // The key chooses between the full and the normal wording, and both receive the same two
    // values. A group that counts as full at 10 of 10 gets the full wording with "10" and "10".
    label->SetKey(capacity.IsFull() ? "artifact.craft.stock_full" : "artifact.craft.stock", false);
    label->SetValue(std::to_string(capacity.Value()), std::to_string(capacity.MaxValue()));
}

// Dereferences the crafting collection without a test, so it may run only after OnEnable has found
// one.
void SelectedArtifactGroupDisplay::RenderChances() {
    if (auto* label = _artifactQualityDisplay.get())
        label->SetValue(PercentText(_rareOreCraftingStateCollection->ArtifactQuality().Value()));
    if (auto* label = _chanceRepairabilityDisplay.get())
        label->SetValue(PercentText(_rareOreCraftingStateCollection->ChanceRepairability().Value()));
}

// ---- the rarity chances ----

void ArtifactRarityItem::Init(const Core::World::Artifacts::Data::ChanceOfRarityData& row, double chance) {
    if (auto* image = _icon.get()) image->SetSprite(row.Icon);
    if (auto* label = _nameDisplay.get()) {
        label->SetValue(row.Description);
        label->SetColor(ArtifactItem::RareColor(row.RareType));
    }
    if (auto* label = _droppedChanceDisplay.get()) label->SetValue(PercentText(chance));
}

// The collection is looked up once here. If there is no island at this moment, the window still
// opens but has no quality and no rows.
void ArtifactRarityWindow::Init() { _artifacts = IslandArtifacts(); }

// Builds the rows before the base Open, so they are in place when the window shows. Rows are
// appended, so an opening relies on OnDisable having emptied the list.
void ArtifactRarityWindow::Open() {
    if (_artifacts != nullptr && _itemTemplate && _parentItems) {
        // Read once and used for both the label and the rows, so the two always agree. Nothing is
        // subscribed, so later changes of quality do not reach an open window.
        const double quality = _artifacts->RareOreCraftingStateCollection().ArtifactQuality().Value();
        if (auto* label = _artifactQualityDisplay.get()) label->SetValue(PercentText(quality));
        for (const auto& [row, chance] : _artifacts->ArtifactRarities().GetDropChances(quality)) {
            ArtifactRarityItem* item = _itemTemplate(_parentItems.get());
            item->gameObject()->SetActive(true);
            item->Init(row, chance);
            _items.emplace_back(item);
        }
    }
    Window::Open();
}

std::vector<ArtifactRarityItem*> ArtifactRarityWindow::Items() const {
    std::vector<ArtifactRarityItem*> items;
    for (const auto& item : _items)
        if (item) items.push_back(item.get());
    return items;
}

void ArtifactRarityWindow::OnDisable() {
    // The next opening shows the chances at the quality of that moment.
    for (const auto& item : _items)
        if (item) Engine::Object::Destroy(item->gameObject());
    _items.clear();
}

// ---- the craft panel ----

void ArtifactCraftingDisplay::Init(ArtifactStateCollection& artifacts) {
    // The button presses are subscribed here for the component's whole life and dropped in
    // OnDestroy, while the subscriptions to the state come and go with OnEnable and OnDisable.
    _artifacts = &artifacts;
    if (auto* state = _availableCraftSwitch.get(); state && state->Button())
        craftClick_ = state->Button()->onClick().Subscribe([this] { Craft(); });
    if (auto* button = _raritiesButton.get())
        raritiesClick_ = button->onClick().Subscribe([this] {
            if (auto* window = _artifactRarityWindow.get()) window->Open();
        });
}

// A visible panel is disconnected from the old group before the pointer changes and connected to
// the new one after. A hidden panel just keeps the pointer, and its next OnEnable does the rest.
void ArtifactCraftingDisplay::SetArtifactGroup(ArtifactStateGroup& group) {
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _artifactStateGroup = &group;
    if (shown) OnEnable();
}

void ArtifactCraftingDisplay::OnEnable() {
    // Needs both Init and SetArtifactGroup to have run, as Evaluate dereferences both pointers
    // without testing them.
    if (_artifacts == nullptr || _artifactStateGroup == nullptr) return;
    capacityChanged_ = _artifactStateGroup->CapacityTracker().Changed().Subscribe([this](std::pair<int, int>) { Evaluate(); });
    availableChanged_ =
        _artifacts->RareOreCraftingStateCollection().CraftingAvailableChanged().Subscribe([this](bool) { Evaluate(); });
    // The events report changes only, so the state at this moment has to be evaluated once by
    // hand.
    Evaluate();
}

void ArtifactCraftingDisplay::OnDisable() {
    capacityChanged_.Disconnect();
    availableChanged_.Disconnect();
}

void ArtifactCraftingDisplay::OnDestroy() {
    craftClick_.Disconnect();
    raritiesClick_.Disconnect();
}

// Both conditions are read afresh whichever event fired, and the event's own value is ignored. A
// full group therefore keeps the button off even when the ores become available.
void ArtifactCraftingDisplay::Evaluate() {
    const bool available = _artifacts->RareOreCraftingStateCollection().IsCraftingAvailable() &&
                           !_artifactStateGroup->CapacityTracker().IsFull();
    if (auto* state = _availableCraftSwitch.get()) state->SetState(available);
}

// The result is dropped because the popup does not depend on it: CraftedArtifactChecker opens that
// from the collection's Crafted event.
void ArtifactCraftingDisplay::Craft() {
    // The model tests room and stock again and refuses without any effect.
    if (_artifacts != nullptr && _artifactStateGroup != nullptr) (void)_artifacts->TryCraft(*_artifactStateGroup);
}

// ---- an ore cell of the tab ----

void RareOreMiniItem::Init(RareOreCraftingState& state) {
    _rareOreCraftingState = &state;
    if (auto* image = _icon.get()) image->SetSprite(state.RareOreState().Config().Icon);
    // The event carries no ore, because the window it leads to lists all the crafting ores
    // together.
    if (auto* button = _selectButton.get()) click_ = button->onClick().Subscribe([this] { selected_.Raise(); });
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

// Follows two values, the chosen amount and the ore in storage, since a change in either can turn
// the cell on or off.
void RareOreMiniItem::OnEnable() {
    if (_rareOreCraftingState == nullptr) return;
    Render();
    volumeChanged_ = _rareOreCraftingState->TargetVolume().Changed().Subscribe([this](int, int, int) { Render(); });
    stockChanged_ = _rareOreCraftingState->RareOreState().Storage().ValueChanged().Subscribe([this](int) { Render(); });
}

void RareOreMiniItem::OnDisable() {
    volumeChanged_.Disconnect();
    stockChanged_.Disconnect();
}

// Equal counts as covered: an amount of 5 is lit at a stock of 5 and unlit at 4. An amount of 0 is
// lit even with an empty storage.
void RareOreMiniItem::Render() {
    const int amount = _rareOreCraftingState->TargetVolume().Value();
    if (auto* label = _requireOreDisplay.get()) label->SetValue(amount);
    if (auto* state = _availableOre.get())
        state->SetState(_rareOreCraftingState->RareOreState().Storage().Value() >= amount);
}

// ---- an ore-amount row ----

void RareOreCraftingItem::Init(RareOreCraftingState& state, Pelm::UI::Multipliers::IMultiplier& multiplier) {
    _rareOreCraftingState = &state;
    // Kept as a plain pointer and read at each press, so the selector must outlive the row's use
    // of it.
    _multiplier = &multiplier;
    if (auto* image = _icon.get()) image->SetSprite(state.RareOreState().Config().Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(state.RareOreState().Config().Name);
    if (auto* button = _addButton.get()) addClick_ = button->onClick().Subscribe([this] { AddVolume(); });
    if (auto* button = _subButton.get()) subClick_ = button->onClick().Subscribe([this] { SubVolume(); });
    using Core::World::Artifacts::Data::RareOreCraftingConfig;
    // True for the ores that raise quality and false for the repairability ore. It depends on the
    // id alone, so it is set once here and not in Render.
    if (auto* s = _bonusSwitch.get()) s->SetState(state.Id() != RareOreCraftingConfig::RepairabilityId);
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

// The step is read at the moment of the press, so with the selector at 10 one press asks for 10
// more. The label is not touched here; it is redrawn by the volume's Changed event.
void RareOreCraftingItem::AddVolume() {
    if (_rareOreCraftingState) _rareOreCraftingState->TargetVolume().Add(_multiplier->Value());
}

void RareOreCraftingItem::SubVolume() {
    if (_rareOreCraftingState) _rareOreCraftingState->TargetVolume().Sub(_multiplier->Value());
}

void RareOreCraftingItem::OnEnable() {
    if (_rareOreCraftingState == nullptr) return;
    Render();
    volumeChanged_ = _rareOreCraftingState->TargetVolume().Changed().Subscribe([this](int, int, int) { Render(); });
    // This is the ore's own contribution and has its own event, so the row does not have to assume
    // that it changes together with the volume.
    qualityChanged_ = _rareOreCraftingState->ArtifactQuality().ValueChanged().Subscribe([this](double) { Render(); });
}

void RareOreCraftingItem::OnDisable() {
    volumeChanged_.Disconnect();
    qualityChanged_.Disconnect();
}

// The button connections are made in Init and not in OnEnable, so dropping them in OnDisable would
// leave the buttons dead after the window is shown again.
void RareOreCraftingItem::OnDestroy() {
    addClick_.Disconnect();
    subClick_.Disconnect();
}

void RareOreCraftingItem::Render() {
    if (auto* label = _targetVolumeDisplay.get()) label->SetValue(_rareOreCraftingState->TargetVolume().Value());
    if (auto* label = _artifactQualityDisplay.get())
        label->SetValue(PercentText(_rareOreCraftingState->ArtifactQuality().Value()));
}

// Ties the step selector to the step kept in the UI settings, then builds one row per ore. Without
// game info the rows are still built, but the selector is not tied to the settings.
void RareOreCraftingDisplay::Init(RareOreCraftingStateCollection& crafting) {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    auto* multiplier = _multiplier.get();
    if (multiplier != nullptr && gameInfo != nullptr)
        _rarePreCraftingMultiplierTransmitter = std::make_unique<Pelm::UI::Multipliers::MultiplierTransmitter>(
            *multiplier, gameInfo->UISettings()->Multipliers().RareOreCrafting());
    // Each row takes the selector by reference, so no rows can be built without one.
    if (!_itemTemplate || !_parentItems || multiplier == nullptr) return;
    for (RareOreCraftingState& state : crafting) {
        RareOreCraftingItem* item = _itemTemplate(_parentItems.get());
        item->gameObject()->SetActive(true);
        item->Init(state, *multiplier);
        _items.emplace_back(item);
    }
}

std::vector<RareOreCraftingItem*> RareOreCraftingDisplay::Items() const {
    std::vector<RareOreCraftingItem*> items;
    for (const auto& item : _items)
        if (item) items.push_back(item.get());
    return items;
}

void RareOreCraftingDisplay::OnEnable() {
    // Empty when this runs before Init or when Init had no selector or game info.
    if (_rarePreCraftingMultiplierTransmitter) _rarePreCraftingMultiplierTransmitter->OnEnable();
}

void RareOreCraftingDisplay::OnDestroy() {
    if (_rarePreCraftingMultiplierTransmitter) _rarePreCraftingMultiplierTransmitter->Unsubscribe();
}

// The header and the list receive the same crafting collection, so a change of amount made in a
// row reaches the quality and chance in the header through its events.
void RareOreCraftingWindow::Init() {
    ArtifactStateCollection* artifacts = IslandArtifacts();
    if (artifacts == nullptr) return;
    if (auto* header = _artifactGroupDisplay.get()) header->Init(artifacts->RareOreCraftingStateCollection());
    if (auto* list = _rareOreCraftingDisplay.get()) list->Init(artifacts->RareOreCraftingStateCollection());
}

// The group goes to the header alone. The rows belong to the shared collection, so the chosen
// amounts stay the same whichever group the window is opened for.
void RareOreCraftingWindow::Open(ArtifactStateGroup& group) {
    if (auto* header = _artifactGroupDisplay.get()) header->SetArtifactGroup(group);
    Window::Open();
}

// These cells are not built from a template: they are set from outside and matched to their ore by
// id.
void RareOresCraftingDisplay::Init(RareOreCraftingStateCollection& crafting) {
    for (const auto& ref : _rareOreMiniItems) {
        RareOreMiniItem* item = ref.get();
        if (item == nullptr) continue;
        // A cell whose id has no ore is not initialised, so its button is never subscribed and it
        // raises no press.
        if (RareOreCraftingState* state = crafting.GetItem(item->Id())) item->Init(*state);
        // The group is read from the header when the press comes, not when this is set up, so the
        // window opens for the latest choice. With no group chosen the press does nothing.
        connections_.push_back(item->Selected().Subscribe([this] {
            auto* window = _rareOreCraftingWindow.get();
            auto* header = _selectedArtifactGroupDisplay.get();
            if (window != nullptr && header != nullptr && header->CurrentGroup() != nullptr)
                window->Open(*header->CurrentGroup());
        }));
    }
}

// ---- the tab ----

void ArtifactCraftTab::Init(ArtifactStateCollection& artifacts) {
    // The parts are initialised before the first group is selected, because the panel and the
    // header need their collections to draw it.
    if (auto* groups = _artifactGroupsDisplay.get()) groups->Init(artifacts);
    if (auto* panel = _artifactCraftingDisplay.get()) panel->Init(artifacts);
    if (auto* header = _selectedArtifactGroupDisplay.get()) header->Init(artifacts.RareOreCraftingStateCollection());
    if (auto* ores = _rareOresCraftingDisplay.get()) ores->Init(artifacts.RareOreCraftingStateCollection());
    // The first group is chosen at the start; an empty collection leaves the tab with no chosen
    // group.
    auto it = artifacts.begin();
    if (it != artifacts.end()) Select(*it);
    // Disconnects first and then subscribes again, so a tab that was already enabled ends with a
    // single subscription to the group list.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void ArtifactCraftTab::OnEnable() {
    if (auto* groups = _artifactGroupsDisplay.get())
        selected_ = groups->Selected().Subscribe([this](ArtifactStateGroup& group) { Select(group); });
}

// The header and the panel must change together, because the ore window takes its group from the
// header while crafting uses the panel's.
void ArtifactCraftTab::Select(ArtifactStateGroup& group) {
    if (auto* header = _selectedArtifactGroupDisplay.get()) header->SetArtifactGroup(group);
    if (auto* panel = _artifactCraftingDisplay.get()) panel->SetArtifactGroup(group);
}

// ---- the crafted popup ----

void CraftedArtifactWindow::Open(ArtifactState& artifact) {
    // The card is filled before the window shows, so it does not appear with the previous
    // artifact.
    if (auto* card = _artifactDisplay.get()) card->Set(artifact);
    Window::Open();
}

// Subscribed from Init until Destroy and not tied to being enabled. Without an island at Init
// nothing is subscribed and no popup will open.
void CraftedArtifactChecker::Init() {
    ArtifactStateCollection* artifacts = IslandArtifacts();
    if (artifacts == nullptr) return;
    crafted_ = artifacts->Crafted().Subscribe([this](ArtifactState& artifact) {
        if (auto* window = _craftedArtifactWindow.get()) window->Open(artifact);
    });
}

}  // namespace Game::UI::Artifacts
