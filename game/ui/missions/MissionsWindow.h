// The daily missions window: a row for every mission of the day's set not yet
// collected, then one placeholder for each collected one. A collected row
// gives way to a placeholder at the end of the list. The list is built once a
// scene start (the set changes only when the game starts).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/Localized.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"

namespace Game::Core::World::Missions {
class DailyMission;
class DailyMissions;
}  // namespace Game::Core::World::Missions

namespace Game::UI::Windows::Missions {

using Game::Core::World::Missions::DailyMission;
using Game::Core::World::Missions::DailyMissions;

// A mission of the day: what it asks, how far it is, its reward and, once completed, its collect button.
class DailyMissionItem : public Engine::Behaviour {
public:
    void Init(DailyMission& dailyMission);

    Pelm::Event<DailyMissionItem&>& Collected() { return collected_; }
    DailyMission* Mission() const { return _mission; }

    // Scene setup.
    void SetRewardIcon(Engine::UI::Image* image) { _rewardIcon = image; }
    void SetRewardDisplay(Pelm::Localizations::Localized* label) { _rewardDisplay = label; }
    void SetDescription(Engine::UI::Text* text) { _description = text; }
    void SetProgressDisplay(Engine::UI::Text* text) { _progressDisplay = text; }
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetCollectButton(Engine::UI::Button* button) { _collectButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderSwitch();
    void RenderProgress();

    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<Pelm::Localizations::Localized> _rewardDisplay;
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<Engine::UI::Text> _progressDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::UI::Button> _collectButton;
    Pelm::EventSource<DailyMissionItem&> collected_;
    DailyMission* _mission = nullptr;
    Pelm::ScopedConnection collectClick_;
    Pelm::ScopedConnection missionCollected_;
    Pelm::ScopedConnection completed_;
    Pelm::ScopedConnection progressChanged_;
};

// The row that stands for a mission collected today; it does nothing.
class DailyMissionCompletedItem : public Engine::Behaviour {};

class DailyMissionsDisplay : public Engine::Behaviour {
public:
    // Each builds one empty, inactive row under the given parent (the scene's row templates).
    using ItemTemplate = std::function<DailyMissionItem*(Engine::GameObject* parent)>;
    using CompletedItemTemplate = std::function<DailyMissionCompletedItem*(Engine::GameObject* parent)>;

    // Once per scene.
    void Init(DailyMissions& dailyMissions);
    // The rows of missions not yet collected, in the set's order.
    std::vector<DailyMissionItem*> Items() const;

    // Scene setup.
    void SetDailyMissionItemTemplate(ItemTemplate itemTemplate) { _dailyMissionItemTemplate = std::move(itemTemplate); }
    void SetMissionCompletedItem(CompletedItemTemplate itemTemplate) { _missionCompletedItem = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDestroy() override;

private:
    void AddPlaceholder();
    void OnCollected(DailyMissionItem& item);

    struct Row {
        Engine::Ref<DailyMissionItem> item;
        Pelm::ScopedConnection collected;
    };

    ItemTemplate _dailyMissionItemTemplate;
    CompletedItemTemplate _missionCompletedItem;
    Engine::Ref<Engine::GameObject> _parentItems;
    DailyMissions* _dailyMissions = nullptr;
    std::vector<Row> _items;
};

class MissionsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetDailyMissionsDisplay(DailyMissionsDisplay* display) { _dailyMissionsDisplay = display; }

private:
    Engine::Ref<DailyMissionsDisplay> _dailyMissionsDisplay;
};

}  // namespace Game::UI::Windows::Missions
