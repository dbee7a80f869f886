/*
 * Builds one position for each configuration, paired with its saved entry, and collects the
 * positions' data again for saving. The configurations decide which positions exist, not the save.
 */
#include "game/model/progression/royalcourt/RoyalCourtState.h"

#include "config/bonuses/BonusesCoverage.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"

namespace Game::Core::World::RoyalCourt {

RoyalCourtState::RoyalCourtState(const std::vector<Game::Data::RoyalCourtPositionStateData>& content)
    : bonusesConfig_(Bonuses::Data::LoadCoveringBonuses()) {
    for (const auto& config : Data::RoyalCourtPositionConfig::LoadAll()) {
        // Stays at its defaults when no entry matches; the position takes its Id from the
        // configuration, so the next save still writes the right one.
        Game::Data::RoyalCourtPositionStateData saved;
        for (const auto& entry : content) {
            if (entry.Id == config->Id) {
                saved = entry;
                break;
            }
        }
        _items.Add(config->Id, std::make_unique<RoyalCourtPositionState>(saved, config, bonusesConfig_));
    }
}

std::vector<Game::Data::RoyalCourtPositionStateData> RoyalCourtState::GetStateData() const {
    std::vector<Game::Data::RoyalCourtPositionStateData> content;
    content.reserve(Count());
    for (const RoyalCourtPositionState& position : *this) content.push_back(position.GetStateData());
    return content;
}

}  // namespace Game::Core::World::RoyalCourt
