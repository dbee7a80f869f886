/*
 * Builds the achievement groups from the configurations and the save, and tracks the last open
 * achievement. The constructor makes one state per configuration, files it under its group and
 * subscribes to those still incomplete, so that a later completion moves lastOpen_ to that
 * achievement. The states refer to world_, which the collection owns, so the order of destruction
 * matters. GetStateData flattens the groups back into one list of save rows.
 */
#include "game/model/progression/achievements/AchievementStateCollection.h"

namespace Game::Core::World::Achievements {

// The id is read before the move, because inside the Add call the pointer could already be emptied
// when it is read.
void AchievementStateGroup::AddAchievementState(std::unique_ptr<AchievementState> state) {
    const int id = state->Id();
    _items.Add(id, std::move(state));
}

LastOpenAchievementState::LastOpenAchievementState(const Game::Data::LastOpenAchievementStateData& stateData,
                                                   AchievementState* state)
    : id_(state ? state->Id() : 0), _state(state), isShare_(stateData.IsShare) {}

// A newly opened achievement starts unshared. The fields are set before Changed is raised, so
// handlers read the new state.
void LastOpenAchievementState::SetAchievement(AchievementState& state) {
    isShare_ = false;
    _state = &state;
    id_ = state.Id();
    changed_.Raise(&state);
}

void LastOpenAchievementState::Share() {
    isShare_ = true;
    changed_.Raise(_state);
}

AchievementStateCollection::AchievementStateCollection(const Game::Data::AchievementStateCollectionData& stateData,
                                                       AchievementWorld world)
    : AchievementStateCollection(stateData, std::move(world), Data::AchievementConfig::LoadAll()) {}

AchievementStateCollection::AchievementStateCollection(
    const Game::Data::AchievementStateCollectionData& stateData, AchievementWorld world,
    const std::vector<std::shared_ptr<const Data::AchievementConfig>>& configs)
    : world_(std::move(world)) {
    for (const auto& config : configs) {
        // Stays at its defaults when the save has no row for this Id; of duplicate rows the first
        // wins.
        Game::Data::AchievementStateData record;
        for (const auto& saved : stateData.Content) {
            if (saved.Id == config->Id) {
                record = saved;
                break;
            }
        }
        auto state = std::make_unique<AchievementState>(record, config, world_);
        AchievementState& added = *state;
        AchievementStateGroup* group = GetItem(config->GroupId);
        if (!group) group = &_items.Add(config->GroupId, std::make_unique<AchievementStateGroup>(config->GroupId));
        group->AddAchievementState(std::move(state));
        // The handler uses lastOpen_, which is created at the end of this constructor, so no
        // completion may be raised before then.
        if (!added.IsCompleted())
            completedConnections_.push_back(added.Completed().Subscribe([this](AchievementState& completed) {
                // Once: the achievement completes only once.
                lastOpen_->SetAchievement(completed);
            }));
    }
    AchievementState* last = nullptr;
    // A saved Id that is no longer configured gives null, not the fallback. Id 0 means none was
    // saved: then the first completed achievement in iteration order is taken.
    if (stateData.LastOpenAchievement.Id != 0) {
        last = TryGetAchievementById(stateData.LastOpenAchievement.Id);
    } else {
        for (AchievementStateGroup& group : *this) {
            for (AchievementState& state : group) {
                if (state.IsCompleted()) {
                    last = &state;
                    break;
                }
            }
            if (last) break;
        }
    }
    lastOpen_ = std::make_unique<LastOpenAchievementState>(stateData.LastOpenAchievement, last);
}

// The achievements go before the world they point into.
AchievementStateCollection::~AchievementStateCollection() {
    // _items belongs to the base class, which is destroyed after world_, so it has to be emptied
    // here by hand.
    completedConnections_.clear();
    _items = Items{};
}

AchievementState* AchievementStateCollection::TryGetAchievementById(int id) const {
    for (const AchievementStateGroup& group : *this)
        if (AchievementState* state = group.GetItem(id)) return state;
    return nullptr;
}

Game::Data::AchievementStateCollectionData AchievementStateCollection::GetStateData() const {
    Game::Data::AchievementStateCollectionData data;
    data.LastOpenAchievement = lastOpen_->GetStateData();
    for (const AchievementStateGroup& group : *this)
        for (const AchievementState& state : group) data.Content.push_back(state.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Achievements
