/*
 * Runs the artifacts screen: the equipped slots, the tabbed list, and the button that leads to it.
 * ArtifactsWindow::Init hands the island's artifact collection to the slots and the list.
 * Switching a tab picks one artifact group and refills a pool of reused rows, with _index as the
 * next free row. Pressing a row equips through the group, and the slot hears of the change from
 * the group rather than from the list. Separately, ArtifactsUnlockChecker decides whether the
 * button opens the screen or the lock window.
 */
#include "game/ui/artifacts/ArtifactsWindow.h"

#include <cstddef>

#include "engine/core/Debug.h"
#include "framework/common/TransformExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Artifacts {

// ---- the lock window ----

void ArtifactsLockWindow::Init(Game::IslandRegion& region) {
    if (auto* label = _artifactRequiredDisplay.get()) label->SetValue(region.Id());
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    Game::RegionCollection& regions = gameInfo->Island()->Regions();
    // Region ids start at 1 and the items at index 0: for region 3, items 0 to 2 show regions 1 to
    // 3. An id without an item or a region is skipped.
    for (int id = 1; id <= region.Id(); ++id) {
        const auto index = static_cast<std::size_t>(id - 1);
        Windows::RegionRequiredProductItem* item = index < _productItems.size() ? _productItems[index].get() : nullptr;
        if (Game::IslandRegion* shown = regions.GetItem(id); item != nullptr && shown != nullptr) item->Init(*shown);
    }
}

// ---- an equipped slot ----

void ActiveArtifactItem::Init(ArtifactStateGroup& group) {
    Release();
    _artifactStateGroup = &group;
    activeChanged_ = group.ActiveArtifactChanged().Subscribe(
        [this](ArtifactStateGroup&, ArtifactState* artifact) { Show(artifact); });
    if (auto* button = _selectButton.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* tab = _switchableTabItem.get()) tab->SelectTab();
        });
    Show(group.ActiveArtifact().Value());
}

void ActiveArtifactItem::Release() {
    activeChanged_.Disconnect();
    brokenChanged_.Disconnect();
    destroyed_.Disconnect();
    click_.Disconnect();
}

void ActiveArtifactItem::Show(ArtifactState* artifact) {
    // These two belong to the previous artifact and go before the new one is bound; activeChanged_
    // belongs to the group and stays. On null the icon keeps its last sprite, and the switch at
    // the end alone marks the slot as empty.
    brokenChanged_.Disconnect();
    destroyed_.Disconnect();
    _currentArtifact = artifact;
    if (artifact != nullptr) {
        if (auto* state = _warningSwitch.get()) state->SetState(artifact->IsBroken());
        brokenChanged_ = artifact->BrokenStateChanged().Subscribe([this](ArtifactState&, bool isBroken) {
            if (auto* state = _warningSwitch.get()) state->SetState(isBroken);
        });
        // The group lets go of a destroyed equipped artifact; so does the slot.
        destroyed_ = artifact->Destroyed().Subscribe([this](ArtifactState&) { Show(nullptr); });
        if (auto* image = _artifactIcon.get()) image->SetSprite(artifact->Config().Icon);
    }
    if (auto* state = _activeArtifactSwitch.get()) state->SetState(artifact != nullptr);
}

void ActiveArtifactsDisplay::Init(ArtifactStateCollection& artifacts) {
    for (ArtifactStateGroup& group : artifacts) {
        // The first slot of the group's type wins. A group without one is logged and skipped, and
        // the remaining groups still get their slots.
        ActiveArtifactItem* slot = nullptr;
        for (const auto& item : _activeArtifactItems)
            if (item && item->GetArtifactType() == group.ArtifactType()) {
                slot = item.get();
                break;
            }
        if (slot == nullptr) {
            Engine::Debug::LogError("[ActiveArtifactsDisplay] No slot for the artifact group " + std::to_string(group.Id()));
            continue;
        }
        slot->Init(group);
    }
}

void ActiveArtifactsDisplay::OnDestroy() {
    for (const auto& item : _activeArtifactItems)
        if (item) item->Release();
}

// ---- the list ----

