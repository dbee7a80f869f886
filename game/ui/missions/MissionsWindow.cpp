/*
 * MissionsWindow hands the day's missions to DailyMissionsDisplay, which builds a row for each
 * uncollected one. A click on a row asks its mission to collect; the mission's Collected event
 * then travels through the row to the display, which swaps the row for a placeholder. The click
 * itself never touches the list, so a mission collected by other means updates an enabled row just
 * the same.
 */
#include "game/ui/missions/MissionsWindow.h"

#include <string>

#include "game/model/economy/island/Island.h"
#include "game/model/progression/missions/DailyMission.h"
#include "game/model/progression/missions/DailyMissions.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::Missions {

// --- DailyMissionItem ---

void DailyMissionItem::Init(DailyMission& dailyMission) {
    // On an enabled row, OnDisable drops the former mission's subscriptions and OnEnable below
    // makes the new ones. A disabled row gets them when it is next enabled.
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _mission = &dailyMission;
    if (auto* text = _description.get()) text->SetText(_mission->GetDescription());
    if (auto* label = _rewardDisplay.get()) label->SetValue(std::to_string(_mission->Config().RewardCount));
    // Unlike the other three subscriptions, this one survives OnDisable. The handler reads
    // _mission at the click, so it collects whichever mission is bound then.
    if (auto* button = _collectButton.get())
        collectClick_ = button->onClick().Subscribe([this] { _mission->Collect(); });
    if (shown) OnEnable();
}

void DailyMissionItem::OnEnable() {
    if (_mission == nullptr) return;  // not bound yet
    // Everything is drawn again before subscribing, to catch up with changes missed while
    // disabled.
    if (auto* text = _description.get()) text->SetText(_mission->GetDescription());
    RenderSwitch();
    RenderProgress();
    missionCollected_ = _mission->Collected().Subscribe([this] { collected_.Raise(*this); });
    completed_ = _mission->Completed().Subscribe([this] { RenderSwitch(); });
    // The event's two numbers are ignored; the text is read afresh from the mission.
    progressChanged_ = _mission->ProgressChanged().Subscribe([this](double, double) { RenderProgress(); });
}

void DailyMissionItem::OnDisable() {
    missionCollected_.Disconnect();
    completed_.Disconnect();
    progressChanged_.Disconnect();
}

void DailyMissionItem::RenderSwitch() {
    if (auto* s = _completeSwitch.get()) s->SetState(_mission->IsCompleted());
}

void DailyMissionItem::RenderProgress() {
    if (auto* text = _progressDisplay.get()) text->SetText(_mission->ProgressToString());
}

// --- DailyMissionsDisplay ---

void DailyMissionsDisplay::Init(DailyMissions& dailyMissions) {
    // A repeated call would double the rows. Without a row template nothing is remembered, so a
    // later call can still build the list.
    if (_dailyMissions != nullptr || !_dailyMissionItemTemplate) return;
    _dailyMissions = &dailyMissions;
    int collected = 0;
    for (DailyMission& mission : dailyMissions) {
        // Only counted here and added after the loop: of five missions with two collected, three
        // rows come first, then two placeholders.
        if (mission.IsCollected()) {
            ++collected;
            continue;
        }
        DailyMissionItem* item = _dailyMissionItemTemplate(_parentItems.get());
        if (item == nullptr) continue;
        item->Init(mission);
        Row row{Engine::Ref<DailyMissionItem>(item), {}};
        row.collected = item->Collected().Subscribe([this](DailyMissionItem& done) { OnCollected(done); });
        _items.push_back(std::move(row));
        // Activated last: the row's OnEnable then finds its mission bound and the display already
        // listening.
        item->gameObject()->SetActive(true);
    }
    // The placeholders follow the rows.
    for (int i = 0; i < collected; ++i) AddPlaceholder();
}

std::vector<DailyMissionItem*> DailyMissionsDisplay::Items() const {
    std::vector<DailyMissionItem*> items;
    for (const Row& row : _items)
        if (DailyMissionItem* item = row.item.get()) items.push_back(item);
    return items;
}

void DailyMissionsDisplay::AddPlaceholder() {
    if (!_missionCompletedItem) return;
    DailyMissionCompletedItem* placeholder = _missionCompletedItem(_parentItems.get());
    if (placeholder == nullptr) return;
    // Keeps the new placeholder below the remaining rows wherever the template put it.
    placeholder->transform()->SetAsLastSibling();
    placeholder->gameObject()->SetActive(true);
}

void DailyMissionsDisplay::OnCollected(DailyMissionItem& item) {
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        // Rows are matched by object identity; a row no longer in the list is ignored, so it
        // cannot add a second placeholder.
        if (it->item.get() != &item) continue;
        Engine::GameObject* object = item.gameObject();
        // The row's connection goes with it; this handler runs from it, so it is dropped last.
        Pelm::ScopedConnection connection = std::move(it->collected);
        _items.erase(it);
        // Out of the layout at once; the object goes at the end of the frame.
        object->SetActive(false);
        Engine::Object::Destroy(object);
        AddPlaceholder();
        return;
    }
}

// Dropping the rows also drops their connections, whose handlers capture this display.
void DailyMissionsDisplay::OnDestroy() { _items.clear(); }

// --- MissionsWindow ---

void MissionsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    if (auto* display = _dailyMissionsDisplay.get()) display->Init(gameInfo->Island()->Missions().DailyMissions());
}

}  // namespace Game::UI::Windows::Missions
