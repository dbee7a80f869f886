/*
 * Builds the talents in the order of the configurations, each with a group of talents found among
 * those already built. Their levels join one shared counter on the way, and a single Recalculate
 * at the end lets waiting talents open, which can open the talents depending on them in turn.
 */
#include "game/model/progression/talents/RelatedTalentStateCollection.h"

#include <stdexcept>
#include <string>

#include "framework/values/groups/AdditionIntMatchGroup.h"

namespace Game::Core::World::Talents {

RelatedTalentStateCollection::RelatedTalentStateCollection(const std::vector<Game::Data::TalentStateData>& content)
    : RelatedTalentStateCollection(content, Data::TalentConfig::LoadAll()) {}

RelatedTalentStateCollection::RelatedTalentStateCollection(
    const std::vector<Game::Data::TalentStateData>& content,
    const std::vector<std::shared_ptr<const Data::TalentConfig>>& configs)
    : counter_(std::make_unique<PelmLibrary::IntValueGroup>(
          std::make_unique<Pelm::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup>())) {
    for (const auto& config : configs) {
        Game::Data::TalentStateData saved{config->Id, 0};
        for (const auto& entry : content) {
            if (entry.Id == config->Id) {
                saved = entry;
                break;
            }
        }
        // The talent checks the counter in its constructor, before its own level is added. If the
        // first two talents have levels 3 and 2 and the second needs a total of 5, it starts
        // closed and waits for the Recalculate.
        auto talent = std::make_unique<RelatedTalentState>(saved, config, GetGroup(config->RelatedTalentIds), *counter_);
        counter_->Add(talent->Level(), false);
        // Only the owning pointer moves: the talent's handlers captured its address, which stays
        // the same.
        _items.Add(config->Id, std::move(talent));
    }
    // Raises once when the total is not 0, so the talents waiting for it check again.
    counter_->Recalculate();
}

// The talents (and their boosters) go before the counter they listen to.
RelatedTalentStateCollection::~RelatedTalentStateCollection() { _items = Items{}; }

std::unique_ptr<RelatedTalantGroup> RelatedTalentStateCollection::GetGroup(const std::vector<int>& relatedIds) {
    auto group = std::make_unique<RelatedTalantGroup>();
    for (const int id : relatedIds) {
        RelatedTalentState* talent = GetItem(id);
        // Also stops a talent that lists itself, since it joins _items only after its group is
        // made.
        if (!talent) throw std::invalid_argument("talents: the related talent " + std::to_string(id) + " is not built yet");
        group->Add(*talent);
    }
    // Settles the group before its talent exists, so the talent's constructor reads the true
    // state.
    group->CheckOpen();
    return group;
}

std::vector<Game::Data::TalentStateData> RelatedTalentStateCollection::GetStateData() const {
    std::vector<Game::Data::TalentStateData> content;
    content.reserve(Count());
    for (const RelatedTalentState& talent : *this) content.push_back(talent.GetStateData());
    return content;
}

}  // namespace Game::Core::World::Talents
