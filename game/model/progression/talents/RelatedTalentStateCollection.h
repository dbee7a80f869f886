// The talent tree by talent Id, built in ascending Id so that every talent's
// group holds talents built before it, and the total of talent levels bought.
#pragma once

#include <memory>
#include <vector>

#include "config/talents/TalentConfig.h"
#include "framework/values/library/IntValueGroup.h"
#include "game/model/progression/talents/RelatedTalentState.h"
#include "game/model/saving/TalentStateCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Core::World::Talents {

class RelatedTalentStateCollection : public ItemCollection<RelatedTalentState> {
public:
    // Loads and checks the configurations; a talent without a saved entry starts at level 0.
    explicit RelatedTalentStateCollection(const std::vector<Game::Data::TalentStateData>& content);
    RelatedTalentStateCollection(const std::vector<Game::Data::TalentStateData>& content,
                                 const std::vector<std::shared_ptr<const Data::TalentConfig>>& configs);
    ~RelatedTalentStateCollection() override;

    // The sum of every talent's level.
    PelmLibrary::IntValueGroup& ImprovedTalantsCounter() { return *counter_; }

    // A new group of the listed talents, which must be built already.
    std::unique_ptr<RelatedTalantGroup> GetGroup(const std::vector<int>& relatedIds);
    std::vector<Game::Data::TalentStateData> GetStateData() const;

private:
    std::unique_ptr<PelmLibrary::IntValueGroup> counter_;
};

}  // namespace Game::Core::World::Talents
