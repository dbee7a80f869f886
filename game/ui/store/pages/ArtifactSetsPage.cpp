/*
 * Lists the artifact sets still for sale and takes the store tab away once none is left. A payment
 * makes an item buy its set; the set's own Purchased event then makes the item report to the page,
 * which drops the row and signals when the list becomes empty. The activity listens for that
 * signal and removes the tab. Until then it switches the tab's availability by region and
 * prestige.
 */
#include "game/ui/store/pages/ArtifactSetsPage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactCrafting.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactItem.h"
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

using Game::Core::World::Artifacts::ArtifactRarities;
using Game::Core::World::Artifacts::ArtifactSetStateCollection;
using Game::Core::World::Artifacts::ArtifactType;
namespace ArtifactsData = Game::Core::World::Artifacts::Data;

// --- ArtifactSlotIcons ---

void ArtifactSlotIcons::Show(const ArtifactsData::ArtifactSetConfig& set) const {
    // Slots are matched by artifact type, not by position, so a shield goes to the shield image
    // wherever the set lists it.
    const std::pair<ArtifactType, Engine::UI::Image*> slots[] = {
        {ArtifactType::Enlightenment, enlightenment.get()}, {ArtifactType::Weapon, weapon.get()},
        {ArtifactType::Shield, shield.get()},               {ArtifactType::Ring, ring.get()},
        {ArtifactType::Armor, armor.get()},                 {ArtifactType::Necklace, necklace.get()},
    };
    for (const auto& [type, image] : slots) {
        if (!image) continue;
        // If a set lists two artifacts of one type, the first is shown.
        const auto it = std::find_if(set.Artifacts.begin(), set.Artifacts.end(),
                                     [type](const auto& artifact) { return artifact.ArtifactType == type; });
        image->SetSprite(it != set.Artifacts.end() ? it->BaseArtifactConfig.Icon : std::string());
    }
}

// --- ArtifactSetItem ---

void ArtifactSetItem::Init(ArtifactSetState& state, const ArtifactsData::ChanceOfRarityData& rarityData) {
    _artifactSetState = &state;
    const ArtifactsData::ArtifactSetConfig& config = state.Config();
    if (auto* label = _nameDisplay.get()) label->SetValue(config.Name);
    if (auto* label = _rareDisplay.get()) {
        label->SetValue(config.RarityDescription);
        label->SetColor(Game::UI::Artifacts::ArtifactItem::RareColor(rarityData.RareType));
    }
    if (auto* label = _durabilityDisplay.get()) label->SetValue(rarityData.Durability);
    if (auto* s = _repairabilitySwitch.get()) s->SetState(config.IsRepairability);
    _icons.Show(config);
    // Listens to the set and not to the button, so a purchase made in the details window removes
    // this item too. The connections are dropped before raising because the page's handler
    // destroys this item's object.
    statePurchased_ = state.Purchased().Subscribe([this](ArtifactSetState&) {
        statePurchased_.Disconnect();
        buttonPurchased_.Disconnect();
        purchased_.Raise(this);
    });
    if (auto* button = _openDetailsButton.get())
        detailsClick_ = button->onClick().Subscribe([this] { detailsOpened_.Raise(*_artifactSetState); });
    if (auto* button = _purchaseButton.get()) button->SetProductId(config.ProductId);
    // On an object that is already active, OnEnable may have run before there was a set and
    // returned without subscribing, so it is run again here. An inactive item subscribes when it
    // is activated.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void ArtifactSetItem::OnEnable() {
    // An item with no set, or whose set is already bought, does not listen for payments.
    if (!_artifactSetState || _artifactSetState->IsPurchased()) return;
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] {
            // A set is bought once: a late report for a bought set creates no second set of artifacts.
            if (!_artifactSetState->IsPurchased()) _artifactSetState->Purchase();
        });
}

// Only the payment subscription ends here. The one to the set stays, so a hidden item still learns
// that its set was bought.
void ArtifactSetItem::OnDisable() {
    buttonPurchased_.Disconnect();
}

// Also ends the subscriptions that outlast disabling; their handlers use this item.
void ArtifactSetItem::OnDestroy() {
    statePurchased_.Disconnect();
    buttonPurchased_.Disconnect();
    detailsClick_.Disconnect();
}

// --- ArtifactSetsPage ---

