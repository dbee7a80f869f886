// The flag inspirations by configuration Id, in Id order, and the list of
// those running.
#pragma once

#include <memory>
#include <vector>

#include "game/model/economy/inspirations/ActiveInspiration.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/saving/FlagInspirationData.h"
#include "game/model/saving/InspirationData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Inspiration : public ItemCollection<FlagInspiration> {
public:
    // One inspiration per configuration under its path, each with the first saved record of its Id.
    explicit Inspiration(const std::vector<Data::FlagInspirationData>& flags);
    // The save root's slice.
    explicit Inspiration(const Data::InspirationData& data) : Inspiration(data.Flags) {}

    Game::ActiveInspiration& ActiveInspiration() { return *activeInspiration_; }

    std::vector<Data::FlagInspirationData> GetData() const;

private:
    std::unique_ptr<Game::ActiveInspiration> activeInspiration_;
};

}  // namespace Game
