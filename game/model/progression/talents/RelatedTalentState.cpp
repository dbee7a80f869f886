/*
 * Opens a talent once its group is open and the counter has reached the configured threshold. Each
 * condition is listened to only if it is unmet at construction, and both handlers end in
 * CheckOpen, which reads both again, so they may be met in either order. A talent that opens can
 * open the groups holding it, and so the talents that own those groups.
 */
#include "game/model/progression/talents/RelatedTalentState.h"

#include <algorithm>

namespace Game::Core::World::Talents {

void RelatedTalantGroup::Add(RelatedTalentState& talent) {
    // Adding does not update _isOpen, which starts true, so CheckOpen must run after the last Add.
    _talents.push_back(&talent);
    if (!talent.IsOpen())
        connections_.push_back(talent.OpenChanged().Subscribe([this](bool) { CheckOpen(); }));
}

void RelatedTalantGroup::CheckOpen() {
    const bool open = std::none_of(_talents.begin(), _talents.end(),
                                   [](const RelatedTalentState* talent) { return !talent->IsOpen(); });
    if (open == _isOpen) return;
    _isOpen = open;
    openChanged_.Raise(open);
}

RelatedTalentState::RelatedTalentState(const Game::Data::TalentStateData& stateData,
                                       std::shared_ptr<const Data::TalentConfig> config,
                                       std::unique_ptr<RelatedTalantGroup> group,
                                       Pelm::Common::Values::IValue<int>& counter)
    : TalentState(stateData, std::move(config)), group_(std::move(group)), counter_(counter) {
    if (!group_->IsOpen())
        groupConnection_ = group_->OpenChanged().Subscribe([this](bool) {
            groupConnection_.Disconnect();
            CheckOpen();
        });
    if (!CheckCounter())
        counterConnection_ = counter_.ValueChanged().Subscribe([this](int) {
            // With a threshold of 5, totals of 3 and 4 keep listening and 5 ends it.
            if (CheckCounter()) counterConnection_.Disconnect();
            CheckOpen();
        });
    CheckOpen();
}

bool RelatedTalentState::CheckCounter() const { return counter_.Value() >= Config().ImprovedTalantsForOpen; }

void RelatedTalentState::CheckOpen() { SetIsOpen(group_->IsOpen() && CheckCounter()); }

}  // namespace Game::Core::World::Talents
