// The achievements in their groups (groups and achievements in ascending
// achievement Id), and the one most recently completed, the last open one.
#pragma once

#include <memory>
#include <vector>

#include "config/achievements/AchievementConfig.h"
#include "framework/common/Event.h"
#include "game/model/progression/achievements/AchievementState.h"
#include "game/model/progression/achievements/AchievementWorld.h"
#include "game/model/saving/AchievementStateCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Core::World::Achievements {

class AchievementStateGroup : public ItemCollection<AchievementState> {
public:
    explicit AchievementStateGroup(int id) : id_(id) {}
    int Id() const { return id_; }
    void AddAchievementState(std::unique_ptr<AchievementState> state);

private:
    int id_;
};

class LastOpenAchievementState {
public:
    // state may be null (none).
    LastOpenAchievementState(const Game::Data::LastOpenAchievementStateData& stateData, AchievementState* state);

    // When another achievement becomes the last open one, and when it is shared.
    Pelm::Event<AchievementState*>& Changed() { return changed_; }
    int Id() const { return id_; }
    AchievementState* State() const { return _state; }
    bool IsShare() const { return isShare_; }

    void SetAchievement(AchievementState& state);
    void Share();
    Game::Data::LastOpenAchievementStateData GetStateData() const { return {id_, isShare_}; }

private:
    Pelm::EventSource<AchievementState*> changed_;
    int id_ = 0;
    AchievementState* _state = nullptr;
    bool isShare_ = false;
};

class AchievementStateCollection : public ItemCollection<AchievementStateGroup> {
public:
    // Loads and checks the configurations. Saved records without a
    // configuration are left out, so the next save drops them.
    AchievementStateCollection(const Game::Data::AchievementStateCollectionData& stateData, AchievementWorld world);
    AchievementStateCollection(const Game::Data::AchievementStateCollectionData& stateData, AchievementWorld world,
                               const std::vector<std::shared_ptr<const Data::AchievementConfig>>& configs);
    ~AchievementStateCollection() override;

    LastOpenAchievementState& LastOpenAchievement() { return *lastOpen_; }
    // Searching the groups in order; nullptr when absent.
    AchievementState* TryGetAchievementById(int id) const;

    Game::Data::AchievementStateCollectionData GetStateData() const;

private:
    AchievementWorld world_;
    std::unique_ptr<LastOpenAchievementState> lastOpen_;
    std::vector<Pelm::ScopedConnection> completedConnections_;
};

}  // namespace Game::Core::World::Achievements