void ArtifactSetsPage::Init(ArtifactSetStateCollection& artifactSets, const ArtifactRarities& artifactRarities) {
    // Rows from an earlier call are kept and not doubled. Returning here also leaves the empty
    // flag as it was.
    if (!_items.empty() || !_itemTemplate) return;
    for (ArtifactSetState& state : artifactSets) {
        if (state.IsPurchased()) continue;
        ArtifactSetItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        item->Init(state, artifactRarities.Config().Get(state.Config().RareType));
        Row row{Engine::Ref<ArtifactSetItem>(item), {}, {}};
        // Subscribed before the item is activated below, so the page misses no report from an
        // active item.
        row.purchased = item->Purchased().Subscribe([this](ArtifactSetItem* bought) { OnItemPurchased(bought); });
        row.detailsOpened = item->DetailsOpened().Subscribe([this](ArtifactSetState& set) {
            if (auto* window = _artifactSetDetailsWindow.get()) window->Open(set);
        });
        _items.push_back(std::move(row));
        item->gameObject()->SetActive(true);
    }
    // Reached even if no row was made, so a player who owns all the sets gets an empty page.
    SetIsEmpty(_items.empty());
}

void ArtifactSetsPage::SetIsEmpty(bool isEmpty) {
    // Signals changes only: going from three rows to two raises nothing, going from one to none
    // raises the event once.
    if (_isEmpty == isEmpty) return;
    _isEmpty = isEmpty;
    empty_.Raise(this);
}

void ArtifactSetsPage::OnItemPurchased(ArtifactSetItem* item) {
    // Found by pointer, since positions shift as rows are erased. An item no longer in the list is
    // ignored.
    const auto it = std::find_if(_items.begin(), _items.end(), [&](const Row& row) { return row.item.get() == item; });
    if (it == _items.end()) return;
    it->purchased.Disconnect();
    it->detailsOpened.Disconnect();
    // Ends the use of the iterator; the steps below work with the item pointer, whose object still
    // exists.
    _items.erase(it);
    // Out of the list's layout at once; the object goes at the end of the frame.
    item->gameObject()->SetActive(false);
    Engine::Object::Destroy(item->gameObject());
    SetIsEmpty(_items.empty());
}

std::vector<ArtifactSetItem*> ArtifactSetsPage::Items() const {
    std::vector<ArtifactSetItem*> items;
    for (const Row& row : _items)
        if (ArtifactSetItem* item = row.item.get()) items.push_back(item);
    return items;
}

// The handlers capture the page, so they are disconnected before it goes.
void ArtifactSetsPage::OnDestroy() {
    for (Row& row : _items) {
        row.purchased.Disconnect();
        row.detailsOpened.Disconnect();
    }
}

// --- ArtifactsPageActivity ---

void ArtifactsPageActivity::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Island()) return;
    Game::Island& island = *gameInfo->Island();
    auto* mine = island.RareOreMining().RareMines().GetItem(1);
    // The region is the one that this mine's config names as the region to open. Without the mine
    // or the region the pointer stays null, and only the prestige level can make the tab
    // available.
    _region = mine ? island.Regions().GetItem(mine->Config().RegionIdToOpen) : nullptr;
    if (!_region) Engine::Debug::LogError("ArtifactsPageActivity: no region for rare mine 1");
    _prestige = &island.Prestige();
}

void ArtifactsPageActivity::Awake() {
    ArtifactSetsPage* page = _page.get();
    if (!page) return;
    // A page that is already empty will not signal the change again, so this is checked before
    // subscribing.
    if (page->IsEmpty()) {
        RemoveTab();
        return;
    }
    empty_ = page->Empty().Subscribe([this](ArtifactSetsPage* p) {
        if (p->IsEmpty()) RemoveTab();
    });
}

void ArtifactsPageActivity::OnEnable() {
    if (removed_) return;
    if (_region)
        regionOpened_ = _region->Opened().Subscribe([this](Game::IslandRegion&) {
            // An empty page is left alone here, because its tab is removed through the Empty
            // event.
            if (auto* page = _page.get(); page && !page->IsEmpty()) Check();
        });
    // Catches up with a region opened or a prestige made while this was disabled.
    Check();
}

void ArtifactsPageActivity::OnDisable() {
    regionOpened_.Disconnect();
}

void ArtifactsPageActivity::Check() {
    ArtifactSetsPage* page = _page.get();
    if (page && page->IsEmpty()) {
        RemoveTab();
        return;
    }
    const bool open = _region && _region->IsOpen();
    // Level 1 does not count and level 2 does. Either condition is enough: at level 2 the tab is
    // available even while the region is closed.
    const bool afterPrestige = _prestige && _prestige->CurrentPrestige().Level().Value() > 1;
    if (auto* s = _availableSwitch.get()) s->SetState(open || afterPrestige);
}

void ArtifactsPageActivity::RemoveTab() {
    if (removed_) return;
    // Set before the steps below, so a call that comes back here while they run returns at once,
    // and a later OnEnable does nothing.
    removed_ = true;
    empty_.Disconnect();
    regionOpened_.Disconnect();
    Pelm::UI::SwitchableTabItem* tab = _tabItem.get();
    // The tab leaves its group first and is hidden afterwards; a tab without a group is still
    // hidden.
    if (auto* tabs = _tabs.get(); tabs && tab) tabs->Remove(tab);
    if (tab) tab->gameObject()->SetActive(false);
    SetEnabled(false);
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
