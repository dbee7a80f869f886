/*
 * Builds one inspiration per configuration, pairs it with its saved record and writes the records
 * back in collection order.
 */
#include "game/model/economy/inspirations/Inspiration.h"

namespace Game {

Inspiration::Inspiration(const std::vector<Data::FlagInspirationData>& flags) {
    for (const auto& config : Core::Inspirations::Data::FlagInspirationConfig::LoadAll()) {
        // Stays a default record when the save has none for this Id; saved Ids without a
        // configuration are dropped.
        Data::FlagInspirationData saved;
        for (const auto& flag : flags) {
            if (flag.Id == config->Id) {
                saved = flag;
                break;
            }
        }
        _items.Add(config->Id, std::make_unique<FlagInspiration>(saved, config));
    }
    // Built last: its constructor walks the items once and would miss later ones.
    activeInspiration_ = std::make_unique<Game::ActiveInspiration>(*this);
}

std::vector<Data::FlagInspirationData> Inspiration::GetData() const {
    std::vector<Data::FlagInspirationData> flags;
    flags.reserve(Count());
    for (const FlagInspiration& flag : *this) flags.push_back(flag.GetData());
    return flags;
}

}  // namespace Game