ArtifactItem* ArtifactsDisplay::CreateItem() {
    ArtifactItem* item = _itemTemplate(_parentItems.get());
    // Wiring happens once, at creation; reuse goes through Fill, which changes just the binding,
    // so these subscriptions do not pile up.
    item->Init();
    item->SetArtifactActive(false);
    rowConnections_.push_back(item->Selected().Subscribe([this](ArtifactState& artifact) { OnSelected(artifact); }));
    rowConnections_.push_back(item->Opened().Subscribe([this](ArtifactState& artifact) {
        if (auto* window = _artifactWindow.get()) window->Open(artifact);
    }));
    item->gameObject()->SetActive(false);
    _items.emplace_back(item);
    return item;
}

void ArtifactsDisplay::Init(ArtifactStateCollection& artifacts) {
    _artifacts = &artifacts;
    // Leaving before the tab subscription keeps OnSwitched from asking CreateItem for a row
    // without a template or parent.
    if (!_itemTemplate || !_parentItems) return;
    for (int i = 0; i < RowsAhead; ++i) CreateItem();
    if (auto* tabs = _switchableTabs.get())
        switched_ = tabs->Switched().Subscribe([this](Pelm::UI::SwitchableTabItem* tab) { OnSwitched(tab); });
}

void ArtifactsDisplay::OnSwitched(Pelm::UI::SwitchableTabItem* tab) {
    auto* typeTab = dynamic_cast<ArtifactGroupTabItem*>(tab);
    if (_artifacts == nullptr || typeTab == nullptr) return;
    if (auto* content = _parentItems.get())
        if (auto* rect = content->GetComponent<Engine::RectTransform>()) Pelm::Extension::SetAnchoredY(*rect, 0);
    const ArtifactType type = typeTab->GetArtifactType();
    ArtifactStateGroup* group = _artifacts->GetGroup(type);
    // Ended before the group changes, or an artifact added to the old group would take a row in
    // the new list.
    added_.Disconnect();
    removed_.Disconnect();
    _artifactStateGroup = group;
    _index = 0;
    if (group != nullptr) {
        // A newcomer takes the row after the last used one; sorted order returns with the next
        // switch.
        added_ = group->Added().Subscribe([this](ArtifactState& artifact) {
            UpdateEmpty();
            Fill(artifact);
        });
        // A destroyed artifact's row hides itself, so just the empty mark is updated. _index does
        // not go back, and the gap stays until the next switch.
        removed_ = group->Removed().Subscribe([this](ArtifactState&) { UpdateEmpty(); });
        for (ArtifactState* artifact : group->GetSortedArtifacts())
            if (artifact->ArtifactType() == type) Fill(*artifact);
    }
    // With 10 rows and 4 artifacts, rows 4 to 9 are put away. Disable returns early for a row that
    // has no artifact, hence the separate SetActive.
    for (std::size_t i = static_cast<std::size_t>(_index); i < _items.size(); ++i) {
        if (auto* item = _items[i].get()) {
            item->Disable();
            item->gameObject()->SetActive(false);
        }
    }
    UpdateEmpty();
    if (auto* content = _parentItems.get()) content->SetActive(true);
}

void ArtifactsDisplay::Fill(ArtifactState& artifact) {
    // With 8 rows all in use _index is 8, and CreateItem appends the ninth at exactly that index.
    ArtifactItem* item = static_cast<std::size_t>(_index) < _items.size() ? _items[static_cast<std::size_t>(_index)].get()
                                                                          : CreateItem();
    // The order matters: Disable ends the subscription to the row's previous artifact, Set
    // replaces the pointer, and Enable subscribes to the new one.
    item->Disable();
    item->Set(artifact);
    item->SetArtifactActive(_artifactStateGroup != nullptr && &artifact == _artifactStateGroup->ActiveArtifact().Value());
    item->Enable();
    ++_index;
}

void ArtifactsDisplay::UpdateEmpty() {
    const bool empty = _artifactStateGroup == nullptr || _artifactStateGroup->CapacityTracker().Value() == 0;
    if (auto* state = _emptyArtifactsSwitch.get()) state->SetState(empty);
}

