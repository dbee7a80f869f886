// The rare ores by Id, the timed drop-chance bonus, and the static drop-chance
// group every ore's chance is scaled by.
//
// The ores are those of the save until the mining feature brings their
// configurations; rewards naming another ore find none.
#pragma once

#include <vector>

#include "framework/boosters/FoldingBoosterGroup.h"
#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/state/bonuses/TemporaryBonus.h"
#include "game/model/progression/rareores/RareOreState.h"

namespace Game::Core::World::RareOres {

class RareOreStateCollection : public ItemCollection<RareOreState> {
public:
    // The temporary bonus's booster joins the summed part of the RareOreDropChance global group.
    explicit RareOreStateCollection(const Game::Data::RareOreStateCollectionData& data);
    ~RareOreStateCollection() override;

    // A summing group seeded with an active booster of 0; the bonus dispatch adds
    // the RareOreDropChance global group to it. Lives for the run.
    static FoldingBoosterGroup& DroppingChance();
    // Tests only: a fresh group.
    static void ResetForTests();

    Bonuses::TemporaryBonus& TemporaryBonus() { return temporaryBonus_; }

    Game::Data::RareOreStateCollectionData GetStateData() const;

private:
    Bonuses::TemporaryBonus temporaryBonus_;
};

}  // namespace Game::Core::World::RareOres
