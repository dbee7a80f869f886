// The rare ores by Id in the order of their configs, the timed drop-chance
// bonus a rewarded ad extends, and the shared drop-chance group every ore's
// chance is scaled by.
#pragma once

#include <memory>
#include <vector>

#include "config/rareores/RareOreMiningConfigs.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/state/bonuses/TemporaryBonus.h"
#include "game/model/progression/rareores/RareOreState.h"

namespace Game::Core::World::RareOres {

class RareOreStateCollection : public ItemCollection<RareOreState> {
public:
    // What one rewarded ad adds to the timed bonus.
    static constexpr double AdBonusSeconds = 1800;

    // One ore per config; a saved stock is matched by Id (the first entry wins),
    // others start empty. The timed bonus's booster joins the summed part of the
    // RareOreDropChance global group.
    RareOreStateCollection(const Game::Data::RareOreStateCollectionData& data,
                           const std::vector<std::shared_ptr<const Data::RareOreConfig>>& configs);
    ~RareOreStateCollection() override;

    // A summing group seeded with an active booster of 0; the bonus dispatch adds
    // the RareOreDropChance global group to it. Lives for the run.
    static FoldingBoosterGroup& DroppingChance();
    // Tests only: a fresh group. No ore may still hold the old one.
    static void ResetForTests();

    Bonuses::TemporaryBonus& TemporaryBonus() { return temporaryBonus_; }
    // A rewarded ad (or what stands for one) was watched: 30 more minutes of the bonus.
    void OnAdWatched() { temporaryBonus_.Activate(AdBonusSeconds); }
    // Every ore rolls once, in order.
    void TryToGetOres();

    Game::Data::RareOreStateCollectionData GetStateData() const;

private:
    Bonuses::TemporaryBonus temporaryBonus_;
};

}  // namespace Game::Core::World::RareOres