void ArtifactsDisplay::OnSelected(ArtifactState& artifact) {
    if (_artifactStateGroup == nullptr) return;
    _artifactStateGroup->SetActiveArtifact(artifact);
    // Read back from the group rather than taken from the press, so the marks match what the group
    // accepted.
    ArtifactState* equipped = _artifactStateGroup->ActiveArtifact().Value();
    // The null check matters when nothing is equipped: an unbound row's null would otherwise equal
    // the equipped null and be marked.
    for (const auto& item : _items)
        if (item) item->SetArtifactActive(item->Artifact() != nullptr && item->Artifact() == equipped);
}

void ArtifactsDisplay::OnDisable() {
    for (const auto& item : _items)
        if (item) item->Disable();
    added_.Disconnect();
    removed_.Disconnect();
    // With no group, OnSelected does nothing until the next tab switch picks one.
    _artifactStateGroup = nullptr;
}

void ArtifactsDisplay::OnDestroy() {
    rowConnections_.clear();
    switched_.Disconnect();
}

void ArtifactsTab::Init(ArtifactStateCollection& artifacts) {
    if (auto* slots = _activeArtifactsDisplay.get()) slots->Init(artifacts);
    if (auto* list = _artifactsDisplay.get()) list->Init(artifacts);
}

void ArtifactsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    ArtifactStateCollection& artifacts = gameInfo->Island()->Artifacts();
    if (auto* tab = _artifactsTab.get()) tab->Init(artifacts);
    if (auto* tab = _artifactCraftTab.get()) tab->Init(artifacts);
}

// ---- the way in ----

void ArtifactsUnlockChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    Game::Island& island = *gameInfo->Island();
    if (auto* button = _openArtifactsButton.get()) click_ = button->onClick().Subscribe([this] { OpenArtifacts(); });
    auto* mine = island.RareOreMining().RareMines().GetItem(1);
    _region = mine ? island.Regions().GetItem(mine->Config().RegionIdToOpen) : nullptr;
    if (_region == nullptr) {
        Engine::Debug::LogError("[ArtifactsUnlockChecker] No region for rare mine 1");
        return;
    }
    if (auto* window = _artifactsLockWindow.get()) window->Init(*_region);
    // Below the required prestige level the region decides, and its opening is followed; from that
    // level on, the screen is available whatever the region's state. The level is read once, here.
    if (island.Prestige().CurrentPrestige().Level().Value() < OpenPrestigeLevel) {
        opened_ = _region->Opened().Subscribe([this](Game::IslandRegion& region) { SetIsAvailable(region.IsOpen()); });
        SetIsAvailable(_region->IsOpen());
    } else {
        SetIsAvailable(true);
    }
}

void ArtifactsUnlockChecker::Destroy() {
    opened_.Disconnect();
    click_.Disconnect();
}

void ArtifactsUnlockChecker::SetIsAvailable(bool isAvailable) {
    // A repeated value does not raise the event again, and a new one is stored before the
    // listeners run.
    if (_isAvailable == isAvailable) return;
    _isAvailable = isAvailable;
    availableChanged_.Raise(isAvailable);
}

void ArtifactsUnlockChecker::OpenArtifacts() {
    // Availability is read at press time. The casts give both branches the common base type the
    // conditional needs.
    Pelm::UI::Windows::Window* window = _isAvailable ? static_cast<Pelm::UI::Windows::Window*>(_artifactsWindow.get())
                                                     : static_cast<Pelm::UI::Windows::Window*>(_artifactsLockWindow.get());
    if (window != nullptr) window->Open();
}

void ArtifactAvailableState::OnEnable() {
    ArtifactsUnlockChecker* checker = _artifactsUnlockChecker.get();
    if (checker == nullptr) return;
    // Set from the current state first, as availability may have changed while this component was
    // disabled.
    if (auto* state = _openSwitch.get()) state->SetState(checker->IsAvailable());
    changed_ = checker->AvailableChanged().Subscribe([this](bool available) {
        if (auto* state = _openSwitch.get()) state->SetState(available);
    });
}

}  // namespace Game::UI::Artifacts
