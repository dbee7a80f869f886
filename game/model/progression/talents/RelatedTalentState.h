// A talent with what opens it: the talents it depends on (its group) and the
// total of talent levels bought (the collection's counter). Once open it
// stays open, as levels never fall.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/IOpenable.h"
#include "framework/values/IValue.h"
#include "game/model/progression/talents/TalentState.h"

namespace Game::Core::World::Talents {

class RelatedTalentState;

// Open when none of its talents is closed; an empty group is open.
class RelatedTalantGroup : public Pelm::Common::IOpenable {
public:
    RelatedTalantGroup() = default;
    RelatedTalantGroup(const RelatedTalantGroup&) = delete;
    RelatedTalantGroup& operator=(const RelatedTalantGroup&) = delete;

    Pelm::Event<bool>& OpenChanged() override { return openChanged_; }
    bool IsOpen() const override { return _isOpen; }
    const std::vector<RelatedTalentState*>& Talents() const { return _talents; }
    std::vector<RelatedTalentState*>::const_iterator begin() const { return _talents.begin(); }
    std::vector<RelatedTalentState*>::const_iterator end() const { return _talents.end(); }

    // Listens to the talent while it is closed.
    void Add(RelatedTalentState& talent);
    void CheckOpen();

private:
    Pelm::EventSource<bool> openChanged_;
    bool _isOpen = true;
    std::vector<RelatedTalentState*> _talents;
    std::vector<Pelm::ScopedConnection> connections_;
};

class RelatedTalentState : public TalentState {
public:
    RelatedTalentState(const Game::Data::TalentStateData& stateData, std::shared_ptr<const Data::TalentConfig> config,
                       std::unique_ptr<RelatedTalantGroup> group, Pelm::Common::Values::IValue<int>& counter);

    RelatedTalantGroup& TalantGroup() { return *group_; }
    Pelm::Common::Values::IValue<int>& ImprovedTalantsCounter() { return counter_; }

    // Open exactly when the group is open and the counter has reached the threshold.
    void CheckOpen();
    bool CheckCounter() const;

private:
    std::unique_ptr<RelatedTalantGroup> group_;
    Pelm::Common::Values::IValue<int>& counter_;
    Pelm::ScopedConnection groupConnection_;
    Pelm::ScopedConnection counterConnection_;
};

}  // namespace Game::Core::World::Talents
